/*
 * Keeps the state of one stage and judges the player's row against its formula, where 0 marks an
 * empty slot. CreatNewGame comes first, because it binds the formula and sizes the row that the
 * other methods index. For a full row IsTried runs before CheckFinish: the check zeroes wrong
 * slots, so later the complete row could no longer be remembered or recognised. Results leave
 * through signals, and brewLeft is shared with the caller, which spends from it.
 */
#include "events/mystic_brew/mystic_brew_mini_game.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace cv {

namespace {
const MysticBrewMiniGame::Row kNoRow;
}

void MysticBrewMiniGame::CreatNewGame(Row& order, const Row& spawnOrder, int32_t left) {
    brewOrders = &order;
    spawnOders = spawnOrder;
    brewLeft = left;
    playerSortOders.assign(order.size(), 0);
    triedOrder.clear();
}

const MysticBrewMiniGame::Row& MysticBrewMiniGame::CorrectOrderData() const {
    return brewOrders ? *brewOrders : kNoRow;
}

void MysticBrewMiniGame::SetOrder(int index, int32_t brewID) {
    if (index < 0 || index >= static_cast<int>(playerSortOders.size())) return;
    playerSortOders[static_cast<size_t>(index)] = brewID;
}

bool MysticBrewMiniGame::HasUnsetBrew(int setIndex) const {
    int size = static_cast<int>(playerSortOders.size());
    // The last slot counts as having nothing after it: in a row of 3, index 1 looks at slots 1 and
    // 2, while index 2 returns false at once.
    if (setIndex < 0 || setIndex >= size - 1) return false;
    return std::any_of(playerSortOders.begin() + setIndex, playerSortOders.end(), [](int32_t id) { return id == 0; });
}

void MysticBrewMiniGame::CheckOder(const std::function<void(bool)>& isComplete) {
    const Row& formula = CorrectOrderData();
    bool complete = true;
    for (size_t i = 0; i < formula.size(); ++i) {
        if (i >= playerSortOders.size() || playerSortOders[i] != formula[i]) {
            if (i < playerSortOders.size()) playerSortOders[i] = 0;
            complete = false;
        }
    }
    if (isComplete) isComplete(complete);
}

void MysticBrewMiniGame::CheckFinish() {
    CheckOder([this](bool right) {
        if (right)
            OnCorrectOrder.Emit();
        else
            OnWrongOrder.Emit();
    });
}

bool MysticBrewMiniGame::IsTried() {
    const Row& formula = CorrectOrderData();
    // Looked up before the row is added below, or a new row would find itself and be refused on
    // its first try. With formula {3,1,5}, a repeated {3,5,1} emits {0,1,1}, leaves {3,0,0} and
    // returns 2 elixirs.
    bool known = std::find(triedOrder.begin(), triedOrder.end(), playerSortOders) != triedOrder.end();
    if (known && playerSortOders != formula) {
        std::vector<int32_t> wrong(playerSortOders.size(), 0);
        for (size_t i = 0; i < playerSortOders.size(); ++i) {
            if (i < formula.size() && playerSortOders[i] == formula[i]) continue;
            wrong[i] = 1;
            playerSortOders[i] = 0;
            brewLeft += 1;
        }
        OnAlreadyTried.Emit(wrong);
        return true;
    }
    if (!known) triedOrder.push_back(playerSortOders);
    return false;
}

void MysticBrewMiniGame::SetTriedOrder(const std::vector<Row>& tried) {
    if (tried.empty()) return;
    const Row& formula = CorrectOrderData();
    const Row& last = tried.back();
    if (last.size() != formula.size()) return;
    triedOrder = tried;
    // Writes by index into the row that CreatNewGame sized, so the game must exist already. For
    // formula {3,1,5} and last row {3,5,1} the slots become {3,0,0}.
    for (size_t i = 0; i < formula.size(); ++i) playerSortOders[i] = last[i] == formula[i] ? last[i] : 0;
}

bool MysticBrewMiniGame::IsFinishFromLastSave() const {
    if (playerSortOders.empty()) return false;
    return playerSortOders == CorrectOrderData();
}

void MysticBrewMiniGame::SetTutOrder() {
    if (!brewOrders || brewOrders->size() < 3 || playerSortOders.size() < 3) return;
    Row& formula = *brewOrders;
    // A row of {3,5,1} turns the formula into {3,1,5}.
    formula[0] = playerSortOders[0];
    formula[1] = playerSortOders[2];
    formula[2] = playerSortOders[1];
}

std::string MysticBrewMiniGame::PlayingOrder() const {
    return nlohmann::json(triedOrder).dump();
}

bool MysticBrewMiniGame::CheckLose() {
    if (brewLeft != 0) return false;
    OnOutOfBrew.Emit();
    return true;
}

std::optional<std::vector<MysticBrewMiniGame::Row>> ReadTriedOrder(std::string_view text, size_t length,
                                                                   std::string* why) {
    auto fail = [why](std::string reason) -> std::optional<std::vector<MysticBrewMiniGame::Row>> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    // Exceptions are turned off here, so broken text comes back as a discarded value. An empty
    // list is valid and yields no rows.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_array()) return fail("not a list of rows");
    std::vector<MysticBrewMiniGame::Row> rows;
    for (const nlohmann::json& row : json) {
        if (!row.is_array() || row.size() != length)
            return fail("a row is not " + std::to_string(length) + " brews long");
        MysticBrewMiniGame::Row ids;
        for (const nlohmann::json& id : row) {
            if (!id.is_number_integer() || id.get<int64_t>() < 0 || id.get<int64_t>() > 7)
                return fail("a row holds something other than a brew id");
            ids.push_back(id.get<int32_t>());
        }
        rows.push_back(std::move(ids));
    }
    return rows;
}

}  // namespace cv
