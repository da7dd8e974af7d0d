/*
 * Keeps currency labels in step with the saved inventory. A subclass names its currency through
 * Expense, and the message keys and the total follow from it. The messages carry no amount: the
 * handlers read the saved total when they run, so the inventory must be changed before a key is
 * sent. A count runs on UtilityManager and reaches the counter and its label through Refs, since
 * either may be gone before it ends.
 */
#include "rewards/currency_counters.h"

#include <cmath>
#include <string>

#include "core/bus/message_key.h"
#include "core/save/data_player.h"
#include "core/save/player_inventory_data.h"
#include "core/sound/audio_manager.h"
#include "core/util/utility_manager.h"
#include "core/windows/placement.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace cv {
namespace {

constexpr float kActionDelay = 0.25f;

std::string Whole(double value) {
    return std::to_string(std::llround(value));
}

}  // namespace

// OnActivated and OnDeactivated each work out the key anew, so Expense must not change in between,
// or the wrong listener would be removed.
std::string_view CurrencyCounter::KeyWithAction() const {
    switch (Expense()) {
        case CurrencyExpense::Ticket:
            return MessageKey::Player::UpdateTicketText;
        case CurrencyExpense::SpinTicket:
            return MessageKey::Player::UpdateSpinTicketText;
        default:
            return MessageKey::Player::UpdateCoinText;
    }
}

std::string_view CurrencyCounter::KeyNoAction() const {
    switch (Expense()) {
        case CurrencyExpense::Ticket:
            return MessageKey::Player::UpdateTicketTextNoAction;
        case CurrencyExpense::SpinTicket:
            return MessageKey::Player::UpdateSpinTicketTextNoAction;
        default:
            return MessageKey::Player::UpdateCoinTextNoAction;
    }
}

int32_t CurrencyCounter::Total() const {
    return DataPlayer::GetModule<PlayerInventoryData>().GetCurrencyExpense(Expense());
}

void CurrencyCounter::OnCreated() {
    if (!text) {
        if (Node* label = GetNode().FindById("value")) text = Ref<Text>(label->Get<Text>());
    }
    if (!btnClick) {
        if (Node* plus = GetNode().FindById("plus")) btnClick = Ref<Button>(plus->Get<Button>());
    }
    if (Button* button = btnClick.TryGet(); button && OpensShop()) button->OnClick(this, &CurrencyCounter::OpenShop);
    // The label and the first count start from the same total, so that count covers what has
    // changed since creation.
    startValue = Total();
    if (Text* label = text.TryGet()) label->Set(std::to_string(startValue));
}

void CurrencyCounter::OnActivated() {
    MessageSystem::StartListening(KeyWithAction(), this, &CurrencyCounter::UpdateText);
    MessageSystem::StartListening(KeyNoAction(), this, &CurrencyCounter::UpdateTextNoAction);
}

void CurrencyCounter::OnDeactivated() {
    MessageSystem::StopListening(KeyWithAction(), this, &CurrencyCounter::UpdateText);
    MessageSystem::StopListening(KeyNoAction(), this, &CurrencyCounter::UpdateTextNoAction);
}

void CurrencyCounter::UpdateTextNoAction() {
    if (Text* label = text.TryGet()) label->Set(std::to_string(Total()));
}

// A stopped count has not written startValue, so the new one starts where the old one did: stopped
// on its way from 100 to 150, with a total now of 180, it runs from 100 to 180.
void CurrencyCounter::UpdateText(Action action) {
    doCount.Stop();
    UtilityManager* host = UtilityManager::Instance();
    if (!host) return;
    doCount = host->Host(Count(Ref<CurrencyCounter>(this), text, startValue, Total(), std::move(action)));
}

Routine CurrencyCounter::Count(Ref<CurrencyCounter> counter, Ref<Text> label, double from, double to, Action action) {
    // In double precision: a float step is lost against a large total, and the count would never end.
    const double rate = std::abs(to - from);
    double value = from;
    // If both ends are equal, the loop is skipped and the label is not written, but the delay and
    // the action still follow.
    while (value != to) {
        // The rate is the whole distance per second: from 100 to 150, a frame of 0.02 s moves the
        // value by 1.
        double step = rate * World::Current().time.deltaTime;
        // The last step is cut to land exactly on the total; without that, the value could swing
        // around it and the loop would not end.
        value = std::abs(to - value) <= step ? to : value + (to > value ? step : -step);
        if (Text* shown = label.TryGet()) shown->Set(Whole(value));
        co_await NextFrame();
    }
    if (CurrencyCounter* self = counter.TryGet()) self->startValue = static_cast<int32_t>(to);
    co_await Seconds(kActionDelay);
    // A counter destroyed meanwhile still finishes: the caller waits for this action.
    if (action) action();
}

void CurrencyCounter::OpenShop() {
    PlaySfx(SoundSfx::Click);
    ShopGroup tab = Tab();
    // The tab is copied into the action, so choosing it does not need this counter to exist any
    // longer.
    MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::ShopPanel,
                                Action([tab] { MessageSystem::TriggerEvent(MessageKey::UI::ShowShopGroup, tab); }));
}

void CurrencyUIBar::OnActivated() {
    CurrencyCounter::OnActivated();
    // The first activation follows creation, which has just written the total.
    if (updateCurrencyWhenStart && Created()) UpdateTextNoAction();
}

ShopGroup CurrencyUIBar::Tab() const {
    switch (currencyExpense) {
        case CurrencyExpense::Ticket:
            return ShopGroup::SkipAds;
        case CurrencyExpense::SpinTicket:
            return ShopGroup::Bundles;
        default:
            return ShopGroup::Coin;
    }
}

}  // namespace cv
