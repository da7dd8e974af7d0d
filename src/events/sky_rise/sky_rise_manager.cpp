/*
 * Turns the scheduler's numbers into an event window: ChangeConfig writes the length and the
 * unlock level into the config, then opens a window or moves the end of the open one. The player's
 * join, CreatNewEvent, starts the run inside that window, and level results go out as win-streak
 * messages instead of being counted here. Opening, moving and joining first stop the waiting
 * routines and restart the count-down last. Gifts left from a closed window are tracked by a saved
 * mark that outlives the record.
 */
#include "events/sky_rise/sky_rise_manager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/prefs/device.h"
#include "engine/scene/world.h"
#include "events/framework/event_registry.h"
#include "events/sky_rise/sky_rise_btn.h"
#include "events/sky_rise/sky_rise_panel.h"
#include "events/ui/event_slots.h"
#include "events/win_streak/win_streak_data_user.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace cv {

namespace {

constexpr LogTag kLog{"SkyRiseManager"};

struct SkyRiseStatics {
    Ref<SkyRiseManager> instance;
};

}  // namespace

Device& SkyRiseManager::DeviceOfCurrentWorld() {
    return Device::Of(World::Current());
}

SkyRiseManager* SkyRiseManager::instance() {
    World* world = World::TryCurrent();
    return world ? world->Statics<SkyRiseStatics>().instance.TryGet() : nullptr;
}

void SkyRiseManager::OnCreated() {
    GetWorld().Statics<SkyRiseStatics>().instance = Ref<SkyRiseManager>(this);
    collect.LoadConfig(kConfig);
    Adopt();
    collect.OnStartEvent.Connect(*this, [this] { ClearClaimedRW(); });
    EventRegistry::Of(GetWorld()).Register(EventId::SkyRise, *this);
    // The button and the panel stand on the home screen, each from its own layout.
    EventSlots& slots = EventSlots::Of(GetWorld());
    slots.Register<SkyRiseBtn>(SkyRiseBtn::kLayout);
    slots.Register<SkyRisePanel>(SkyRisePanel::kLayout);
}

void SkyRiseManager::OnDestroyed() {
    auto& statics = GetWorld().Statics<SkyRiseStatics>();
    // A manager that another one has already replaced must not empty the slot of its successor.
    if (statics.instance.TryGet() == this) statics.instance.Reset();
}

void SkyRiseManager::StopRoutines() {
    changeConfig_.Stop();
    closeWait_.Stop();
}

void SkyRiseManager::OpenFromScheduler(const std::vector<int>& remotes, LocalTime startDate, int) {
    SetRemote(remotes, startDate);
}

void SkyRiseManager::SetRemote(const std::vector<int>& remotes, LocalTime startDate) {
    // Only the newest list counts: an earlier call still waiting for the config is dropped.
    changeConfig_.Stop();
    changeConfig_ = Start(ChangeConfig(Ref<SkyRiseManager>(this), remotes, startDate));
}

// The parameters are taken by value because the routine outlives the call that starts it, and a
// reference could dangle after the first wait.
Routine SkyRiseManager::ChangeConfig(Ref<SkyRiseManager> self, std::vector<int> remotes, LocalTime startDate) {
    co_await Until([self] { return self->collect.config != nullptr; });
    if (remotes.size() < 2) {
        kLog.Warn("the remote list of Ror Izev has {} numbers, not 2: no window opens", remotes.size());
        co_return;
    }
    LocalTime close = startDate + date::days{remotes[0]};
    // Example: a start on Monday 00:00 with {3, 20} closes on Thursday 00:00, so on Tuesday 12:00
    // the window gets 36 hours, 129600 seconds, and unlock level 20. Rounding goes down, so half a
    // second left counts as 0 and opens nothing.
    auto seconds = std::chrono::floor<std::chrono::seconds>(close - Device::Time().LocalNow()).count();
    if (remotes[0] < 1 || seconds <= 0 || remotes[1] < 0) {
        kLog.Warn("the remote list of Ror Izev ({}, {}) gives no window: none opens", remotes[0], remotes[1]);
        co_return;
    }
    CollectibleConfig& config = *self->collect.config;
    config.EventOpenInSeconds = static_cast<int32_t>(seconds);
    config.EventTimeInSeconds = static_cast<int32_t>(seconds);
    config.levelToUnlock = remotes[1];
    // Both calls go through StopRoutines, which stops this very routine's handle, so they stand
    // last.
    if (self->collect.IsOpenEvent())
        self->OpenNewAnotherEvent();
    else
        self->OpenNewEvent();
}

void SkyRiseManager::OpenNewEvent() {
    if (collect.IsOpenEvent()) return;
    StopRoutines();
    collect.OpenNewEvent();
    // A new window starts a new streak, unless gifts of the last one still wait on the finished page.
    if (!IsEndSessionEvent()) WinStreakDataUser::ResetNewStreakEvent();
    StartCountDown();
}

void SkyRiseManager::OpenNewAnotherEvent() {
    StopRoutines();
    collect.OverrideCloseTimeEvent();
    StartCountDown();
}

void SkyRiseManager::CreatNewEvent(std::function<void()> onCreatComplete) {
    // This also cancels a pending CloseWhenUnjoined, so it cannot close the window the player is
    // just joining.
    StopRoutines();
    collect.CreatNewEvent(std::move(onCreatComplete));
    StartCountDown();
}

void SkyRiseManager::UpdateProgress(bool isWin) {
    MessageSystem::TriggerEvent(MessageKey::WinStreak::UpdateProgress, isWin);
    // The first message goes out for every result, the second only while a run is active.
    if (IsActive()) MessageSystem::TriggerEvent(MessageKey::WinStreak::UpdateWinstreak, isWin);
}

std::chrono::duration<double> SkyRiseManager::RemainUntilEnd() const {
    return collect.TimeRemainUntilEnd();
}

std::chrono::duration<double> SkyRiseManager::RemainUntilCloseSafe() const {
    return collect.TimeRemainUntilClose();
}

bool SkyRiseManager::IsEndSessionEvent() const {
    return Device::Prefs().GetInt(SkyRiseCollectible::CHECK_REWARD_END_EVENT, 0) == 1;
}

void SkyRiseManager::SetUnclaimGiftEndEvent() {
    Device::Prefs().SetInt(SkyRiseCollectible::CHECK_REWARD_END_EVENT, 1);
}

void SkyRiseManager::ClearUnClaimGift() {
    Device::Prefs().SetInt(SkyRiseCollectible::CHECK_REWARD_END_EVENT, 0);
}

bool SkyRiseManager::HasUnclaimedFinishReward() const {
    // The mark and the gifts are stored apart, so both are asked: a mark still at 1 after the last
    // claim does not count.
    return IsEndSessionEvent() && WinStreakDataUser::GetData().HasUnClaimGift();
}

bool SkyRiseManager::CanShowBtn() const {
    if (!collect.HasEndTime()) return true;
    return RemainUntilEnd().count() > 0;
}

bool SkyRiseManager::IsAbleToShowIntroInHome() const {
    // The enum needs cv:: here, because inside the class EventState names the inherited method.
    return IsUnlocked() && RemainUntilClose().count() > 0 && EventState() == cv::EventState::Ready &&
           !IsEndSessionEvent();
}

void SkyRiseManager::ShowIntro() {
    MessageSystem::TriggerEvent(MessageKey::SkyRise::ShowSkyRise, SkyRisePart::StartPopup);
}

void SkyRiseManager::CloseEventIfNotJoin() {
    closeWait_.Stop();
    closeWait_ = Start(CloseWhenUnjoined(Ref<SkyRiseManager>(this)));
}

void SkyRiseManager::LoadClaimedRW() {
    // Cleared first, so empty or unreadable text leaves no list and currentRWStage gives 0.
    claimedStage.reset();
    std::string text = Device::Prefs().GetString(std::string(kClaimedStageKey), "");
    if (text.empty()) return;
    try {
        claimedStage = nlohmann::json::parse(text).get<std::vector<int>>();
    } catch (const std::exception& e) {
        kLog.Warn("the claimed stages under {} do not read ({}): none are claimed", kClaimedStageKey, e.what());
    }
}

void SkyRiseManager::AddClaimedRw(int stage) {
    if (!claimedStage) claimedStage.emplace();
    if (std::find(claimedStage->begin(), claimedStage->end(), stage) == claimedStage->end())
        claimedStage->push_back(stage);
}

Routine SkyRiseManager::CloseWhenUnjoined(Ref<SkyRiseManager> self) {
    // The record may not be there yet, and asking for the end time too early would take a joined
    // player for one who never joined.
    co_await Until([self] { return self->collect.hasInfo(); });
    if (!self->collect.HasEndTime()) self->collect.CloseEvent();
}

}  // namespace cv
