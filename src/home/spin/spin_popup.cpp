/*
 * Runs the lucky wheel from its opening to the handing over of the prize. Show shuffles and draws
 * the list, OnClickSpin settles how the spin is paid for, DoSpin fixes the prize and turns the
 * wheel, and OnReward passes the prize to delivery_ once the wheel has stopped. Between the draw
 * and that moment prizeDue_ and prize_ hold what the player is owed, and PayUnshown pays it if the
 * window goes down first. Gift order and slot order must agree from one drawing to the next, since
 * a single index k names both.
 */
#include "home/spin/spin_popup.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/prefs/device.h"
#include "core/sound/audio_manager.h"
#include "core/util/utility_manager.h"
#include "core/windows/placement.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/home_ui_handle.h"
#include "home/spin/spin_animation.h"
#include "home/spin/spin_controller.h"
#include "home/spin/spin_pick.h"
#include "home/spin/wheel_slot.h"
#include "platform/log.h"
#include "platform/random.h"
#include "rewards/currency_kinds.h"
#include "rewards/reward_remote_manager.h"
#include "rewards/spin_ticket_label.h"
#include "services/root/master_control.h"

namespace cv {

namespace {

constexpr LogTag kLog{"SpinPopup"};
// The wheel rests here when it is drawn: the border between its first two slots under the pointer.
constexpr float kRestAngle = 45;

struct PopupStatics {
    Ref<SpinPopup> instance;
};

// Brings an angle into [0, 360). fmod keeps the sign of its input, so -30 stays -30 and needs the
// added turn to become 330, while 725 simply becomes 5.
float Degrees360(float degrees) {
    float z = std::fmod(degrees, 360.f);
    return z < 0 ? z + 360.f : z;
}

void Breathe(Node& button) {
    // The pulse loops without end, so an earlier one is stopped first and the scale put back to 1;
    // otherwise two loops would drive the same scale.
    KillTweens(button);
    button.scale = {1, 1};
    DoScale(button, 1.04f, 0.4f).SetLoops(-1, LoopType::Yoyo);
}

}  // namespace

SpinPopup* SpinPopup::Instance() {
    World* world = World::TryCurrent();
    return world ? world->Statics<PopupStatics>().instance.TryGet() : nullptr;
}

void SpinPopup::OnCreated() {
    Popup::OnCreated();
    GetWorld().Statics<PopupStatics>().instance = Ref<SpinPopup>(this);
    Node& node = GetNode();
    wheel = &node.Require("wheel");
    pointer = &node.Require("pointer");
    adsIcon = &node.Require("ad-icon");
    ticketIcon = &node.Require("ticket-icon");
    spinBtn = &Find<Button>("spin");
    spinBtn->silent = true;
    spinBtn->OnClick(this, &SpinPopup::OnClickSpin);
    fillImage = &Find<Image>("fill");
    fillText = &Find<Text>("fill-text");
    spinText = &Find<Text>("spin-label");
    requireText = &Find<Text>("require");
    lights_ = node.FindById("lights");
    if (Node* hub = node.FindById("hub")) hub->Add<SpinAnimation>().spin = Ref<SpinPopup>(this);
    if (Node* tickets = node.FindById("spin-tickets")) tickets->Add<SpinTicket>();

    // Slots are collected in child order, which becomes the slot index that StopAngle and DoSpin
    // use. This must come before TakeTable, because Fits compares the gift count with the slots
    // found here.
    Node& face = node.Require("slots");
    for (const auto& child : face.Children())
        if (child->name == "slot") slots.push_back(&child->Add<WheelSlot>());

    // The window's own list is the first version; the remote choice replaces it before the wheel draws.
    RewardRemoteManager* remote = RewardRemoteManager::Instance();
    // The tables are loaded from the data folder only when there is no remote manager. TakeTable
    // copies what it keeps, so these local tables may end with this method.
    RewardTables ownTables = remote ? RewardTables{} : RewardTables::Load(RewardTables::DefaultFolder());
    const std::vector<FeatureRateReward>& versions = remote ? remote->tables.spinReward : ownTables.spinReward;
    if (!versions.empty()) TakeTable(versions.front());
    if (remote)
        remote->Own<FeatureRateReward>(*this, RewardList::Spin,
                                       [this](const FeatureRateReward& table) { TakeTable(table); });
}

void SpinPopup::OnActivated() {
    MessageSystem::StartListening(MessageKey::Popup::ShowSpin, this, &SpinPopup::Show);
    if (lights_) Start(ChaseLights(Ref<SpinPopup>(this)));
}

void SpinPopup::OnDeactivated() {
    MessageSystem::StopListening(MessageKey::Popup::ShowSpin, this, &SpinPopup::Show);
    KillTweens(spinBtn->GetNode());
    KillTweens(*wheel);
    KillTweens(*pointer);
}

void SpinPopup::OnDestroyed() {
    // A scene change tears the window down; a prize already drawn is still the player's.
    PayUnshown();
    KillTweens(spinBtn->GetNode());
    KillTweens(*wheel);
    KillTweens(*pointer);
    Popup::OnDestroyed();
    auto& statics = GetWorld().Statics<PopupStatics>();
    // Cleared only while it still names this window, so that a newer one which has registered
    // itself stays reachable through Instance.
    if (statics.instance.TryGet() == this) statics.instance.Reset();
}

void SpinPopup::OnQuit() {
    PayUnshown();
}

// Settles both stages of an undelivered prize: first one already given to delivery_ but not taken,
// then one still held in prize_. prizeDue_ is reset before paying, so a quit followed by the
// window's destruction pays once.
void SpinPopup::PayUnshown() {
    delivery_.PayUntaken();
    if (prizeDue_ < 0) return;
    const RewardGiftData gift = std::move(prize_);
    prizeDue_ = -1;
    kLog.Info("The wheel's prize was not handed to the reward window; paying it at once");
    for (const BrennicRewardData& reward : gift.reward) UtilityManager::Receive(reward);
}

bool SpinPopup::Fits(const FeatureRateReward& table) const {
    // Sizes must match exactly: with eight slots, seven gifts would leave a slice blank and nine
    // would let the draw choose a slot that does not exist.
    if (table.gifts.empty() || table.gifts.size() != slots.size()) return false;
    return std::all_of(table.gifts.begin(), table.gifts.end(),
                       [](const SpinReward& gift) { return !gift.reward.reward.empty(); });
}

void SpinPopup::TakeTable(const FeatureRateReward& table) {
    if (!Fits(table)) {
        kLog.Error(
            "A wheel list of {} gifts does not fit the wheel's {} slots (each needs a reward); keeping "
            "the list it has",
            table.gifts.size(), slots.size());
        return;
    }
    // Once the wheel is drawn, swapping the list would make index k mean a different gift from the
    // one on the slice. The new table waits in pending_, where a later one replaces it, until
    // SetUpWheel takes it.
    if (drawn_)
        pending_ = table;
    else
        spinRewardData = table;
}

void SpinPopup::Show() {
    // A second request while the wheel turns, or before its prize is handed on, would draw the wheel
    // again under the prize and free the spin button early.
    if (onSpinning || prizeDue_ >= 0 || delivery_.Pending()) return;
    if (HomeUIHandle* home = HomeUIHandle::Instance()) home->SetHomeState(HomeState::Spin);
    PlaySfx(SoundSfx::SpinShow);
    // No pulse yet: the button grows from nothing at the end of this method, and Breathe starts
    // when that tween completes.
    SetBtn(false);
    SetUpWheel();
    SetProgress();
    PlayShowAnimation([this] { Popup::Show(); });
    MessageSystem::TriggerEvent(MessageKey::UI::ShowCurrencyGroup, CurrencyExist::Single, CurrencyType::SpinTicket,
                                &GetNode());
    int levels = 10;
    if (SpinController* controller = SpinController::Instance()) levels = controller->GetLimitStackLevel();
    std::string require = "Complete X levels to get ticket";
    require.replace(require.find('X'), 1, std::to_string(levels));
    requireText->Set(require);

    Node& button = spinBtn->GetNode();
    KillTweens(button);
    button.scale = {0, 0};
    Node* press = &button;
    DoScale(button, 1.f, 0.8f).SetDelay(0.2f).SetEase(Ease::OutBack).OnComplete([press] { Breathe(*press); });
}

// More than looks: OnClickSpin reads the two icons to decide how the spin is paid for. The free
// first spin goes before tickets, so a player with 3 tickets sees both icons hidden and keeps all
// 3. With no controller the button offers the video.
void SpinPopup::SetBtn(bool pulse) {
    SpinController* controller = SpinController::Instance();
    if (controller && controller->IsFirstSpin()) {
        adsIcon->SetActive(false);
        ticketIcon->SetActive(false);
        spinText->Set("Free Spin");
    } else {
        bool ad = !controller || controller->GetTicket(TicketType::Normal) == 0;
        adsIcon->SetActive(ad);
        ticketIcon->SetActive(!ad);
        spinText->Set("Spin");
    }
    if (pulse) Breathe(spinBtn->GetNode());
}

void SpinPopup::SetUpWheel() {
    if (pending_) {
        spinRewardData = std::move(*pending_);
        // Moving out of an optional leaves it engaged, so without the reset the next drawing would
        // take the emptied list.
        pending_.reset();
    }
    drawn_ = true;
    wheel->rotation = kRestAngle;
    // A fresh order each time the wheel is drawn: each gift gets a random key and the list is sorted by it.
    Random order(Device::Rand().NextU32());
    // The index beside each key settles equal keys and appears exactly once, so every gift is
    // moved out once and none is lost or doubled.
    std::vector<std::pair<uint32_t, size_t>> keyed;
    keyed.reserve(spinRewardData.gifts.size());
    for (size_t i = 0; i < spinRewardData.gifts.size(); ++i) keyed.emplace_back(order.NextU32(), i);
    std::sort(keyed.begin(), keyed.end());
    std::vector<SpinReward> shuffled;
    shuffled.reserve(keyed.size());
    for (auto [key, i] : keyed) shuffled.push_back(std::move(spinRewardData.gifts[i]));
    spinRewardData.gifts = std::move(shuffled);
    for (size_t i = 0; i < slots.size(); ++i)
        slots[i]->Setup(i < spinRewardData.gifts.size() ? spinRewardData.gifts[i].reward : RewardGiftData{});
    spinBtn->interactable = !spinRewardData.gifts.empty();
}

void SpinPopup::SetProgress() {
    SpinController* controller = SpinController::Instance();
    int stack = controller ? controller->StackLevel() : 0;
    int limit = controller ? controller->GetLimitStackLevel() : 10;
    // A stack of 3 with a limit of 10 fills 0.3 of the bar. A stack of 12 fills it whole while the
    // text still reads 12/10, and a limit of 0 gives an empty bar instead of a division by zero.
    fillImage->fillAmount = limit > 0 ? std::clamp(static_cast<float>(stack) / static_cast<float>(limit), 0.f, 1.f) : 0;
    fillText->Set(std::to_string(stack) + "/" + std::to_string(limit));
}

void SpinPopup::OnTicketsRose() {
    // A rise during a spin is not shown at once; OnReward calls SetBtn when the spin is over and
    // picks up the new count.
    if (!isShowing || onSpinning) return;
    SetBtn(true);
}

void SpinPopup::OnClickSpin() {
    if (onSpinning || spinRewardData.gifts.empty()) return;
    PlaySfx(SoundSfx::Click);
    SpinController* controller = SpinController::Instance();
    // A hidden ad icon means a free or ticket spin, and the ticket icon tells these apart. The
    // icons must therefore be up to date before the button can be pressed.
    if (!adsIcon->ActiveSelf()) {
        if (ticketIcon->ActiveSelf() && controller) controller->AddTicket(TicketType::Normal, -1);
        if (controller) controller->SetFinishFirstFreeSpin();
        DoSpin(RandomPresent(spinRewardData.gifts, equalPercentData, Device::Rand()));
        Device::LogEvent("LuckySpin_spin");
        return;
    }
    MasterControl* services = MasterControl::Instance();
    if (!services) return;
    // The video outlasts this call and the window may be gone by its end, so the callback holds a
    // Ref and tests it. onSpinning is tested again too, as a spin may have begun meanwhile.
    Ref<SpinPopup> self(this);
    services->ShowRewardedAd(*this, [self](bool rewarded) {
        SpinPopup* popup = self.TryGet();
        if (!rewarded || !popup || popup->onSpinning) return;
        popup->DoSpin(RandomPresent(popup->spinRewardData.gifts, popup->equalPercentData, Device::Rand()));
        Device::LogEvent("Ads_Rewarded_SpinTicket");
    });
}

void SpinPopup::DoSpin(int k) {
    int n = static_cast<int>(spinRewardData.gifts.size());
    // Also turns away the -1 that RandomPresent gives for an empty list, before any state changes.
    if (k < 0 || k >= n) return;
    // A prize that never reached its window (none could be made for it) is not lost to the next spin.
    PayUnshown();
    for (WheelSlot* slot : slots) slot->Highlight(false);
    float angle = StopAngle(k, n, Device::Rand());
    int turns = Device::Rand().Range(7, 10);
    // From here until OnReward clears it, closing, reopening and a second press are all refused.
    onSpinning = true;
    prizeDue_ = k;
    // Kept apart from the slot: a wheel drawn again before the prize window is up shows other gifts.
    prize_ = slots[static_cast<size_t>(k)]->rewards;
    spinBtn->interactable = false;
    Node& button = spinBtn->GetNode();
    KillTweens(button);
    button.scale = {1, 1};
    PlaySfx(SoundSfx::SpinWheel, 0.7f);
    // Counted by the daily missions once the wheel really turns: a video that fails is no spin.
    MessageSystem::TriggerEvent(MessageKey::Spin::UseSpin);
    // From wherever the last spin left it, always forwards, to the drawn angle plus whole turns.
    KillTweens(*wheel);
    // The last spin may have left the rotation at 2630. Reduced to 110, it lies below any new
    // target, which is at least seven turns or 2520 degrees; unreduced, a target of 2600 would
    // turn the wheel backwards.
    wheel->rotation = Degrees360(wheel->rotation);
    Ref<SpinPopup> self(this);
    DoRotate(*wheel, angle + 360.f * static_cast<float>(turns), spinTime).SetEase(Ease::OutQuart).OnComplete([self, k] {
        if (SpinPopup* popup = self.TryGet()) popup->Start(OnReward(self, k));
    });
}

// Static and given a Ref, because the window can be destroyed during any of the waits; it is
// looked up afresh after each one. onSpinning drops before the prize is sent, so in that half
// second the window can be closed, and prizeDue_ is what still guards the prize.
Routine SpinPopup::OnReward(Ref<SpinPopup> self, int k) {
    PlaySfx(SoundSfx::OpenGift);
    co_await Seconds(0.02f);
    if (SpinPopup* popup = self.TryGet()) {
        popup->onSpinning = false;
        popup->slots[static_cast<size_t>(k)]->Highlight(true);
    }
    co_await Seconds(0.5f);
    if (SpinPopup* popup = self.TryGet()) {
        popup->OnEarnedReward(k);
        popup->SetBtn(true);
    }
    co_await Seconds(0.1f);
    if (SpinPopup* popup = self.TryGet()) popup->spinBtn->interactable = true;
}

void SpinPopup::OnEarnedReward(int k) {
    // OnReward and OnClickClose can both arrive here for the same spin. The first clears
    // prizeDue_, so the second finds no match and the prize is sent once.
    if (prizeDue_ != k) return;
    prizeDue_ = -1;
    delivery_.Send(std::exchange(prize_, {}));
}

void SpinPopup::OnUpdate(float) {
    if (!pointer->ActiveInHierarchy()) return;
    float z = Degrees360(wheel->rotation);
    // Studs sit at 22.5, 67.5 and so on, but the 22.5 degree test below would also match the slot
    // borders at 0, 45 and 90. This line drops those. At 64 degrees the border value is 19 and m
    // is 19, past 18.5, so the pointer flicks.
    float border = std::fmod(z, 45.f);
    if (border < 10 || border >= 35) return;
    float m = std::fmod(z, 22.5f);
    if (m >= 22.5f - limitLeft || m < limitRight) Flick();
}

void SpinPopup::Flick() {
    // A flick can start before the last one has ended; stopping that one keeps its return to 0
    // from pulling against the new stroke.
    KillTweens(*pointer);
    Node* tip = pointer;
    DoRotate(*pointer, -22.f, 0.05f).OnComplete([tip] { DoRotate(*tip, 0.f, 0.02f); });
}

Routine SpinPopup::ChaseLights(Ref<SpinPopup> self) {
    // The rim's bulbs light every other one; a step of one bulb swaps them, faster while the wheel turns.
    while (SpinPopup* popup = self.TryGet()) {
        Node* lights = popup->lights_;
        lights->rotation = lights->rotation == 0 ? 22.5f : 0.f;
        co_await Seconds(popup->onSpinning ? 0.12f : 0.45f);
    }
}

void SpinPopup::Hide() {
    // The base Hide waits for the animation to end, while the currency display is sent back to its
    // own parent at once.
    PlayHideAnimation([this] { Popup::Hide(); });
    MessageSystem::TriggerEvent(MessageKey::UI::CurrencyResetParent);
}

void SpinPopup::OnClickClose() {
    if (onSpinning) return;
    Popup::OnClickClose();
    if (HomeUIHandle* home = HomeUIHandle::Instance()) home->SetHomeState(HomeState::Home);
    // A prize drawn but not yet handed over still opens its window.
    if (prizeDue_ >= 0) OnEarnedReward(prizeDue_);
    Hide();
    if (HomeUIHandle* home = HomeUIHandle::Instance()) home->SetEventViewPopup();
}

}  // namespace cv
