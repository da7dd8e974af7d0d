/*
 * Connects the Bolt Rush session model, `collect`, to the rest of the game. Creation loads the
 * configuration and registers the event; the scheduler's numbers then adjust that configuration
 * and open the window or move its close. During a session won levels add bolts and model updates
 * advance the bots, and when the event ends the final standing is stored as an unclaimed prize.
 * Windows are requested through the show key, which OpenWindow hears while the component is
 * active.
 */
#include "events/bolt_rush/bolt_rush_manager.h"

#include <algorithm>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/prefs/device.h"
#include "core/windows/placement.h"
#include "engine/scene/world.h"
#include "events/bolt_rush/bolt_rush_popup.h"
#include "events/framework/event_registry.h"
#include "home/icons/home_icon_anim.h"
#include "platform/log.h"

namespace cv {

namespace {

constexpr LogTag kLog{"BoltRushManager"};
using json = nlohmann::json;

struct BoltRushStatics {
    Ref<BoltRushManager> instance;
};

// Stands in for the configuration while the asset is absent.
const BoltRushConfig kNoConfig{};

}  // namespace

Device& BoltRushManager::DeviceOfCurrentWorld() {
    return Device::Of(World::Current());
}

BoltRushManager* BoltRushManager::instance() {
    // Null without a current world, before the manager is created and after it is destroyed, so
    // callers have to check.
    World* world = World::TryCurrent();
    return world ? world->Statics<BoltRushStatics>().instance.TryGet() : nullptr;
}

const ProgressEventConfig& BoltRushManager::Config() const {
    // Callers get a valid reference even when the asset failed to load; they then read the
    // defaults of BoltRushConfig.
    return collectConfig ? static_cast<const ProgressEventConfig&>(*collectConfig) : kNoConfig;
}

void BoltRushManager::OnCreated() {
    GetWorld().Statics<BoltRushStatics>().instance = Ref<BoltRushManager>(this);
    if (std::optional<nlohmann::json> asset = ReadEventAsset(kConfig)) {
        try {
            // Parsed into a local object first, so a failure part way leaves `collectConfig` null
            // and no half-read configuration in use.
            auto config = std::make_unique<BoltRushConfig>();
            from_json(*asset, *config);
            // The model takes over the object on the next line and `collectConfig` only points to
            // it. The pointer must be read before the move, and later writes through it reach the
            // model too.
            collectConfig = config.get();
            collect.config = std::move(config);
        } catch (const std::exception& e) {
            ReportBadConfig(kConfig, e.what());
        }
    }
    Adopt();
    collect.OnUpdateBot.Connect(*this, [this] { OnUpdateBot(); });
    EventRegistry::Of(GetWorld()).Register(EventId::BoltRush, *this);
}

void BoltRushManager::OnActivated() {
    MessageSystem::StartListening(keyShow, this, &BoltRushManager::OpenWindow);
}

void BoltRushManager::OnDeactivated() {
    MessageSystem::StopListening(keyShow, this, &BoltRushManager::OpenWindow);
}

void BoltRushManager::OpenWindow(BoltRushPart part) {
    // A standing window hears the key itself; one already asked for opens with the first part asked.
    uint64_t frame = GetWorld().time.frame;
    // After a request at frame 100, others are ignored up to frame 102; from 103 on a new one goes
    // out if there is still no popup.
    if (BoltRushPopup::Current() || (windowAsked_ && frame <= *windowAsked_ + 2)) return;
    windowAsked_ = frame;
    MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::BoltrushPanel, Action([part] {
                                    if (BoltRushPopup* popup = BoltRushPopup::Current()) popup->Show(part);
                                }));
}

void BoltRushManager::OnDestroyed() {
    auto& statics = GetWorld().Statics<BoltRushStatics>();
    // A newer manager may have taken the slot already, and its entry must survive this one's end.
    if (statics.instance.TryGet() == this) statics.instance.Reset();
}

void BoltRushManager::OnPause(bool paused) {
    if (!paused) return;
    collect.SaveBot();
    collect.SaveEventInfo();
}

void BoltRushManager::OnQuit() {
    collect.SaveBot();
    collect.SaveEventInfo();
}

void BoltRushManager::OpenFromScheduler(const std::vector<int>& remotes, LocalTime startDate, int) {
    SetRemote(remotes, startDate);
}

void BoltRushManager::SetRemote(const std::vector<int>& remotes, LocalTime startDate) {
    // The handle is kept so that CreatNewEvent can stop a change still waiting.
    changeConfig_ = Start(ChangeConfig(Ref<BoltRushManager>(this), remotes, startDate));
}

Routine BoltRushManager::ChangeConfig(Ref<BoltRushManager> self, std::vector<int> remotes, LocalTime startDate) {
    // A missing asset never comes: the window does not open.
    co_await Until([self] { return self->collectConfig != nullptr; });
    // Entries by index: 0 is the window's length in days, 1 the session, 2 the break after a win
    // and 3 the break after a loss, all in minutes, 4 the unlock level, 5 and 6 the levels for
    // phases 2 and 3. Extra entries are ignored.
    if (remotes.size() < 7) {
        kLog.Warn("the remote list of Dive Zozi has {} numbers, not 7: no window opens", remotes.size());
        co_return;
    }
    BoltRushConfig& config = *self->collectConfig;
    LocalTime close = startDate + date::days{remotes[0]};
    // Stores the time left, not the full length: a 3-day window that started 36 hours ago gives
    // 129600 seconds. It turns negative once the close has passed.
    config.EventOpenInSeconds =
        static_cast<int32_t>(std::chrono::floor<std::chrono::seconds>(close - Device::Time().LocalNow()).count());
    config.EventTimeInSeconds = remotes[1] * 60;
    config.timeBreakWin = remotes[2] * 60;
    config.timeBreakLose = remotes[3] * 60;
    // The win break is the starting value; SetBreakTime replaces it when a reward is claimed.
    config.EventBreakInSeconds = remotes[2] * 60;
    config.levelToUnlock = remotes[4];
    config.levelrequirePhase2 = remotes[5];
    config.levelrequirePhase3 = remotes[6];
    // An open event takes the other path because OpenNewEvent returns at once for it.
    if (self->collect.IsOpenEvent())
        self->OpenNewAnotherEvent();
    else
        self->OpenNewEvent();
}

void BoltRushManager::OpenNewEvent() {
    if (collect.IsOpenEvent()) return;
    collect.OpenNewEvent();
    StartCountDown();
}

void BoltRushManager::OpenNewAnotherEvent() {
    collect.OverrideCloseTimeEvent();
    StartCountDown();
}

void BoltRushManager::CreatNewEvent(std::function<void()> done) {
    // A remote list still being waited for must not change the configuration under the new
    // session.
    changeConfig_.Stop();
    Ref<BoltRushManager> self(this);
    collect.CreatNewEvent([self, done = std::move(done)] {
        // The caller's callback runs before OnSetBotSpeed, so it must not rely on the rows'
        // speedID. The manager is looked up again afterwards because it may be gone by then.
        if (done) done();
        if (BoltRushManager* manager = self.TryGet()) manager->OnSetBotSpeed();
    });
    StartCountDown();
}

void BoltRushManager::OnSetBotSpeed() {
    if (!collectConfig) return;
    std::vector<CollectiblePlayer>& rows = collect.Players();
    for (size_t g = 0; g < collectConfig->bots.size(); ++g) {
        size_t end = std::min(rows.size(), g + collectConfig->bots[g].amount);
        for (size_t row = g; row < end; ++row) rows[row].speedID = static_cast<int32_t>(g);
    }
    collect.SaveBot();
}

void BoltRushManager::OnUpdateBot() {
    if (!collectConfig) return;
    int phase = collect.CurrentPhase();
    for (CollectiblePlayer& row : collect.Players()) {
        // The player's score comes from levels, not from time. The range check guards the index
        // below: with 3 bot entries only speedID 0 to 2 is valid.
        if (row.isPlayer || row.speedID < 0 || row.speedID >= static_cast<int>(collectConfig->bots.size())) continue;
        row.AddTime(phase, collectConfig->bots[static_cast<size_t>(row.speedID)].speed, collect.Rand());
    }
}

void BoltRushManager::UpdateProgress(int bolts) {
    if (!IsActive()) return;
    // The std::any holds an int, and a reader has to cast to exactly that type, so changing the
    // type of `bolts` would break the model's side.
    collect.UpdateEvent(std::any(bolts));
    HomeIconAnim::SetAmount(0, bolts);
}

void BoltRushManager::OnLevelResult(const LevelResult& result) {
    // A lost level adds nothing, however many screws it had.
    if (result.won) UpdateProgress(result.screwsOnBoard);
}

void BoltRushManager::OnEnd(bool) {
    // A window closing without a join in it has nothing to pay, even with rows of an earlier session
    // still in memory.
    if (collect.Players().empty() || !collect.HasEndTime()) return;
    // The order matters: the bots' scores are brought up to date, then the rows are sorted, and
    // only then are the tier and the rank read. Reading earlier could store a prize for an
    // outdated place.
    collect.CaculateOfflineBotScrore();
    collect.SortRank();
    if (collect.GetRewards().empty()) return;
    ProgressEventReward tier = collect.GetReward();
    int rank = collect.CurrentRank();
    // The rows are stored as text with the prize, which keeps the standing as it was at the end.
    collect.SetUnlaimReward(rank, tier.rws, ProgressEventBase::DataToString(json(collect.Players())));
    Device::LogEvent(EndEventName(rank));
}

void BoltRushManager::SetBreakTime(bool isWin) {
    if (collectConfig)
        collectConfig->EventBreakInSeconds = isWin ? collectConfig->timeBreakWin : collectConfig->timeBreakLose;
}

void BoltRushManager::OnClaimReward(bool isWin) {
    // Written to the shared configuration first, so the claim already finds the break length that
    // fits the result.
    SetBreakTime(isWin);
    collect.SetClaimReward();
}

void BoltRushManager::UpdateLeaderboard() {
    // The player's row is refreshed before sorting, so the order reflects its current data.
    collect.UpdatePlayerInfo();
    collect.SortRank();
}

void BoltRushManager::ShowIntro() {
    // Goes through the key, so it opens a window only while this component is active and
    // listening.
    MessageSystem::TriggerEvent(keyShow, BoltRushPart::Start);
}

}  // namespace cv
