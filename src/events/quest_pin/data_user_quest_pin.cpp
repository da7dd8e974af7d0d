/*
 * Keeps one quest record per world, read from the preferences on first use and served from memory
 * after that. GetInstance does the reading and may hand out null; CreateEvent replaces an ended or
 * absent record and writes the new one. Changes made through the pointer stay in memory until Save
 * or Refresh writes the whole record as one JSON text. Dates are kept as text and parsed at each
 * check, so IsEnd and IsStart must cope with a date that does not read.
 */
#include "events/quest_pin/data_user_quest_pin.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>

#include "core/prefs/device.h"
#include "core/prefs/pref_info.h"
#include "engine/scene/world.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace cv {

namespace {
constexpr LogTag kLog{"ScrewQuest"};

// The flag tells "not read yet" from "read, and nothing there": with loaded true and record empty,
// GetInstance answers null without going to the store again.
struct QuestRecordStatics {
    bool loaded = false;
    std::optional<DataUserQuestPin> record;
};

QuestRecordStatics& Statics() {
    return World::Current().Statics<QuestRecordStatics>();
}

LocalTime Now() {
    return Device::Time().LocalNow();
}

// All but the dates stays at its default, so a fresh record starts at tier 0 with no pins and
// nothing paid.
DataUserQuestPin Fresh(LocalTime start, LocalTime end) {
    DataUserQuestPin record;
    record.dateStart = DataUserQuestPin::Format(start);
    record.dateEnd = DataUserQuestPin::Format(end);
    return record;
}
}  // namespace

// Fractions of a second are dropped: 10:00:05.9 is stored as 10:00:05.
std::string DataUserQuestPin::Format(LocalTime moment) {
    return PrefInfo::FormatDate(date::floor<std::chrono::seconds>(moment));
}

std::optional<LocalTime> DataUserQuestPin::Parse(std::string_view text) {
    return PrefInfo::ParseDate(text);
}

std::string DataUserQuestPin::ToJson(const DataUserQuestPin& record) {
    nlohmann::ordered_json json;
    json["idLevelCur"] = record.idLevelCur;
    json["idLevelPre"] = record.idLevelPre;
    json["amountPinCur"] = record.amountPinCur;
    json["amountPinPre"] = record.amountPinPre;
    json["dateStart"] = record.dateStart;
    json["dateEnd"] = record.dateEnd;
    json["idGiftHadReceive"] = record.idGiftHadReceive;
    return json.dump();
}

// A missing key falls back to 0 or empty, so a shorter record still loads. Malformed JSON, a value
// of the wrong type or a negative count throws, and GetInstance catches it.
DataUserQuestPin DataUserQuestPin::FromJson(std::string_view text) {
    nlohmann::json json = nlohmann::json::parse(text);
    if (!json.is_object()) throw std::runtime_error("the quest is not an object");
    DataUserQuestPin record;
    record.idLevelCur = json.value("idLevelCur", 0);
    record.idLevelPre = json.value("idLevelPre", 0);
    record.amountPinCur = json.value("amountPinCur", 0);
    record.amountPinPre = json.value("amountPinPre", 0);
    record.dateStart = json.value("dateStart", std::string());
    record.dateEnd = json.value("dateEnd", std::string());
    record.idGiftHadReceive = json.value("idGiftHadReceive", std::vector<int>{});
    if (record.idLevelCur < 0 || record.idLevelPre < 0 || record.amountPinCur < 0 || record.amountPinPre < 0)
        throw std::runtime_error("the quest holds a negative count");
    return record;
}

DataUserQuestPin* DataUserQuestPin::GetInstance() {
    QuestRecordStatics& statics = Statics();
    if (statics.loaded) return statics.record ? &*statics.record : nullptr;
    // Set before the read, so a damaged text is parsed and logged once, not at each call.
    statics.loaded = true;
    Preferences& prefs = Device::Prefs();
    std::string text = prefs.GetString(keyDataUserQuestPin, "");
    if (!text.empty()) {
        try {
            statics.record = FromJson(text);
            if (!Parse(statics.record->dateStart) || !Parse(statics.record->dateEnd))
                kLog.Warn("the stored quest's period (\"{}\" to \"{}\") does not read: it counts as ended",
                          statics.record->dateStart, statics.record->dateEnd);
        } catch (const std::exception& e) {
            // A damaged quest is left in the store untouched until a new one is written over it.
            kLog.Error("the stored quest does not read, it counts as absent: {}", e.what());
        }
    }
    // Also reached after a damaged text. The default is not saved here, so until something writes
    // it each new load counts seven days from its own moment.
    if (!statics.record && !prefs.HasKey(kFirstTimeEnterQuestEvent)) {
        LocalTime now = Now();
        statics.record = Fresh(now, now + date::days{7});
    }
    return statics.record ? &*statics.record : nullptr;
}

void DataUserQuestPin::Unload() {
    // Pointers handed out by GetInstance point into this record and must not be used afterwards.
    Statics() = QuestRecordStatics{};
}

DataUserQuestPin& DataUserQuestPin::CreateEvent(int eventType) {
    DataUserQuestPin* current = GetInstance();
    // A running quest comes back untouched, so a repeated call cannot wipe its progress.
    if (current && !current->IsEnd()) return *current;
    kLog.Error("Open quest 3");
    LocalTime now = Now();
    DataUserQuestPin fresh;
    if (eventType == 0) {
        fresh = Fresh(now, now + date::days{7});
    } else {
        // Weeks run Monday to Sunday.
        date::local_days today = date::floor<date::days>(now);
        date::weekday day{today};
        // The weekday difference is 0 to 6 days since Monday: a Thursday goes back 3, a Sunday 6,
        // a Monday 0.
        date::local_days monday = today - (day - date::Monday);
        fresh = Fresh(LocalTime{monday}, LocalTime{monday + date::days{7}});
    }
    QuestRecordStatics& statics = Statics();
    statics.record = std::move(fresh);
    // Written now: a quit before the next pin would otherwise lose the period.
    statics.record->Save();
    return *statics.record;
}

bool DataUserQuestPin::IsEnd() const {
    std::optional<LocalTime> end = Parse(dateEnd);
    return !end || *end < Now();
}

bool DataUserQuestPin::IsStart() const {
    std::optional<LocalTime> start = Parse(dateStart);
    return !start || *start < Now();
}

void DataUserQuestPin::Save() const {
    Device::Prefs().SetString(keyDataUserQuestPin, ToJson(*this));
}

void DataUserQuestPin::Reset() {
    // GetInstance looks only at whether the key is present, not at the 1.
    Device::Prefs().SetInt(kFirstTimeEnterQuestEvent, 1);
}

bool DataUserQuestPin::CheckGiftHadTake(int idGift) const {
    return std::find(idGiftHadReceive.begin(), idGiftHadReceive.end(), idGift) != idGiftHadReceive.end();
}

void DataUserQuestPin::AddGift(int id) {
    if (!CheckGiftHadTake(id)) idGiftHadReceive.push_back(id);
}

void DataUserQuestPin::Refresh() {
    idLevelPre = idLevelCur;
    amountPinPre = amountPinCur;
    Save();
}

LocalTime DataUserQuestPin::ConvertToStartDay(LocalTime moment) {
    return LocalTime{date::floor<date::days>(moment)};
}

LocalTime DataUserQuestPin::ConvertToEndDay(LocalTime moment) {
    return LocalTime{date::floor<date::days>(moment)} + std::chrono::hours{23} + std::chrono::minutes{59} +
           std::chrono::seconds{59};
}

}  // namespace cv
