#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/bus/message_system.h"
#include "engine/scene/component.h"
#include "events/quest_pin/data_user_quest_pin.h"
#include "events/quest_pin/quest_pin_tiers.h"

namespace cv {

// Revez Ovede, the pin quest: every screw the player collects in a level is a pin, pins fill a ladder of
// tiers one after the other, and the last tier is a chest. It keeps a record of its own (no live-event
// framework): the level flow adds pins, the scheduler renews the period, the home bar shows the latest
// update and pays what it completed. One lives in the main scene for the whole run.
class ScrewQuestManager : public Component {
public:
    static constexpr std::string_view kRemoteKey = "Event_ScrewQuest";
    static constexpr std::string_view kRemoteDefault = "7,5,0,0";
    static constexpr std::string_view kUnlockKey = "ScrewQuestUnlock";
    static constexpr std::string_view FirstTimeEnterQuestEvent = DataUserQuestPin::kFirstTimeEnterQuestEvent;

    static ScrewQuestManager* Instance();

    // Pins of the latest update, until the home bar has shown them.
    int amountPinJustRecived = 0;
    DataQuestPinSO dataQuestPinSO;
    int timeEvent = 7;  // days of a period as the designers noted it; the periods follow CreateEvent
    // Extra pins for the next update only.
    int pinUnlockInLevelCur = 0;
    std::vector<std::string> info;

    void OnCreated() override;
    void OnDestroyed() override;

    void UpdatePin(int amountPin);
    bool IsUnLock();
    int LoadRemote(int id);
    int GetLevelUnlock() { return LoadRemote(1); }
    bool IsStart() const;
    bool IsEndEvent() const;
    void ResetEvent();
    // A new period, once the current one has ended; what the ended one finished and never paid is
    // granted first, without a window.
    void OpenEvent(int eventType);

    int GetLevelCur() const;
    int GetLevelPre() const;
    int GetAmountPinCur() const;
    int GetAmountPinPre() const;
    std::optional<LocalTime> GetTimeEnd() const;
    bool CheckGiftHadRecived(int idGift) const;
    void AddGift(int id);
    void ReFresh();
    void SetLevel(int idLevel);
    void Save();
    void ResetPinUnlock() { pinUnlockInLevelCur = 0; }
    bool IsFirstTimeOpenEvent() const;
    void CreateData(std::string_view text) { dataQuestPinSO.CreateData(text); }

    // The home bar's payment of what the latest update completed; `idCur` is the tier index the bar read
    // when its animation began. Tiers below idCur - 1 that are unpaid are granted at once (the scan
    // stops at the first paid one); tier idCur - 1, unless already paid, opens the reward window with its
    // bundle, and `closed` runs when that window goes. The paid marks are written before anything is
    // shown. Returns whether the window was asked for.
    bool PayCompletedTiers(int idCur, Action closed);

private:
    DataUserQuestPin* Record() const { return DataUserQuestPin::GetInstance(); }
    // Grants, without a window, every tier an ended quest finished and has not paid.
    void PayFinishedTiers(DataUserQuestPin& record);
    // The last remote text that gave no unlock level, so that it is logged once.
    std::string badRemote_;
};

}  // namespace cv
