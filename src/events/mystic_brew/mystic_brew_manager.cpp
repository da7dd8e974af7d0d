/*
 * Runs the event's life on the device: its dates, its opening, the elixir for each win and the
 * last play after the close. A remote list goes through SetRemote to the ChangeConfig routine,
 * which turns it into a day window and then opens the event or moves its closing time. The session
 * and its times live in miniGame, the stages in brewConfig, and the player's stage and elixirs in
 * a saved record that is loaded anew for each question. A preference key marks the event as
 * entered, and the home button does not show without it.
 */
#include "events/mystic_brew/mystic_brew_manager.h"

#include "core/bus/message_system.h"
#include "core/prefs/device.h"
#include "core/sound/audio_manager.h"
#include "engine/scene/world.h"
#include "events/framework/event_registry.h"
#include "events/mystic_brew/brew_mini_game_data.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace cv {

namespace {

constexpr LogTag kLog{"MysticBrewManager"};

// Kept per world, so instance() answers for the current world only.
struct MysticBrewStatics {
    Ref<MysticBrewManager> instance;
};

// The window's part that the home intro opens (its `MysticPart::Start`), sent as a whole number.
constexpr int kStartPart = 2;

// A day of this year, or none when the numbers are not a calendar date.
std::optional<date::local_days> DayOf(date::year year, int day, int month) {
    // The range test comes before the casts to unsigned, where a negative number would turn into a
    // huge one. The ok() test then catches days the month lacks, such as 31 April.
    if (day < 1 || day > 31 || month < 1 || month > 12) return std::nullopt;
    date::year_month_day ymd{year, date::month{static_cast<unsigned>(month)}, date::day{static_cast<unsigned>(day)}};
    if (!ymd.ok()) return std::nullopt;
    return date::local_days{ymd};
}

}  // namespace

Device& MysticBrewManager::DeviceOfCurrentWorld() {
    return Device::Of(World::Current());
}

MysticBrewManager* MysticBrewManager::instance() {
    World* world = World::TryCurrent();
    return world ? world->Statics<MysticBrewStatics>().instance.TryGet() : nullptr;
}

void MysticBrewManager::OnCreated() {
    GetWorld().Statics<MysticBrewStatics>().instance = Ref<MysticBrewManager>(this);
    // LoadStages reads the configuration loaded here, so it has to come second.
    miniGame.LoadConfig(kConfig);
    LoadStages();
    Adopt();
    // The session's start needs nothing of the manager; its end decides whether a last play is left.
    EventRegistry::Of(GetWorld()).Register(EventId::MysticBrew, *this);
}

void MysticBrewManager::OnDestroyed() {
    auto& statics = GetWorld().Statics<MysticBrewStatics>();
    // Clears the entry only if it is still this manager's, so that a successor already registered
    // is kept.
    if (statics.instance.TryGet() == this) statics.instance.Reset();
}

void MysticBrewManager::LoadStages() {
    if (!miniGame.config) return;
    try {
        brewConfig = miniGame.config->gameconfig.get<MysticBrewConfig>();
        brewConfigLoaded = true;
    } catch (const std::exception& e) {
        // Without stages there is nothing to play: the window stays shut, as with a missing asset.
        kLog.Warn("the stages of \"{}\" do not read: {}", kConfig, e.what());
        // ChangeConfig waits for this configuration, so while it is empty a remote list cannot
        // open the event.
        miniGame.config.reset();
    }
}

const ProgressEventConfig& MysticBrewManager::Config() const {
    return miniGame.config ? static_cast<const ProgressEventConfig&>(*miniGame.config) : missing_;
}

void MysticBrewManager::OpenFromScheduler(const std::vector<int>& remotes, LocalTime, int) {
    SetRemote(remotes);
}

void MysticBrewManager::SetRemote(const std::vector<int>& remotes) {
    // A newer list replaces one still waiting to be applied, so that the two never run side by
    // side.
    changeConfig_.Stop();
    changeConfig_ = Start(ChangeConfig(Ref<MysticBrewManager>(this), remotes));
}

Routine MysticBrewManager::ChangeConfig(Ref<MysticBrewManager> self, std::vector<int> remotes) {
    // The seconds count from the moment the list is applied, so a loaded configuration does not wait.
    if (!self->miniGame.config) co_await Until([self] { return self->miniGame.config.has_value(); });
    if (remotes.size() < 6) {
        kLog.Warn("the remote list of Zerevu Devi has {} numbers, not 6: no window opens", remotes.size());
        co_return;
    }
    LocalTime now = Device::Time().LocalNow();
    date::year year = date::year_month_day{date::floor<date::days>(now)}.year();
    // The list holds the start's day and month, the end's day and month, the elixir bonus and the
    // unlock level: {1, 3, 5, 3, 2, 20} runs from 1 to 5 March with bonus 2 and level 20.
    std::optional<date::local_days> start = DayOf(year, remotes[0], remotes[1]);
    std::optional<date::local_days> end = DayOf(year, remotes[2], remotes[3]);
    if (!start || !end) {
        kLog.Warn("the remote list of Zerevu Devi ({}/{} to {}/{}) holds no calendar date: no window opens", remotes[0],
                  remotes[1], remotes[2], remotes[3]);
        co_return;
    }
    const LocalTime dayStart{*start};
    // The end day counts in full, so an end on 5 March gives midnight of 6 March. At 23:00 on 5
    // March 3600 seconds are left, and the event gets 3540.
    const LocalTime dayEnd{*end + date::days{1}};
    self->DayStart = dayStart;
    self->DayEnd = dayEnd;
    // The window closes a minute before the last day ends; a session and its break last as long.
    auto seconds = std::chrono::floor<std::chrono::seconds>(dayEnd - now).count() - 60;
    MiniGameConfig& config = *self->miniGame.config;  // NOLINT(bugprone-unchecked-optional-access): waited for above
    config.EventOpenInSeconds = static_cast<int32_t>(seconds);
    config.EventTimeInSeconds = static_cast<int32_t>(seconds);
    config.EventBreakInSeconds = static_cast<int32_t>(seconds);
    self->brewConfig.plusBrew = remotes[4];
    config.levelToUnlock = remotes[5];
    // Tested only after the days, times and level are stored, so these are up to date even when
    // the event does not open today.
    if (now < dayStart || now > dayEnd) co_return;
    if (seconds <= 0) {
        kLog.Warn("the window of Zerevu Devi ends within its last minute: it does not open");
        co_return;
    }
    if (!self->IsEnterMysticEvent()) self->SetKeyEvent();
    // Both calls stop changeConfig_, which is the routine running here, so they must stay its last
    // step.
    if (self->miniGame.IsOpenEvent())
        self->OpenNewAnotherEvent();
    else
        self->OpenNewEvent();
}

void MysticBrewManager::OpenNewEvent() {
    if (miniGame.IsOpenEvent()) return;
    changeConfig_.Stop();
    miniGame.OpenNewEvent();
    StartCountDown();
}

void MysticBrewManager::OpenNewAnotherEvent() {
    changeConfig_.Stop();
    // The running session goes on; only its closing time is replaced.
    miniGame.OverrideCloseTimeEvent();
    StartCountDown();
}

bool MysticBrewManager::IntroDue() const {
    // The cv:: is needed because inside the class EventState names the member function.
    return IsUnlocked() && RemainUntilClose().count() > 0 && EventState() == cv::EventState::Ready;
}

void MysticBrewManager::ShowIntro() {
    MessageSystem::TriggerEvent(keyShowPopup, kStartPart);
}

void MysticBrewManager::CloseEventIfNotJoin() {
    if (miniGame.HasEndTime()) return;
    miniGame.CloseEvent();
    DeleteKeyEvent();
}

void MysticBrewManager::UpdateProgress(int) {
    // A win outside an active event earns nothing. The number passed in is not used.
    if (!IsActive()) return;
    miniGame.UpdateEvent(std::any(brewConfig.plusBrew));
    // Always one elixir a win, whatever the remote bonus says.
    std::optional<BrewMiniGameData> data = BrewMiniGameData::Load();
    if (!data) return;
    // The change is made to a loaded copy and lasts only through the Save below.
    data->brewLeft += 1;
    data->Save();
}

void MysticBrewManager::OnLevelResult(const LevelResult& result) {
    if (result.won) UpdateProgress(1);
}

void MysticBrewManager::CreatNewEvent(const std::function<void()>& onCreatComplete) {
    changeConfig_.Stop();
    // The old record goes first, so that the new session does not carry on from the previous stage
    // and elixirs.
    ClearData();
    miniGame.CreatNewEvent(onCreatComplete);
    StartCountDown();
}

bool MysticBrewManager::IsStillCanPlay1LastTime() const {
    std::optional<BrewMiniGameData> data = BrewMiniGameData::Load();
    // The finished record is ruled out here because GetStage would answer with the last stage and
    // so offer it again.
    if (!data || !brewConfigLoaded || data->currentStage >= brewConfig.TotalStage()) return false;
    // For a formula of four brews 4 elixirs are enough and 3 are not.
    return data->brewLeft >= static_cast<int>(brewConfig.GetStage(data->currentStage).orderBrew.size());
}

void MysticBrewManager::ClearData() {
    BrewMiniGameData::Clear();
}

bool MysticBrewManager::IsClaimAllGift() const {
    std::optional<BrewMiniGameData> data = BrewMiniGameData::Load();
    // A missing record counts as not finished, so a player who has yet to start is not shut out.
    return data && brewConfigLoaded && data->currentStage >= brewConfig.TotalStage();
}

int MysticBrewManager::CaulIronStage() const {
    if (!brewConfigLoaded) return 1;
    // This is the stage's cauldron, not its number: several stages may share one. A finished
    // record gives the last stage's.
    return brewConfig.GetStage(BrewMiniGameData::CurrentStage()).Brew;
}

bool MysticBrewManager::HasUnclaimReward() const {
    const std::optional<RewardSetting>& reward = miniGame.UnclaimReward();
    // A stored setting without rewards, or with rank 2 or above, does not count.
    return reward && reward->rewards.has_value() && reward->rank < 2;
}

bool MysticBrewManager::IsEnterMysticEvent() const {
    // Only the key's presence counts, not the number stored under it.
    return Device::Prefs().HasKey(keyEvent);
}

void MysticBrewManager::SetKeyEvent() {
    Device::Prefs().SetInt(keyEvent, 1);
}

void MysticBrewManager::DeleteKeyEvent() {
    Device::Prefs().DeleteKey(keyEvent);
}

bool MysticBrewManager::IsInTimeEvent() const {
    if (!DayStart || !DayEnd || *DayStart == *DayEnd) return false;
    LocalTime now = Device::Time().LocalNow();
    // The end is exclusive: with DayEnd at midnight of 6 March, that midnight is already outside.
    return *DayStart <= now && now < *DayEnd;
}

void MysticBrewManager::AddOpenEvent(const Object& owner, std::function<void()> listener) {
    miniGame.OnOpenEvent.Connect(owner, std::move(listener));
}

void MysticBrewManager::AddStartEvent(const Object& owner, std::function<void()> listener) {
    miniGame.OnStartEvent.Connect(owner, std::move(listener));
}

void MysticBrewManager::AddCloseEvent(const Object& owner, std::function<void()> listener) {
    miniGame.OnCloseEvent.Connect(owner, std::move(listener));
}

void MysticBrewManager::AddEndEvent(const Object& owner, std::function<void(bool)> listener) {
    miniGame.OnEndEvent.Connect(owner, std::move(listener));
}

// A record kept here is what the home button later finds when it chooses the last play over the
// finish.
void MysticBrewManager::OnEnd(bool) {
    // What is left over is kept for one last play after the window only when it still fills a row.
    if (!IsStillCanPlay1LastTime()) ClearData();
}

// These wrappers tie a moment of the event to its sound, so that changing a sound touches one line
// and no caller.
void MysticBrewManager::PlaySFXBottleBoke() {
    PlaySfx(SoundSfx::potionBreak);
}
void MysticBrewManager::PlaySFXCorrect() {
    PlaySfx(SoundSfx::Prop_ting);
}
void MysticBrewManager::PlaySFXPropApper() {
    PlaySfx(SoundSfx::Prop_appear);
}
void MysticBrewManager::PlaySFXBottleShake() {
    PlaySfx(SoundSfx::potionClink);
}
void MysticBrewManager::PlayJumpSfx() {
    PlaySfx(SoundSfx::Jump);
}
void MysticBrewManager::PlaySFXWrong() {
    PlaySfx(SoundSfx::brewFail);
}
void MysticBrewManager::PlaySFXShowItemWin() {
    PlaySfx(SoundSfx::goalComplete);
}
void MysticBrewManager::PlaySFXCauIdron() {
    PlaySfx(SoundSfx::bubbleBoil);
}
void MysticBrewManager::PlaySFXBookFlip() {
    PlaySfx(SoundSfx::paperFlip);
}
void MysticBrewManager::PlaySFXPour() {
    PlaySfx(SoundSfx::potionPour);
}
// Shares its sound with PlaySFXCorrect but stays a separate call, so either can change alone.
void MysticBrewManager::PlaySFXReward() {
    PlaySfx(SoundSfx::Prop_ting);
}

}  // namespace cv
