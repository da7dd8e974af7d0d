/*
 * Keeps the season pass's progress in memory and stores it as one JSON text in the preferences.
 * GetData loads it on first use, replaces what is unreadable or out of date, and then hands out
 * the same object by reference. The changing methods write the whole text back at once, so callers
 * should change that object and not a copy, whose save would overwrite the shared progress.
 */
#include "quests/master_pass/massster_pass_data_user.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/prefs/device.h"
#include "engine/scene/world.h"
#include "events/framework/progress_event.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace cv {

namespace {

constexpr LogTag kLog{"MasterPass"};
using json = nlohmann::ordered_json;

struct PassStatics {
    // Empty until GetData first runs; that is what tells it to load.
    std::optional<MassterPassDataUser> data;
};

LocalTime LocalNow() {
    return Device::Time().LocalNow();
}

std::vector<int32_t> Ids(const json& in, const char* name) {
    std::vector<int32_t> ids;
    // A missing or null list reads as empty, but an element such as a text throws, and GetData
    // then treats the whole save as unreadable.
    if (!in.contains(name) || in[name].is_null()) return ids;
    for (const json& id : in.at(name)) ids.push_back(id.get<int32_t>());
    return ids;
}

}  // namespace

MassterPassDataUser MassterPassDataUser::Fresh() {
    MassterPassDataUser data;
    data.dateStart = EventTime::Format(LocalNow());
    return data;
}

MassterPassDataUser& MassterPassDataUser::GetData() {
    auto& statics = World::Current().Statics<PassStatics>();
    // Later calls end here, so the season's age is checked when the data loads and not on each
    // access.
    if (statics.data) return *statics.data;
    Preferences& prefs = Device::Prefs();
    std::string text = prefs.HasKey(kKey) ? prefs.GetString(kKey) : std::string();
    if (text.empty() || text == "null") {
        statics.data = Fresh();
    } else {
        try {
            statics.data = FromText(text);
        } catch (const std::exception& e) {
            // The damaged text is kept aside, and a new season starts: nothing else is touched.
            kLog.Error("the stored season pass does not read ({}): a new season starts", e.what());
            // This must come before the save at the end of the function, which overwrites the
            // damaged text under its own key.
            prefs.SetString(std::string(kKey) + ".unreadable", text);
            statics.data = Fresh();
        }
    }
    MassterPassDataUser& data = *statics.data;
    std::optional<LocalTime> start = EventTime::Parse(data.dateStart);
    if (!start) {
        // The progress and the premium pass stay; the season counts from now.
        kLog.Warn("the season's start \"{}\" does not read: it starts now", data.dateStart);
        data.dateStart = EventTime::Format(LocalNow());
    } else if (*start + date::days(kSeasonDays) < LocalNow()) {
        // The comparison is strict, so the exact moment kSeasonDays after the start still belongs
        // to the old season. Assigning a fresh object drops levels, cards, received gifts and the
        // premium activation together.
        kLog.Info("the season that began {} has ended: a new one starts", data.dateStart);
        data = Fresh();
    }
    // Saving here fixes a new start date in storage; otherwise a new season would begin again at
    // each load until something else saved.
    data.Save();
    return data;
}

void MassterPassDataUser::Reset() {
    // Only the start moves: level, cards, gifts and the premium pass stay as GetData returns them.
    MassterPassDataUser& data = GetData();
    data.dateStart = EventTime::Format(LocalNow());
    data.Save();
}

void MassterPassDataUser::Save() const {
    Device::Prefs().SetString(kKey, ToText());
}

void MassterPassDataUser::IncCard(int32_t value) {
    // One count is spent by levelling and the other keeps running. From 7 and 7, adding 5 gives 12
    // and 12; IncLevel(2) then leaves 2 and 12.
    amountCard += value;
    sumAllCard += value;
    Save();
}

void MassterPassDataUser::IncLevel(int32_t cardRedundant) {
    ++levelCur;
    // The caller works out what is left over after paying for the level; no cost is checked here.
    amountCard = cardRedundant;
    Save();
}

void MassterPassDataUser::ReciveGift(int32_t id, TypeMasterPass typeMasterPass) {
    // Ids are appended without looking for duplicates, so HasReceived is the check to make
    // beforehand.
    if (typeMasterPass == TypeMasterPass::MasterPass)
        idGiftVipHadReceived.push_back(id);
    else if (typeMasterPass == TypeMasterPass::Free)
        idGiftFreeHadReceived.push_back(id);
    Save();
}

void MassterPassDataUser::ActiveMasterPass() {
    dateActive = EventTime::Format(LocalNow());
    Save();
}

bool MassterPassDataUser::isActiveMassterPass() const {
    // Any text that is not blank counts as active; the date itself is not parsed.
    return dateActive.find_first_not_of(" \t\r\n") != std::string::npos;
}

bool MassterPassDataUser::HasReceived(int32_t id, TypeMasterPass typeMasterPass) const {
    const std::vector<int32_t>& ids =
        typeMasterPass == TypeMasterPass::MasterPass ? idGiftVipHadReceived : idGiftFreeHadReceived;
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

LocalTime MassterPassDataUser::SeasonEnd() const {
    std::optional<LocalTime> start = EventTime::Parse(dateStart);
    // The end is derived from the start and kSeasonDays, not from the stored dateEnd.
    return (start ? *start : LocalNow()) + date::days(kSeasonDays);
}

std::string MassterPassDataUser::ToText() const {
    // These keys must match the ones in FromText: a key renamed on one side reads back as its
    // default, losing that value.
    json out;
    out["levelCur"] = levelCur;
    out["amountCard"] = amountCard;
    out["sumAllCard"] = sumAllCard;
    out["bonusBankCoin"] = bonusBankCoin;
    out["dateActive"] = dateActive;
    out["dateStart"] = dateStart;
    out["dateEnd"] = dateEnd;
    out["idGiftFreeHadReceived"] = idGiftFreeHadReceived;
    out["idGiftVipHadReceived"] = idGiftVipHadReceived;
    return out.dump();
}

MassterPassDataUser MassterPassDataUser::FromText(std::string_view text) {
    json in = json::parse(text);
    if (!in.is_object()) throw std::runtime_error("not an object");
    MassterPassDataUser data;
    // A missing key gives the default, while a value of the wrong type throws. Negative progress
    // is raised to zero, so -3 loads as 0; bonusBankCoin is taken as stored.
    data.levelCur = std::max(0, in.value("levelCur", 0));
    data.amountCard = std::max(0, in.value("amountCard", 0));
    data.sumAllCard = std::max(0, in.value("sumAllCard", 0));
    data.bonusBankCoin = in.value("bonusBankCoin", 0);
    data.dateActive = in.value("dateActive", std::string());
    data.dateStart = in.value("dateStart", std::string());
    data.dateEnd = in.value("dateEnd", std::string());
    data.idGiftFreeHadReceived = Ids(in, "idGiftFreeHadReceived");
    data.idGiftVipHadReceived = Ids(in, "idGiftVipHadReceived");
    return data;
}

}  // namespace cv
