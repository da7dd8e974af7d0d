/*
 * Keeps the daily gift calendar in the device preferences: the current day, one claimed flag per
 * day and the last date seen. OnCreated registers the component in a slot of the world, loads the
 * gift table and then calls UpdateDaily, which repairs the stored day before it compares dates.
 * The static readers go straight to the preferences, so they work with no live manager, while the
 * gift table needs the instance.
 */
#include "home/gifts/daily_reward_manager.h"

#include "core/prefs/device.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "engine/scene/world.h"
#include "home/buttons/feature_btn.h"
#include "home/gifts/gift_day.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "rewards/reward_remote_manager.h"

namespace cv {

namespace {

constexpr LogTag kLog{"daily-gift"};

struct DailySlot {
    Ref<DailyRewardManager> instance;
};

}  // namespace

DailyRewardManager* DailyRewardManager::Instance() {
    World* world = World::TryCurrent();
    return world ? world->Statics<DailySlot>().instance.TryGet() : nullptr;
}

// Day 3 is stored under "DailyGiftClaimed3".
std::string DailyRewardManager::ClaimedKey(int day) {
    return std::string(kClaimedKey) + std::to_string(day);
}

// With nothing stored this reads 1, so a new player stands at day 1 before anything is written.
int DailyRewardManager::Streak() {
    return Device::Prefs().GetInt(kStreakKey, 1);
}

bool DailyRewardManager::IsClaimed(int day) {
    return Device::Prefs().GetInt(ClaimedKey(day), 0) == 1;
}

void DailyRewardManager::SetClaimed(int day, bool claimed) {
    Device::Prefs().SetInt(ClaimedKey(day), claimed ? 1 : 0);
}

// A second copy returns before it loads anything, so its gift table stays empty; callers go
// through Instance() to reach the copy that holds the gifts.
void DailyRewardManager::OnCreated() {
    DailySlot& slot = GetWorld().Statics<DailySlot>();
    // Only the first live copy rolls the day over and answers for the calendar.
    if (slot.instance.TryGet()) return;
    slot.instance = Ref<DailyRewardManager>(this);
    RewardTables own = RewardTables::Load(RewardTables::DefaultFolder());
    if (!own.dailyReward.empty()) dailyRewardData = own.dailyReward.front();
    if (RewardRemoteManager* tables = RewardRemoteManager::Instance())
        tables->Own<FeatureReward>(*this, RewardList::Daily, [this](const FeatureReward& chosen) {
            dailyRewardData = chosen;
            onGiftsChanged.Emit();
        });
    UpdateDaily();
}

void DailyRewardManager::OnDestroyed() {
    DailySlot& slot = GetWorld().Statics<DailySlot>();
    // A copy that never took the slot must not empty it when it goes.
    if (slot.instance.TryGet() == this) slot.instance = Ref<DailyRewardManager>();
}

// A new date moves the day on by the claimed flag: day 3 claimed gives 3 + 1 = 4, day 3 unclaimed
// stays at 3, and day 7 claimed gives 8, which is past kDays, so the calendar returns to day 1
// with its flags cleared.
void DailyRewardManager::UpdateDaily() {
    Preferences& prefs = Device::Prefs();
    const date::local_days today = GiftDay::Today();
    const std::string todayText = GiftDay::Format(today);
    // Must come before the roll-over, which counts on a day from 1 to 7.
    RepairStreak();
    if (!prefs.HasKey(kLastDayKey)) {
        prefs.SetString(kFirstDayKey, todayText);
        prefs.SetString(kLastDayKey, todayText);
        return;
    }
    std::string stored = prefs.GetString(kLastDayKey, GiftDay::kNever);
    std::optional<date::local_days> last = GiftDay::Parse(stored);
    if (!last) kLog.Warn("the last gift day \"{}\" is not a date: today counts as a new day", stored);
    // Any other date, earlier too, is a new gift day.
    if (last && *last == today) return;
    // Storing the date makes a second call on the same day return above, so the calendar moves at
    // most once a date.
    prefs.SetString(kLastDayKey, todayText);
    int streak = Streak();
    int claimed = IsClaimed(streak) ? 1 : 0;
    if (streak + claimed > kDays) {
        prefs.SetInt(kStreakKey, 1);
        for (int day = 1; day <= kDays; ++day) SetClaimed(day, false);
    } else {
        prefs.SetInt(kStreakKey, streak + claimed);
    }
}

// A stored day 0 with days 1 and 2 claimed becomes day 3. A stored day 9 with seven claimed days
// runs the search to 8, so the flags are cleared and day 1 is stored.
void DailyRewardManager::RepairStreak() {
    const int streak = Streak();
    if (streak >= 1 && streak <= kDays) return;
    // A damaged save: the calendar stands again at the first day not yet claimed, so that no claimed day
    // pays twice and none is skipped; with every day claimed the cycle starts again.
    int day = 1;
    while (day <= kDays && IsClaimed(day)) ++day;
    if (day > kDays) {
        day = 1;
        for (int each = 1; each <= kDays; ++each) SetClaimed(each, false);
    }
    kLog.Error("the stored gift day {} is not a day of the calendar: it stands at day {}", streak, day);
    Device::Prefs().SetInt(kStreakKey, day);
}

RewardGiftData DailyRewardManager::GetDailyGiftAt(int day) const {
    if (day < 1 || static_cast<size_t>(day) > dailyRewardData.gifts.size()) {
        kLog.Error("the daily gift table has no day {}", day);
        return {};
    }
    return dailyRewardData.gifts[static_cast<size_t>(day - 1)];
}

// Looks at the flags of the days before the current one too, not just today's.
bool DailyRewardManager::HasUnclaimGift() const {
    int streak = Streak();
    for (int day = 1; day <= streak; ++day)
        if (!IsClaimed(day)) return true;
    return false;
}

bool DailyRewardManager::IsUnlockDailyGift() const {
    return DataPlayer::GetModule<PlayerLevelData>().GetLevelCurrent() >=
           FeatureBtn::FirstRemoteNumber(kRemoteKey, "0,0");
}

}  // namespace cv
