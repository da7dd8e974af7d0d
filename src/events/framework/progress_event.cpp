/*
 * Runs the life of one live event: a window that opens and closes, and a session inside it that
 * starts, ends and may lead to a break. OpenEvent makes the record with a close time,
 * CreatNewEvent gives it an end time, EndSession marks it ended and CloseEvent erases it. The
 * record and the unclaimed reward are JSON texts under separate preference keys, so a reward can
 * outlive its window. Times are held as text and compared with the device's clock at each query.
 * Signal handlers run in the middle of these steps and may change or clear the record, so it is
 * tested again after them.
 */
#include "events/framework/progress_event.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/prefs/device.h"
#include "core/prefs/pref_info.h"
#include "core/util/log_extension.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/random.h"

namespace cv {

namespace {

constexpr LogTag kLog{"events"};
constexpr Color kLogColor{201 / 255.f, 156 / 255.f, 7 / 255.f, 1};

using json = nlohmann::json;

// A member that may be missing or null; any other type than `T` makes the record unreadable.
template <class T>
std::optional<T> Optional(const json& in, const char* key) {
    auto found = in.find(key);
    if (found == in.end() || found->is_null()) return std::nullopt;
    return found->get<T>();
}

// A missing or null member gives the fallback, but 1.5 or a text throws: a plain conversion would
// quietly cut the fraction off.
int32_t Int(const json& in, const char* key, int32_t fallback = 0) {
    auto found = in.find(key);
    if (found == in.end() || found->is_null()) return fallback;
    if (!found->is_number_integer()) throw std::runtime_error(fmt::format("\"{}\" is not a whole number", key));
    return found->get<int32_t>();
}

uint8_t Byte(const json& in, const char* key) {
    // Checked as a full integer first, since a direct cast would turn 256 into 0. A missing member
    // reads as 0.
    int32_t value = Int(in, key);
    if (value < 0 || value > 255) throw std::runtime_error(fmt::format("\"{}\" {} is not a byte", key, value));
    return static_cast<uint8_t>(value);
}

// Keeps "no text" apart from an empty text: the first is stored as null and comes back as no
// value.
json OptionalText(const std::optional<std::string>& text) {
    return text ? json(*text) : json(nullptr);
}

}  // namespace

std::string EventTime::Format(LocalTime moment) {
    // Fractions of a second are dropped, so a stored time can be up to a second earlier than the
    // moment given.
    return PrefInfo::FormatDate(date::floor<std::chrono::seconds>(moment));
}

std::optional<LocalTime> EventTime::Parse(std::string_view text) {
    return PrefInfo::ParseDate(text);
}

std::vector<BrennicRewardData> ProgressEventReward::ToBrennicData() const {
    std::vector<BrennicRewardData> out;
    out.reserve(rws.size());
    for (const ListProgressRW& item : rws) out.push_back(item.ToBrennicData());
    return out;
}

void to_json(json& out, const ListProgressRW& item) {
    out = json{{"rewardType", static_cast<int>(item.rewardType)}, {"value", item.value}, {"icon", item.icon}};
}

void from_json(const json& in, ListProgressRW& item) {
    if (!in.is_object()) throw std::runtime_error("a reward item is not an object");
    item.rewardType = static_cast<BrennicRewardType>(Int(in, "rewardType"));
    item.value = Int(in, "value");
    item.icon = Int(in, "icon");
}

void to_json(json& out, const ProgressEventReward& tier) {
    out = json{{"rws", tier.rws}};
}

void from_json(const json& in, ProgressEventReward& tier) {
    tier.rws = Optional<std::vector<ListProgressRW>>(in, "rws").value_or(std::vector<ListProgressRW>{});
}

// A null `rewards` is the stored form of a claimed reward (see SetClaimReward) and differs from an
// empty list.
void to_json(json& out, const RewardSetting& reward) {
    out = json{{"rank", reward.rank},
               {"rewards", reward.rewards ? json(*reward.rewards) : json(nullptr)},
               {"saveData", reward.saveData}};
}

void from_json(const json& in, RewardSetting& reward) {
    if (!in.is_object()) throw std::runtime_error("the reward is not an object");
    reward.rank = Int(in, "rank");
    reward.rewards = Optional<std::vector<ListProgressRW>>(in, "rewards");
    reward.saveData = Optional<std::string>(in, "saveData").value_or("");
}

void to_json(json& out, const ProgressEventPlayer& row) {
    out = json{{"name", row.name}, {"score", row.score}, {"ava", row.ava}, {"frame", row.frame}, {"flag", row.flag}};
}

void from_json(const json& in, ProgressEventPlayer& row) {
    if (!in.is_object()) throw std::runtime_error("a row is not an object");
    row.name = Optional<std::string>(in, "name").value_or("");
    row.score = Int(in, "score");
    row.ava = Byte(in, "ava");
    row.frame = Byte(in, "frame");
    row.flag = Byte(in, "flag");
}

ProgressEventBase::DataInfo::DataInfo(std::string timeEndEvent, std::string timeCloseEvent, std::string data)
    : EndTime(std::move(timeEndEvent)), CloseTime(std::move(timeCloseEvent)), Data(std::move(data)) {}

json ProgressEventBase::DataInfo::ToJson() const {
    return json{{"EventState", static_cast<int>(EventState)}, {"IsEnd", IsEnd},
                {"BreakTime", OptionalText(BreakTime)},       {"EndTime", OptionalText(EndTime)},
                {"CloseTime", OptionalText(CloseTime)},       {"Data", Data}};
}

ProgressEventBase::DataInfo ProgressEventBase::DataInfo::Parse(std::string_view text) {
    json in = json::parse(text);
    if (!in.is_object()) throw std::runtime_error("the record is not an object");
    DataInfo record;
    // The number is checked before the cast, so a state outside the enum's range makes the record
    // unreadable instead of entering it.
    int32_t state = Int(in, "EventState");
    if (state < static_cast<int>(EventState::Ready) || state > static_cast<int>(EventState::FinishSession))
        throw std::runtime_error(fmt::format("no event state {}", state));
    record.EventState = static_cast<cv::EventState>(state);
    record.IsEnd = Optional<bool>(in, "IsEnd").value_or(false);
    record.BreakTime = Optional<std::string>(in, "BreakTime");
    record.EndTime = Optional<std::string>(in, "EndTime");
    record.CloseTime = Optional<std::string>(in, "CloseTime");
    record.Data = Optional<std::string>(in, "Data").value_or("");
    return record;
}

ProgressEventBase::ProgressEventBase(std::string name, Device& device) : name_(std::move(name)), device_(&device) {}

// The device may lack a store when the model is built; the lack is reported on first use, as a
// programming error.
Preferences& ProgressEventBase::Prefs() const {
    if (!device_->preferences) throw std::logic_error("an event model needs the device's preference store");
    return *device_->preferences;
}

LocalTime ProgressEventBase::Now() const {
    if (!device_->clock) throw std::logic_error("an event model needs the device's clock");
    return device_->clock->LocalNow();
}

void ProgressEventBase::Log(std::string_view message) const {
    LogExtension::MyLogWarning(name_, message, kLogColor, true);
}

std::string ProgressEventBase::OwnPlayerName() const {
    return Profile().name;
}

Random& ProgressEventBase::Rand() const {
    if (device_->random) return *device_->random;
    // Made once and kept, so that later draws continue one sequence. The fixed seed makes that
    // sequence the same in each run without a device generator.
    if (!fallbackRandom_) fallbackRandom_ = std::make_unique<Random>(1);
    return *fallbackRandom_;
}

// Life cycle.

void ProgressEventBase::InitEvent() {
    if (IsOpenEvent()) LoadEventInfo();
    Log("Init");
}

void ProgressEventBase::CheckEvent() {
    if (info) {
        // The close is tested first. If both times passed while the app was away, CloseEvent alone
        // runs, and it sends the end signal itself for a session not yet marked ended.
        if (IsCloseEvent()) {
            CloseEvent();
            return;
        }
        if (HasEvent() && IsEndEvent()) EndEvent();
    }
    Log("Check");
}

void ProgressEventBase::CreatNewEvent(LocalTime TimeEndEvent, const json& data, bool overrideCloseTime) {
    // A new session drops the reward left from the one before, claimed or not.
    ClearReward();
    if (info) {
        info->EventState = EventState::InEvent;
        info->IsEnd = false;
        info->BreakTime = "";
        info->EndTime = EventTime::Format(TimeEndEvent);
        // The close time is only ever moved later. With a close at 18:00, a session ending at
        // 20:00 moves it to 20:00, while one ending at 17:00 leaves it.
        if (overrideCloseTime && info->CloseTime) {
            std::optional<LocalTime> close = EventTime::Parse(*info->CloseTime);
            if (close && *close < TimeEndEvent) info->CloseTime = info->EndTime;
        }
        info->Data = DataToString(data);
    }
    // Sent before the save, so that what the handlers change in the record is stored with it. It
    // is sent even when no record is held, in which case SaveEventInfo writes nothing.
    OnStartEvent.Emit();
    SaveEventInfo();
    SetLastUpdateEvent();
    Log("Creat: " + (info ? info->Text() : std::string("null")));
}

void ProgressEventBase::OpenEvent(LocalTime closeTime) {
    // Replaces a record still held without sending its end or close signals; call CloseEvent first
    // where those are needed.
    info = DataInfo("", EventTime::Format(closeTime), "");
    // Lets IsOpenEvent report damage again, now that a new record is taking the old one's place.
    damageReported_ = false;
    OnOpenEvent.Emit();
    // Set after the handlers, so Ready wins over a state they wrote.
    if (info) info->EventState = EventState::Ready;
    SaveEventInfo();
    Log("Open: " + (info ? info->Text() : std::string("null")));
}

void ProgressEventBase::ChangeCloseTimeEvent(LocalTime) {
    // A window that is still open keeps the close time it was opened with.
}

void ProgressEventBase::CloseEvent() {
    if (!info) return;
    // EndSession has already sent this signal for a record marked ended; the test keeps the
    // handlers from running twice for one session.
    if (!info->IsEnd) OnEndEvent.Emit(IsWin());
    OnCloseEvent.Emit();
    // Comes last so that the handlers of both signals can still read the record. The stored reward
    // is not touched.
    ClearEventInfo();
    Log("Close");
}

void ProgressEventBase::EndEvent() {
    EndSession(true);
}

void ProgressEventBase::EndSession(bool startBreak) {
    // Makes repeated calls harmless: UpdateCountTime comes here each second after the end time has
    // passed, and just the first call gets through.
    if (!info || !info->EndTime || info->EndTime->empty() || info->IsEnd) return;
    info->EventState = EventState::FinishSession;
    // Marked before the signal, so a handler that leads back here stops at the test above.
    info->IsEnd = true;
    OnEndEvent.Emit(IsWin());
    // The break is set after the handlers and before the save, so it is stored with the ended
    // record.
    if (startBreak) SetBreakTime();
    SaveEventInfo();
    Log("End");
}

bool ProgressEventBase::HasEvent() {
    // The stored key is tested too: a record held only in memory does not count as a session.
    if (!info || !info->EndTime || info->EndTime->empty() || !Prefs().HasKey(InfoKey())) return false;
    // Standby counts as running even when the session is marked ended.
    return info->EventState == EventState::Standby || !info->IsEnd;
}

void ProgressEventBase::UpdateCountTime() {
    if (!info) return;
    // The end goes before the close here. When both have passed, EndEvent marks the session ended
    // and CloseEvent then sends just the close signal. The record is tested again because an end
    // handler may have cleared it.
    if (IsEndEvent()) EndEvent();
    if (info && IsCloseEvent()) CloseEvent();
}

void ProgressEventBase::UpdateBreakTime() {
    if (!info || !info->BreakTime || info->BreakTime->empty()) return;
    std::optional<LocalTime> end = EventTime::Parse(*info->BreakTime);
    // A break time that does not read is left in place; IsBreakTime answers false for it.
    if (!end || !(Now() > *end)) return;
    // Changed in memory only; the next SaveEventInfo stores it. Until then a reload brings the old
    // break time back, and the next call clears it again.
    info->BreakTime = "";
    if (info->EventState == EventState::Standby) info->EventState = EventState::Ready;
}

void ProgressEventBase::SetClaimReward() {
    if (!unclaimReward) return;
    // Only the list is dropped. The rank and the saved data stay, in memory and in the store.
    unclaimReward->rewards.reset();
    SaveReward();
}

void ProgressEventBase::ClearReward() {
    unclaimReward.reset();
    Prefs().DeleteKey(RewardKey());
}

// Queries.

bool ProgressEventBase::IsOpenEvent() const {
    // Answers from the store, not from `info`, so it can be asked before the record is loaded. The
    // parsed record is thrown away.
    std::string key = InfoKey();
    if (!Prefs().HasKey(key)) return false;
    // A record that does not read is a window that can no longer be run: it counts as closed, so that
    // the scheduler opens the event afresh over it.
    try {
        DataInfo::Parse(Prefs().GetString(key));
        return true;
    } catch (const std::exception& e) {
        // The query can be repeated often, so one damaged record is logged once.
        if (!damageReported_) {
            damageReported_ = true;
            kLog.Warn("{} holds a record that does not read ({}); the event counts as closed", key, e.what());
        }
        return false;
    }
}

bool ProgressEventBase::IsActive() const {
    // Unlike HasEvent, this looks at neither the store nor the state, so an ended session in
    // Standby is not active.
    return info && !info->IsEnd && info->EndTime && !info->EndTime->empty();
}

bool ProgressEventBase::HasEndTime() const {
    return info && info->EndTime && !info->EndTime->empty();
}

bool ProgressEventBase::Passed(const std::optional<std::string>& text) const {
    // A missing or unreadable time counts as passed, so that a damaged record ends instead of
    // running for ever.
    if (!info || !text) return true;
    std::optional<LocalTime> at = EventTime::Parse(*text);
    return !at || *at < Now();
}

bool ProgressEventBase::IsEndEvent() const {
    return Passed(info ? info->EndTime : std::nullopt);
}

bool ProgressEventBase::IsCloseEvent() const {
    return Passed(info ? info->CloseTime : std::nullopt);
}

bool ProgressEventBase::IsBreakTime() const {
    if (!info || !info->BreakTime || info->BreakTime->empty()) return false;
    std::optional<LocalTime> end = EventTime::Parse(*info->BreakTime);
    return end && *end > Now();
}

void ProgressEventBase::CurrentState(cv::EventState state) {
    if (!info) {
        kLog.Error("{}: a state was written with no record loaded", name_);
        return;
    }
    // Changes the record in memory; the caller has to save it.
    info->EventState = state;
}

ProgressEventBase::Span ProgressEventBase::Remain(const std::optional<std::string>& text) const {
    // Zero stands for "no time known". A moment already passed gives a negative span, so callers
    // should test for more than zero, as IntroDue does.
    if (!info || !text || text->empty()) return Span::zero();
    std::optional<LocalTime> at = EventTime::Parse(*text);
    if (!at) return Span::zero();
    return *at - Now();
}

ProgressEventBase::Span ProgressEventBase::TimeRemainUntilEnd() const {
    return Remain(info ? info->EndTime : std::nullopt);
}

ProgressEventBase::Span ProgressEventBase::TimeRemainUntilClose() const {
    return Remain(info ? info->CloseTime : std::nullopt);
}

ProgressEventBase::Span ProgressEventBase::TimeBreakRemain() const {
    return Remain(info ? info->BreakTime : std::nullopt);
}

LocalTime ProgressEventBase::GetEndTime() const {
    std::optional<LocalTime> end = info && info->EndTime ? EventTime::Parse(*info->EndTime) : std::nullopt;
    // Throws where Remain would give zero, since no moment could stand in for a missing end.
    // CountDown catches this error during its ticks.
    if (!end) throw EventTimeError(name_ + ": the session's end time does not read");
    return *end;
}

LocalTime ProgressEventBase::TimeToEndSession(float duration) const {
    // A duration of 0 means "until the window closes". Otherwise 5400 gives a moment 90 minutes
    // from now, rounded to the clock's own step.
    if (duration != 0) return Now() + std::chrono::round<LocalTime::duration>(std::chrono::duration<double>(duration));
    std::optional<LocalTime> close = info && info->CloseTime ? EventTime::Parse(*info->CloseTime) : std::nullopt;
    if (!close) throw EventTimeError(name_ + ": the window's close time does not read");
    return *close;
}

LocalTime ProgressEventBase::GetLastUpdateEvent() const {
    std::string key = LastUpdateKey();
    // With nothing stored yet, the time since the last update comes out as none.
    if (!Prefs().HasKey(key)) return Now();
    std::optional<LocalTime> at = EventTime::Parse(Prefs().GetString(key));
    if (!at) throw EventTimeError(key + " does not read");
    return *at;
}

// Storage.

void ProgressEventBase::SaveEventInfo() {
    // A record without a close time is not stored, and in that case the reward is not written
    // either.
    if (!info || !info->CloseTime) return;
    SaveReward();
    std::string text = info->Text();
    Prefs().SetString(InfoKey(), text);
    Log("Save: " + text);
}

void ProgressEventBase::LoadEventInfo() {
    std::string key = InfoKey();
    if (Prefs().HasKey(key)) {
        try {
            // Parse throws before the assignment, so a damaged text leaves the earlier record
            // whole.
            info = DataInfo::Parse(Prefs().GetString(key));
        } catch (const std::exception& e) {
            Log(std::string("LOAD INFO FAILED: ") + e.what());
            kLog.Warn("{} does not read ({}); keeping the record held before", key, e.what());
        }
    }
    // Brings the record up to date at once: a session or window that ran out while the app was
    // away is ended or closed here, with its signals. `info` may therefore be empty afterwards.
    CheckEvent();
    Log("Load " + (info ? info->Text() : std::string("null")));
}

void ProgressEventBase::ClearEventInfo() {
    // Memory and store are cleared together; with the key left behind, IsOpenEvent would still
    // find a window.
    info.reset();
    Prefs().DeleteKey(InfoKey());
}

void ProgressEventBase::SetLastUpdateEvent() {
    Prefs().SetString(LastUpdateKey(), EventTime::Format(Now()));
}

void ProgressEventBase::SetUnlaimReward(int32_t rank, std::vector<ListProgressRW> rewards, std::string data) {
    // Replaces a reward still waiting. It is stored at once and needs no event record, unlike the
    // save in SaveEventInfo.
    unclaimReward = RewardSetting{rank, std::move(rewards), std::move(data)};
    SaveReward();
    Log("Save Reward " + json(*unclaimReward).dump());
}

void ProgressEventBase::LoadReward() {
    std::string key = RewardKey();
    std::string text = Prefs().GetString(key);
    // Cleared before reading, so a damaged text leaves no reward instead of an old one.
    unclaimReward.reset();
    // "null" is what SaveReward writes when there is no reward. Parsed as a reward it would throw
    // and log a warning for a normal case.
    if (!text.empty() && text != "null") {
        try {
            unclaimReward = json::parse(text).get<RewardSetting>();
        } catch (const std::exception& e) {
            kLog.Warn("{} does not read ({}); the event has no unclaimed reward", key, e.what());
        }
    }
    Log("Load Reward: " + text);
}

void ProgressEventBase::SaveReward() {
    // Writes "null" instead of removing the key, so a save after ClearReward puts the key back,
    // and LoadReward reads it as no reward.
    Prefs().SetString(RewardKey(), unclaimReward ? json(*unclaimReward).dump() : std::string("null"));
}

}  // namespace cv
