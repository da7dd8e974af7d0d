/*
 * Finds the currency nodes of a screen by name and adds the components that make them work. Attach
 * lists the tree once, then makes two passes over the list: counters first, then groups, where
 * each new group walks its own subtree to gather the places rewards may land. Nothing is
 * remembered between calls: the components on a node tell whether it is done.
 */
#include "rewards/currency_bars.h"

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "rewards/currency_counters.h"
#include "rewards/currency_group.h"

namespace cv {
namespace {

std::optional<CurrencyExpense> ExpenseOf(std::string_view name) {
    if (name == "coin-counter") return CurrencyExpense::Coin;
    if (name == "ticket-counter") return CurrencyExpense::Ticket;
    if (name == "spin-counter") return CurrencyExpense::SpinTicket;
    return std::nullopt;
}

std::optional<CurrencyExpense> AnchorOf(std::string_view name) {
    if (name == "coin-anchor") return CurrencyExpense::Coin;
    if (name == "ticket-anchor") return CurrencyExpense::Ticket;
    if (name == "spin-anchor") return CurrencyExpense::SpinTicket;
    return std::nullopt;
}

// Any value without a case of its own becomes Coin, so a new currency must be added here.
CurrencyType TypeOf(CurrencyExpense expense) {
    switch (expense) {
        case CurrencyExpense::Ticket:
            return CurrencyType::Ticket;
        case CurrencyExpense::SpinTicket:
            return CurrencyType::SpinTicket;
        default:
            return CurrencyType::Coin;
    }
}

// The node itself comes first and parents come before their children. This order carries over to
// the detectors, where the first of a kind wins.
void Walk(Node& node, std::vector<Node*>& out) {
    out.push_back(&node);
    for (const auto& child : node.Children()) Walk(*child, out);
}

}  // namespace

void CurrencyBars::Attach(Node& screen) {
    std::vector<Node*> nodes;
    Walk(screen, nodes);
    for (Node* node : nodes) {
        auto expense = ExpenseOf(node->name);
        // Asks for the base class, so a node that already carries another kind of counter keeps
        // it.
        if (expense && !node->Get<CurrencyCounter>()) node->Add<CurrencyUIBar>(*expense);
    }
    for (Node* node : nodes) {
        if (node->name != "currency-group" || node->Get<CurrencyGroup>()) continue;
        std::vector<CurrencyDetector> detectors;
        std::vector<Node*> inside;
        Walk(*node, inside);
        for (Node* bar : inside) {
            std::optional<CurrencyType> type;
            if (auto expense = ExpenseOf(bar->name)) type = TypeOf(*expense);
            // ExpenseOf does not know lives, so this counter becomes a landing place but gets no
            // CurrencyUIBar.
            if (bar->name == "lives-counter") type = CurrencyType::Live;
            if (!type) continue;
            Node* icon = bar->FindById("icon");
            detectors.push_back({*type, Ref<Node>(icon ? icon : bar)});
        }
        // Where the kinds a window shows no counter of land, after its counters so that those come first.
        for (Node* anchor : inside)
            if (auto expense = AnchorOf(anchor->name)) detectors.push_back({TypeOf(*expense), Ref<Node>(anchor)});
        node->Add<CurrencyGroup>(std::move(detectors));
    }
}

}  // namespace cv
