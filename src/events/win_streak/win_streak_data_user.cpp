/*
 * Keeps the saved streak record. GetData reads it from the preferences once per World and hands
 * out that one object; the methods that change it write the whole record back as JSON. IncStreak
 * and SetLoseStreak leave a view state to be shown, and ObserveWinstreak or ReplayStreak returns
 * it to Idle. A field changed directly from outside is stored only by a following Save.
 * ResetNewStreakEvent destroys the object, so a reference from GetData must not be used after it.
 */
#include "events/win_streak/win_streak_data_user.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/prefs/device.h"
#include "engine/scene/world.h"
#include "events/win_streak/win_streak_manage.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace cv {

namespace {

constexpr LogTag kLog{"WinStreak"};
using json = nlohmann::ordered_json;

struct WinStreakStatics {
    std::optional<WinStreakDataUser> data;
};

int32_t TotalNode() {
    WinStreakManage* manage = WinStreakManage::instance();
    return manage ? manage->TotalNode() : 0;
}

}  // namespace

WinStreakDataUser& WinStreakDataUser::GetData() {
    auto& statics = World::Current().Statics<WinStreakStatics>();
    if (statics.data) return *statics.data;
    Preferences& prefs = Device::Prefs();
    // Put in place before the parse: when FromText throws, nothing is assigned and this fresh
    // record is the one returned.
    statics.data.emplace();
    if (prefs.HasKey(kKey)) {
        std::string text = prefs.GetString(kKey);
        try {
            statics.data = FromText(text);
        } catch (const std::exception& e) {
            // A damaged record starts a fresh streak; the text stays until the first change overwrites it.
            kLog.Warn("the stored win streak does not read ({}): a fresh one starts", e.what());
        }
    }
    return *statics.data;
}

void WinStreakDataUser::ResetNewStreakEvent() {
    World::Current().Statics<WinStreakStatics>().data.reset();
    Device::Prefs().DeleteKey(kKey);
}

void WinStreakDataUser::SetLoseStreak() {
    view = WinStreakState::Lose;
    Save();
}

bool WinStreakDataUser::IsReportedCount(int32_t count) {
    if (count <= 0) return false;
    // Reported are 1, every 5th up to 20, every 10th up to 100 and every 50th beyond: 15, 30 and
    // 150 pass, while 25 and 110 do not.
    return count == 1 || (count <= 20 && count % 5 == 0) || (count <= 100 && count % 10 == 0) || count % 50 == 0;
}

std::string WinStreakDataUser::AnalyticsName(int32_t count) {
    // Padded to three digits, so 5 gives WinStreak_005.
    return fmt::format("WinStreak_{:03d}", count);
}

void WinStreakDataUser::IncStreak() {
    ++amountWinStreak;
    if (IsReportedCount(amountWinStreak)) Device::LogEvent(AnalyticsName(amountWinStreak));
    WinStreakManage* manage = WinStreakManage::instance();
    // With targets 0, 1 and 3, a count of 3 on node 0 climbs to node 1 only, and the next win
    // climbs to node 2. A win that reaches no node leaves view as it was.
    if (manage && manage->CanIncreaseStreak(amountWinStreak, idCur)) {
        view = WinStreakState::IncreaseStake;
        ++idCur;
        highestStreak = std::max(highestStreak, idCur);
    }
    Save();
}

void WinStreakDataUser::ObserveWinstreak() {
    view = WinStreakState::Idle;
    previousWinStreak = amountWinStreak;
    Save();
}

void WinStreakDataUser::ReplayStreak() {
    view = WinStreakState::Idle;
    previousWinStreak = 0;
    amountWinStreak = 0;
    idCur = 0;
    Save();
}

void WinStreakDataUser::RecivedGift(int32_t id) {
    // An id must stand in the list once, because HasUnClaimGift and IsClaimAllGift go by the
    // list's size.
    if (!CheckHadRecivedGift(id)) idGiftHadReceived.push_back(id);
    Save();
}

bool WinStreakDataUser::CheckHadRecivedGift(int32_t id) const {
    return std::find(idGiftHadReceived.begin(), idGiftHadReceived.end(), id) != idGiftHadReceived.end();
}

bool WinStreakDataUser::HasUnClaimGift() const {
    // A record that stands above the tower it was made for reads as standing on its top.
    WinStreakManage* manage = WinStreakManage::instance();
    int32_t highest = manage && manage->TotalNode() > 0 ? manage->Clamped(highestStreak) : highestStreak;
    // Compares numbers, not ids: highest node 4 with 3 claimed ids leaves 1, so a gift is waiting.
    return highest - static_cast<int32_t>(idGiftHadReceived.size()) > 0;
}

bool WinStreakDataUser::IsClaimAllGift() const {
    // The + 1 stands for the ground, which has no gift to claim: a tower of 6 nodes is done at 5
    // ids. Without a manager the total is 0, which the right side never equals, so the answer is
    // false.
    return TotalNode() == static_cast<int32_t>(idGiftHadReceived.size()) + 1;
}

void WinStreakDataUser::Save() const {
    Device::Prefs().SetString(kKey, ToText());
}

std::string WinStreakDataUser::ToText() const {
    json out;
    out["view"] = static_cast<int>(view);
    out["previousWinStreak"] = previousWinStreak;
    out["amountWinStreak"] = amountWinStreak;
    out["idCur"] = idCur;
    out["highestStreak"] = highestStreak;
    out["idGiftHadReceived"] = idGiftHadReceived;
    return out.dump();
}

WinStreakDataUser WinStreakDataUser::FromText(std::string_view text) {
    json in = json::parse(text);
    if (!in.is_object()) throw std::runtime_error("not an object");
    WinStreakDataUser data;
    // A missing key gives its default, while a string in its place throws and so rejects the whole
    // record. The negative counts below are raised to 0 instead.
    int view = in.value("view", 0);
    if (view < 0 || view > 2) throw std::runtime_error(fmt::format("view {} is not a state", view));
    data.view = static_cast<WinStreakState>(view);
    data.previousWinStreak = std::max(0, in.value("previousWinStreak", 0));
    data.amountWinStreak = std::max(0, in.value("amountWinStreak", 0));
    data.idCur = std::max(0, in.value("idCur", 0));
    data.highestStreak = std::max(0, in.value("highestStreak", 0));
    if (in.contains("idGiftHadReceived")) {
        // Stored repeats are dropped to keep the list's size a true count of claimed nodes.
        for (int32_t id : in.at("idGiftHadReceived").get<std::vector<int32_t>>())
            if (!data.CheckHadRecivedGift(id)) data.idGiftHadReceived.push_back(id);
    }
    return data;
}

}  // namespace cv
