/*
 * Runs the event's life from the scheduler's list to the stored prize. A remote list starts a
 * routine that checks it, writes it into the model's config and opens a window or moves the close
 * time of the open one. A join then starts the session, won levels add cups, and the end of the
 * session freezes the final rank, prize and board for the result screen. The window and the button
 * reach this object through a slot kept per world.
 */
#include "events/golden_cup/golden_cup_manager.h"

#include <cmath>

#include "core/bus/message_system.h"
#include "core/prefs/device.h"
#include "engine/scene/world.h"
#include "events/framework/event_registry.h"
#include "events/golden_cup/golden_cup_btn.h"
#include "events/golden_cup/golden_cup_popup.h"
#include "events/ui/event_slots.h"
#include "home/icons/home_icon_anim.h"
#include "platform/log.h"

namespace cv {

namespace {

constexpr LogTag kLog{"GoldenCupManager"};
using json = nlohmann::json;

// One slot per world, so separate worlds each find their own manager. It holds a Ref, which is
// read with TryGet.
struct GoldenCupStatics {
    Ref<GoldenCupManager> instance;
};

}  // namespace

Device& GoldenCupManager::DeviceOfCurrentWorld() {
    return Device::Of(World::Current());
}

GoldenCupManager* GoldenCupManager::instance() {
    World* world = World::TryCurrent();
    return world ? world->Statics<GoldenCupStatics>().instance.TryGet() : nullptr;
}

void GoldenCupManager::OnCreated() {
    GetWorld().Statics<GoldenCupStatics>().instance = Ref<GoldenCupManager>(this);
    compe.LoadConfig(kConfig);
    Adopt();
    EventRegistry::Of(GetWorld()).Register(EventId::GoldenCup, *this);
    // The button and the window stand on the home screen, each from its own layout.
    EventSlots& slots = EventSlots::Of(GetWorld());
    slots.Register<GoldenCupBtn>(GoldenCupBtn::kLayout);
    slots.Register<GoldenCupPopup>(GoldenCupPopup::kLayout);
}

void GoldenCupManager::OnDestroyed() {
    auto& statics = GetWorld().Statics<GoldenCupStatics>();
    // The slot is emptied only if it still points here, so a manager registered later is not wiped
    // by the end of an earlier one.
    if (statics.instance.TryGet() == this) statics.instance.Reset();
}

void GoldenCupManager::OpenFromScheduler(const std::vector<int>& remotes, LocalTime startDate, int) {
    SetRemote(remotes, startDate);
}

void GoldenCupManager::SetRemote(const std::vector<int>& remotes, LocalTime startDate) {
    // The handle is kept so that CreatNewEvent can stop a read that is still waiting.
    changeConfig_ = Start(ChangeConfig(Ref<GoldenCupManager>(this), remotes, startDate));
}

// List and date are taken by value because the routine can suspend and go on after the caller's
// arguments are gone.
Routine GoldenCupManager::ChangeConfig(Ref<GoldenCupManager> self, std::vector<int> remotes, LocalTime startDate) {
    // The remote numbers replace the asset's defaults, so they must be written after the asset has
    // loaded.
    co_await Until([self] { return self->compe.configLoaded; });
    if (remotes.size() < 4) {
        kLog.Warn("the remote list of Zarezo Rov has {} numbers, not 4: no window opens", remotes.size());
        co_return;
    }
    // A window of no days, wins that earn nothing or a board with no rival cannot be played: a damaged
    // list leaves the event closed rather than open a window nobody can win fairly.
    if (remotes[0] < 1 || remotes[1] < 1 || remotes[2] < 2 || remotes[3] < 0) {
        kLog.Warn("the remote list of Zarezo Rov ({}, {}, {}, {}) is out of range: no window opens", remotes[0],
                  remotes[1], remotes[2], remotes[3]);
        co_return;
    }
    CompetitionConfig& config = self->compeConfig;
    LocalTime close = startDate + date::days{remotes[0]};
    // The seconds left from now, not the full length: with 3 days and a start one day ago this
    // gives 172800, while TotalTimeOfEventInSecond becomes 259200.
    auto seconds = std::chrono::floor<std::chrono::seconds>(close - Device::Time().LocalNow()).count();
    config.EventOpenInSeconds = static_cast<int32_t>(seconds);
    config.EventTimeInSeconds = static_cast<int32_t>(seconds);
    config.TotalTimeOfEventInSecond = remotes[0] * 86400;
    config.cupEarnPerWin = remotes[1];
    // The list counts the player too, so 50 players make 49 opponents. The clamp caps the
    // opponents at 255.
    config.botAmount = std::clamp(remotes[2] - 1, 0, 255);
    config.levelToUnlock = remotes[3];
    if (self->compe.IsOpenEvent())
        self->OpenNewAnotherEvent();
    else
        self->OpenNewEvent();
}

void GoldenCupManager::OpenNewEvent() {
    // The Start part calls this each time it shows, so a window that is already open must be left
    // as it is.
    if (compe.IsOpenEvent()) return;
    compe.OpenNewEvent();
    StartCountDown();
}

void GoldenCupManager::OpenNewAnotherEvent() {
    compe.OverrideCloseTimeEvent();
    StartCountDown();
}

void GoldenCupManager::CreatNewEvent(std::function<void()> done) {
    // A remote read still waiting could change the config under the session being created, so it
    // is stopped first.
    changeConfig_.Stop();
    compe.CreatNewEvent(std::move(done), false);
    StartCountDown();
}

void GoldenCupManager::UpdateProgress() {
    if (!IsActive()) return;
    compe.UpdateEvent(std::any(compeConfig.cupEarnPerWin));
    HomeIconAnim::SetAmount(1, compeConfig.cupEarnPerWin);
}

void GoldenCupManager::OnLevelResult(const LevelResult& result) {
    if (result.won) UpdateProgress();
}

void GoldenCupManager::IncreaseCup(int amount) {
    // Unlike UpdateProgress, this has no check for a running session and plays no home icon
    // animation.
    compe.UpdateEvent(std::any(amount));
}

void GoldenCupManager::UpdateLeaderboard() {
    compe.UpdatePlayerInfo();
    compe.SortRank();
}

void GoldenCupManager::OnEnd(bool) {
    // A window closing without a join in it has nothing to pay, even with rows of an earlier window
    // still in memory.
    if (compe.Players().empty() || !compe.HasEndTime()) return;
    // The final order first, then the tier of the rank it gives.
    compe.SortRank();
    int rank = compe.CurrentRank();
    std::vector<ProgressEventReward> tiers = compe.GetRewards();
    if (tiers.empty()) return;
    ProgressEventReward tier = compe.GetReward();
    // The board is stored as JSON along with the prize, because the result screen is drawn from
    // this copy and not from the live rows.
    compe.SetUnlaimReward(rank, tier.rws, ProgressEventBase::DataToString(json(compe.Players())));
    Device::LogEvent(EndEventName(rank));
}

std::string_view GoldenCupManager::EndEventName(int rank) {
    // Rank 1 gives Tier1, 2 and 3 give Tier2, 4 to 10 give Tier3, and 11 or lower on the board
    // gives Lose.
    if (rank < 2) return "GoldenCup_Win_Tier1";
    if (rank <= 3) return "GoldenCup_Win_Tier2";
    if (rank <= 10) return "GoldenCup_Win_Tier3";
    return "GoldenCup_Lose";
}

void GoldenCupManager::ShowIntro() {
    MessageSystem::TriggerEvent(keyShow, GoldenCupPart::Start);
}

}  // namespace cv
