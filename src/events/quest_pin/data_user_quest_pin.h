#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"

namespace cv {

// Revez Ovede's saved quest: the tier being filled and its pins, the same two as the home bar last
// showed them, the period, and the tiers already paid. One JSON text under "DataUserQuestPin"; the one
// copy in memory belongs to the running world.
struct DataUserQuestPin {
    static constexpr std::string_view keyDataUserQuestPin = "DataUserQuestPin";
    // Once present, no default quest is made when none is stored.
    static constexpr std::string_view kFirstTimeEnterQuestEvent = "FIRST_TIME_ENTER_QUEST_EVENT";

    int idLevelCur = 0;
    int idLevelPre = 0;
    int amountPinCur = 0;
    int amountPinPre = 0;
    std::string dateStart;
    std::string dateEnd;
    std::vector<int> idGiftHadReceive;

    // The world's quest: loaded once, or on a fresh install a default one of seven days from now held in
    // memory only. Null when nothing is stored, the flag is present and no period has been opened; such
    // an empty quest counts as started and ended.
    static DataUserQuestPin* GetInstance();
    // Forgets the copy in memory, so the next GetInstance reads the store again (a new run of the game).
    static void Unload();

    void SetTimeStart(LocalTime moment) { dateStart = Format(moment); }
    // A new period, only once the current one has ended: type 0 runs seven days from now, any other type
    // the current Monday-to-Monday week. Progress and the paid list start again; the record is written
    // at once. Works on the empty quest too. Returns the quest in memory.
    static DataUserQuestPin& CreateEvent(int eventType);
    // The period's end (start) lies strictly before now; an unreadable date counts as passed.
    bool IsEnd() const;
    bool IsStart() const;
    void Save() const;
    // The flag that stops default quests; the record is untouched.
    static void Reset();
    bool CheckGiftHadTake(int idGift) const;
    // Appends the tier unless it is already listed; does not write.
    void AddGift(int id);
    // The home bar has shown the latest update; writes.
    void Refresh();
    std::optional<LocalTime> TimeEnd() const { return Parse(dateEnd); }

    static LocalTime ConvertToStartDay(LocalTime moment);
    static LocalTime ConvertToEndDay(LocalTime moment);

    static std::string Format(LocalTime moment);
    static std::optional<LocalTime> Parse(std::string_view text);
    static std::string ToJson(const DataUserQuestPin& record);
    // Throws on a text that is not such a record.
    static DataUserQuestPin FromJson(std::string_view text);
};

}  // namespace cv
