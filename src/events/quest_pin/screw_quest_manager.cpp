/*
 * Counts pins into the quest's ladder and pays the tiers they complete. Progress lives in the
 * DataUserQuestPin record, which is fetched again on each call and may be absent; the ladder is
 * held here. UpdatePin moves the current values and keeps the previous ones beside them, so that a
 * display can play the difference. PayCompletedTiers then pays from the index its caller read, and
 * ReFresh closes the update. OpenEvent settles an ended record before a new one takes its place.
 */
#include "events/quest_pin/screw_quest_manager.h"

#include <algorithm>
#include <charconv>

#include "core/bus/message_key.h"
#include "core/prefs/device.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "core/util/utility_manager.h"
#include "core/windows/placement.h"
#include "engine/scene/world.h"
#include "events/quest_pin/progress_quest_pin.h"
#include "events/quest_pin/screw_quest_panel.h"
#include "events/ui/event_slots.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace cv {

namespace {
constexpr LogTag kLog{"ScrewQuest"};

struct ManagerStatics {
    Ref<ScrewQuestManager> instance;
};

// Empty pieces are kept so that positions hold: "7,,0" gives "7", "" and "0". Empty text gives one
// empty item.
std::vector<std::string> SplitItems(std::string_view text) {
    std::vector<std::string> items;
    size_t from = 0;
    while (true) {
        size_t next = text.find(',', from);
        items.emplace_back(text.substr(from, next == std::string_view::npos ? std::string_view::npos : next - from));
        if (next == std::string_view::npos) return items;
        from = next + 1;
    }
}

// The whole text must be one number once blanks are trimmed: " 5\r" gives 5, while "5x", an empty
// text or a value too large for int gives nothing.
std::optional<int> Integer(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
}  // namespace

ScrewQuestManager* ScrewQuestManager::Instance() {
    return World::Current().Statics<ManagerStatics>().instance.TryGet();
}

void ScrewQuestManager::OnCreated() {
    GetWorld().Statics<ManagerStatics>().instance = Ref<ScrewQuestManager>(this);
    // When loading fails the ladder stays empty, and UpdatePin then finds no tier to fill.
    if (std::optional<DataQuestPinSO> ladder = DataQuestPinSO::Load(DataQuestPinSO::DefaultFile()))
        dataQuestPinSO = std::move(*ladder);
    // The bar and the window stand on the home screen, each from its own layout.
    EventSlots& slots = EventSlots::Of(GetWorld());
    slots.Register<ProgressQuestPin>(ProgressQuestPin::kLayout);
    slots.Register<SCrewQuestPanel>(SCrewQuestPanel::kLayout);
}

void ScrewQuestManager::OnDestroyed() {
    auto& statics = GetWorld().Statics<ManagerStatics>();
    // Clears the slot only while it still names this manager, so that a newer one stays
    // registered.
    if (statics.instance.TryGet() == this) statics.instance.Reset();
}

// Returns item `id` of the remote text as a number, or 0 when the index is out of range or the
// item is no number. Each call also refreshes info and stores the unlock level: with "7,12,0,0",
// LoadRemote(1) stores and returns 12, and LoadRemote(9) stores 12 but returns 0.
int ScrewQuestManager::LoadRemote(int id) {
    Preferences& prefs = Device::Prefs();
    std::string text = prefs.GetString(kRemoteKey, "");
    if (text.empty()) text = std::string(kRemoteDefault);
    info = SplitItems(text);
    std::optional<int> unlock = info.size() >= 2 ? Integer(info[1]) : std::nullopt;
    if (!unlock) {
        // Said once for each text: the quest asks for its unlock level at every collected screw.
        if (text != badRemote_) {
            badRemote_ = text;
            kLog.Warn("{} holds \"{}\", which gives no unlock level; reading \"{}\"", kRemoteKey, text, kRemoteDefault);
        }
        // The default replaces the whole text, not just the bad item: after "10,x", LoadRemote(0)
        // gives 7.
        info = SplitItems(kRemoteDefault);
        unlock = Integer(info[1]);
    }
    prefs.SetInt(kUnlockKey, *unlock);  // NOLINT(bugprone-unchecked-optional-access): the default names one
    if (id < 0 || static_cast<size_t>(id) >= info.size()) return 0;
    return Integer(info[static_cast<size_t>(id)]).value_or(0);
}

bool ScrewQuestManager::IsUnLock() {
    return DataPlayer::GetModule<PlayerLevelData>().GetLevelCurrent() >= LoadRemote(1);
}

// With no record, this and IsEndEvent both answer true, so neither alone tells that a quest
// exists.
bool ScrewQuestManager::IsStart() const {
    DataUserQuestPin* record = Record();
    return !record || record->IsStart();
}

bool ScrewQuestManager::IsEndEvent() const {
    DataUserQuestPin* record = Record();
    return !record || record->IsEnd();
}

void ScrewQuestManager::ResetEvent() {
    DataUserQuestPin::Reset();
}

void ScrewQuestManager::OpenEvent(int eventType) {
    kLog.Error("Open quest 1");
    DataUserQuestPin* record = Record();
    // Has to come before CreateEvent, as the payment reads the old record's progress and marks.
    if (record && record->IsEnd()) PayFinishedTiers(*record);
    DataUserQuestPin::CreateEvent(eventType);
}

void ScrewQuestManager::PayFinishedTiers(DataUserQuestPin& record) {
    // The new period replaces the record; a tier the old one finished and no bar has paid yet (the
    // scheduler can renew the quest before Home shows its bar) would go with it unpaid.
    std::vector<BrennicRewardData> grants;
    // idLevelCur is also the number of finished tiers: 3 means tiers 0 to 2 are done. The min
    // keeps the lookup inside the ladder if the record's index lies beyond it.
    int finished = std::min(record.idLevelCur, dataQuestPinSO.Count());
    for (int k = 0; k < finished; ++k) {
        if (record.CheckGiftHadTake(k)) continue;
        record.AddGift(k);
        kLog.Info("the ended quest's tier {} is paid as the quest is renewed", k);
        for (const BrennicRewardData& item : dataQuestPinSO.DataQuestPins[static_cast<size_t>(k)].reward.reward)
            grants.push_back(item);
    }
    if (grants.empty()) return;
    // The marks are saved before the first grant, so that stopping midway cannot lead to a second
    // payment.
    record.Save();
    for (const BrennicRewardData& item : grants) UtilityManager::Receive(item);
}

void ScrewQuestManager::UpdatePin(int amountPin) {
    if (!IsUnLock()) return;
    DataUserQuestPin* record = Record();
    if (!record) {
        // No quest to count into until the scheduler opens one.
        kLog.Info("{} pins with no quest open", amountPin);
        return;
    }
    // The extra pins are used up here. The returns above leave them waiting for the next update
    // that counts.
    amountPin += pinUnlockInLevelCur;
    pinUnlockInLevelCur = 0;
    amountPinJustRecived = amountPin;
    // Taken before the loop changes the current values. Each update overwrites them, so they
    // describe the latest one only.
    record->idLevelPre = record->idLevelCur;
    record->amountPinPre = record->amountPinCur;
    int index = record->idLevelCur;
    // Each pass fills one tier and carries the rest on. With targets 30 and 50, 20 pins in tier 0
    // and 45 new ones: 65 reaches 30, tier 1 starts with 35, and 35 stays below 50, so the loop
    // ends at index 1 with 35 pins. Meeting a target exactly opens the next tier at 0. Pins left
    // after the last tier are dropped.
    while (amountPin > 0 && index < dataQuestPinSO.Count()) {
        amountPin += record->amountPinCur;
        record->amountPinCur = amountPin;
        int target = dataQuestPinSO.DataQuestPins[static_cast<size_t>(index)].targetPin;
        if (amountPin < target) {
            amountPin = 0;
        } else {
            record->amountPinCur = 0;
            ++index;
            record->idLevelCur = index;
            amountPin -= target;
        }
    }
    record->Save();
}

// Equals the ladder's count once UpdatePin has filled every tier, so check it before using it as a
// tier index.
int ScrewQuestManager::GetLevelCur() const {
    DataUserQuestPin* record = Record();
    return record ? record->idLevelCur : 0;
}

int ScrewQuestManager::GetLevelPre() const {
    DataUserQuestPin* record = Record();
    return record ? record->idLevelPre : 0;
}

int ScrewQuestManager::GetAmountPinCur() const {
    DataUserQuestPin* record = Record();
    return record ? record->amountPinCur : 0;
}

int ScrewQuestManager::GetAmountPinPre() const {
    DataUserQuestPin* record = Record();
    return record ? record->amountPinPre : 0;
}

std::optional<LocalTime> ScrewQuestManager::GetTimeEnd() const {
    DataUserQuestPin* record = Record();
    return record ? record->TimeEnd() : std::nullopt;
}

bool ScrewQuestManager::CheckGiftHadRecived(int idGift) const {
    DataUserQuestPin* record = Record();
    return record && record->CheckGiftHadTake(idGift);
}

void ScrewQuestManager::AddGift(int id) {
    if (DataUserQuestPin* record = Record()) record->AddGift(id);
}

void ScrewQuestManager::ReFresh() {
    amountPinJustRecived = 0;
    if (DataUserQuestPin* record = Record()) record->Refresh();
}

// Moves the current index alone: the pin count and the previous values stay, and nothing is saved
// here.
void ScrewQuestManager::SetLevel(int idLevel) {
    if (DataUserQuestPin* record = Record()) record->idLevelCur = idLevel;
}

void ScrewQuestManager::Save() {
    if (DataUserQuestPin* record = Record()) record->Save();
}

bool ScrewQuestManager::IsFirstTimeOpenEvent() const {
    return !Device::Prefs().HasKey(FirstTimeEnterQuestEvent);
}

// With idCur 3 and only tier 0 paid, tier 1 is granted at once, the scan stops at tier 0, and tier
// 2 goes to the window. With idCur 0 there is nothing to pay and the answer is false.
bool ScrewQuestManager::PayCompletedTiers(int idCur, Action closed) {
    DataUserQuestPin* record = Record();
    if (!record) return false;
    std::vector<BrennicRewardData> grants;
    for (int k = idCur - 2; k >= 0; --k) {
        if (record->CheckGiftHadTake(k)) break;
        const DataQuestPin* tier = dataQuestPinSO.Tier(k);
        if (!tier) continue;
        record->AddGift(k);
        for (const BrennicRewardData& item : tier->reward.reward) grants.push_back(item);
    }
    const DataQuestPin* shown = dataQuestPinSO.Tier(idCur - 1);
    bool window = shown && !record->CheckGiftHadTake(idCur - 1);
    if (window) record->AddGift(idCur - 1);
    // Marked before anything is granted or shown: a quit from here on cannot pay a tier twice.
    record->Save();
    for (const BrennicRewardData& item : grants) UtilityManager::Receive(item);
    // `closed` is not run on this path, so on false the caller has to carry on by itself.
    if (!window) return false;
    // A copy, because `shown` points into the ladder, which CreateData can replace before the
    // window runs the action.
    RewardGiftData gift = shown->reward;
    MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::RewardPanel,
                                Action([gift, closed = std::move(closed)] {
                                    MessageSystem::TriggerEvent(MessageKey::Panel::ShowReward, gift, closed);
                                }));
    return true;
}

}  // namespace cv
