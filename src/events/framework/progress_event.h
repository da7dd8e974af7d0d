#pragma once
#include <any>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/util/reward_kinds.h"
#include "core/widgets/countdown_labels.h"
#include "engine/scene/ref.h"
#include "engine/scene/signal.h"
#include "events/framework/event_links.h"
#include "platform/clock.h"
#include "platform/random.h"

namespace cv {

class Component;
class Preferences;
struct Device;

// One reward item of an event tier: a kind, an amount and an icon (or item id).
struct ListProgressRW {
    BrennicRewardType rewardType = BrennicRewardType::None;
    int32_t value = 0;
    int32_t icon = 0;

    BrennicRewardData ToBrennicData() const { return {rewardType, value, icon}; }
};

// One reward tier: its items, shown and granted in order.
struct ProgressEventReward {
    std::vector<ListProgressRW> rws;

    std::vector<BrennicRewardData> ToBrennicData() const;
};

// The reward of the last ended session. `rewards` is absent once claimed; the rank and the saved data
// stay for the result screen.
struct RewardSetting {
    int32_t rank = 0;
    std::optional<std::vector<ListProgressRW>> rewards;
    std::string saveData;
};

// An event's tunables. The asset's values are defaults: the managers overwrite them from the
// scheduler's remote lists before they open a window.
struct ProgressEventConfig {
    int32_t levelToUnlock = 0;
    int32_t botAmount = 0;
    int32_t EventTimeInSeconds = 0;   // one session; 0 lasts until the window closes
    int32_t EventOpenInSeconds = 0;   // the window, from its opening
    int32_t EventBreakInSeconds = 0;  // the break after a session

    virtual ~ProgressEventConfig() = default;
    virtual ProgressEventReward GetReward(int index) const = 0;
    virtual std::vector<ProgressEventReward> GetRewards() const = 0;
};

// One leaderboard row of an event.
struct ProgressEventPlayer {
    std::string name;
    int32_t score = 0;
    uint8_t ava = 0;
    uint8_t frame = 0;
    uint8_t flag = 0;
};

// The base of the models' generated-opponent speed groups.
struct ProgressEventBot {};

// Date-time texts of the event records: local time, to the second, in the game's one date form. "" is
// unset, and a text that no longer reads counts as passed.
struct EventTime {
    static std::string Format(LocalTime moment);
    static std::optional<LocalTime> Parse(std::string_view text);
};

// A strict read of a date-time that is unset or unreadable: its caller abandons the step.
struct EventTimeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The life of one live event: its saved record, the unclaimed reward of its last session, the
// callbacks through which its manager hears each change, and the once-a-second checks that move it
// from state to state. A model derives from `ProgressEvent` of itself (below); everything it stores is
// keyed by its class name. It reads the save and the clock of the device it was made with, so a test
// can run it in simulated time.
class ProgressEventBase : public Object {
public:
    // The saved record.
    struct DataInfo {
        cv::EventState EventState = cv::EventState::Ready;
        bool IsEnd = false;
        std::optional<std::string> BreakTime;  // end of the break after a session; absent or "" = none
        std::optional<std::string> EndTime;    // end of the session; "" = not joined in this window
        std::optional<std::string> CloseTime;  // end of the window
        std::string Data;                      // the model's own data as JSON text; "" = none

        DataInfo() = default;
        DataInfo(std::string timeEndEvent, std::string timeCloseEvent, std::string data);

        nlohmann::json ToJson() const;
        std::string Text() const { return ToJson().dump(); }
        // The record in `text`; throws std::runtime_error with the reason when it is not one.
        static DataInfo Parse(std::string_view text);
    };

    ~ProgressEventBase() override = default;

    Signal<> OnOpenEvent;
    Signal<> OnCloseEvent;
    Signal<> OnStandbyEvent;
    Signal<> OnStartEvent;
    Signal<bool> OnEndEvent;  // isWin
    Signal<> OnUpdateBot;

    // What the model reads of the player's profile; the manager sets the app's links.
    const EventLinks* links = nullptr;
    // Hosts the routines of a join (the names of the generated opponents arrive on a later frame); the
    // manager sets itself. Without one a join completes at once.
    Component* host = nullptr;

    // The life cycle, in the order of the framework's slots.
    virtual void InitEvent();
    virtual void CheckEvent();
    virtual void CreatNewEvent(LocalTime TimeEndEvent, const nlohmann::json& data, bool overrideCloseTime);
    virtual void OpenEvent(LocalTime closeTime);
    virtual void ChangeCloseTimeEvent(LocalTime closeTime);
    virtual void CloseEvent();
    virtual void EndEvent();
    virtual void SetBreakTime() = 0;
    // The progress is the model's to define; as a rule an int of points.
    virtual void UpdateEvent(const std::any& progress) = 0;
    virtual bool IsWin() = 0;
    virtual bool HasEvent();
    virtual ProgressEventReward GetReward() = 0;
    virtual std::vector<ProgressEventReward> GetRewards() = 0;
    virtual void UpdateCountTime();
    virtual void UpdateBreakTime();
    virtual void SetClaimReward();
    virtual void ClearReward();

    bool hasInfo() const { return info.has_value(); }
    // The loaded record, for the windows and the tests to read.
    const std::optional<DataInfo>& Info() const { return info; }
    // The window is open: its record is stored and reads.
    bool IsOpenEvent() const;
    // A session is running.
    bool IsActive() const;
    // The player joined in this window.
    bool HasEndTime() const;
    bool IsEndEvent() const;
    bool IsCloseEvent() const;
    bool IsBreakTime() const;
    cv::EventState CurrentState() const { return info ? info->EventState : cv::EventState::None; }
    // Overwrites the loaded record's state without saving; needs a record.
    void CurrentState(cv::EventState state);

    using Span = std::chrono::duration<double>;
    Span TimeRemainUntilEnd() const;
    Span TimeRemainUntilClose() const;
    Span TimeBreakRemain() const;
    // Strict: throw EventTimeError when the text is unset or unreadable.
    LocalTime GetEndTime() const;
    LocalTime GetLastUpdateEvent() const;

    void SaveEventInfo();
    void LoadEventInfo();
    void ClearEventInfo();
    void SetLastUpdateEvent();

    static std::string DataToString(const nlohmann::json& data) { return data.dump(); }
    // The record's data, parsed afresh on every call; absent when there is none or it does not read.
    template <class D>
    std::optional<D> GetData() const;

    const std::optional<RewardSetting>& UnclaimReward() const { return unclaimReward; }
    bool HasRewardUnclaim() const { return unclaimReward && unclaimReward->rewards.has_value(); }
    void SetUnlaimReward(int32_t rank, std::vector<ListProgressRW> rewards, std::string data);
    void LoadReward();

    // The end of a session that starts now and lasts `duration` seconds; 0 lasts until the window
    // closes (strict: throws EventTimeError without a readable close time).
    LocalTime TimeToEndSession(float duration) const;
    // The run's random source (a seeded one of the model's own when the device names none).
    Random& Rand() const;

    // The class name that keys the event's records ("Competition").
    const std::string& Name() const { return name_; }
    std::string InfoKey() const { return "Event" + name_; }
    std::string RewardKey() const { return "EventRW" + name_; }
    std::string LastUpdateKey() const { return "EventLastUpdate" + name_; }

protected:
    ProgressEventBase(std::string name, Device& device);

    std::string OwnPlayerName() const;
    LocalTime Now() const;
    Preferences& Prefs() const;
    EventPlayerInfo Profile() const { return links ? links->Player() : EventPlayerInfo{}; }
    // Ends a running session: FinishSession, `OnEndEvent`, then the model's break when `startBreak`, and a
    // save. The models whose break starts later (at the claim, or by their manager) pass false.
    void EndSession(bool startBreak);
    // An editor-only warning line tagged with the model's class name.
    void Log(std::string_view message) const;

    std::optional<DataInfo> info;
    std::optional<RewardSetting> unclaimReward;

private:
    void SaveReward();
    Span Remain(const std::optional<std::string>& text) const;
    bool Passed(const std::optional<std::string>& text) const;

    std::string name_;
    Device* device_;
    mutable bool damageReported_ = false;
    // Stands in when the device names no random source.
    mutable std::unique_ptr<Random> fallbackRandom_;
};

// The base of a model class M: `class Competition : public ProgressEvent<Competition>`, with
// `static constexpr std::string_view kName = "Competition"`.
template <class M>
class ProgressEvent : public ProgressEventBase {
    // Only M itself derives from ProgressEvent<M>.
    friend M;

    explicit ProgressEvent(Device& device) : ProgressEventBase(std::string(M::kName), device) {}
    // A model that stands on another model's class keys its records by its own name.
    ProgressEvent(std::string name, Device& device) : ProgressEventBase(std::move(name), device) {}
};

template <class D>
std::optional<D> ProgressEventBase::GetData() const {
    if (!info || info->Data.empty()) return std::nullopt;
    try {
        return nlohmann::json::parse(info->Data).get<D>();
    } catch (const std::exception& e) {
        Log(std::string("unreadable data: ") + e.what());
        return std::nullopt;
    }
}

// Records as JSON, with the member names above.
void to_json(nlohmann::json& out, const ListProgressRW& item);
void from_json(const nlohmann::json& in, ListProgressRW& item);
void to_json(nlohmann::json& out, const ProgressEventReward& tier);
void from_json(const nlohmann::json& in, ProgressEventReward& tier);
void to_json(nlohmann::json& out, const RewardSetting& reward);
void from_json(const nlohmann::json& in, RewardSetting& reward);
void to_json(nlohmann::json& out, const ProgressEventPlayer& row);
void from_json(const nlohmann::json& in, ProgressEventPlayer& row);

}  // namespace cv
