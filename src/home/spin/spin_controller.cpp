/*
 * Keeps the rules of the spin feature: tickets, progress towards a ticket, the daily marks and the
 * free first spin. Tickets live in the player's inventory and the rest in device preferences, so
 * the object itself holds little beyond the remote numbers and the last ticket count seen. Ticket
 * changes go out through a signal and a bus message, and the controller listens to that message
 * itself. One instance is kept for each world, and a duplicate does no setup.
 */
#include "home/spin/spin_controller.h"

#include <charconv>
#include <limits>
#include <optional>
#include <vector>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/prefs/device.h"
#include "core/prefs/pref_info.h"
#include "core/save/data_player.h"
#include "core/save/player_inventory_data.h"
#include "core/windows/windows_manager.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/scene/world.h"
#include "home/spin/spin_popup.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "rewards/spin_ticket_label.h"

namespace cv {

namespace {

constexpr LogTag kLog{"SpinController"};

struct SpinStatics {
    Ref<SpinController> instance;
};

// The first `count` parts of "a,b,..." as whole numbers; nothing when there are fewer or one of them is
// not a number. What follows them is not read.
std::optional<std::vector<int32_t>> Numbers(std::string_view text, size_t count) {
    std::vector<int32_t> out;
    while (out.size() < count) {
        size_t comma = text.find(',');
        std::string_view part = text.substr(0, comma);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        int32_t value = 0;
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The whole part must be a number that fits 32 bits: "12a" stops before the end and a too
        // large value sets the error, and both reject the text. "0, 10" with a count of 2 gives 0
        // and 10.
        if (part.empty() || error != std::errc{} || end != part.data() + part.size()) return std::nullopt;
        out.push_back(value);
        // No comma means this was the last part; the size check below then rejects a text with too
        // few numbers.
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    if (out.size() < count) return std::nullopt;
    return out;
}

LocalTime Today() {
    // Cut to the start of the local day, so differences count calendar days: from 23:50 to 00:10
    // is one day.
    return date::floor<date::days>(Device::Time().LocalNow());
}

LocalTime DateOr1990(std::string_view key) {
    std::string text = Device::Prefs().GetString(key, "01/01/1990");
    if (auto date = PrefInfo::ParseDate(text)) return *date;
    kLog.Warn("{} holds \"{}\", which is not a date; reading 01/01/1990", key, text);
    return LocalTime{date::local_days{date::year{1990} / 1 / 1}};
}

PlayerInventoryData& Inventory() {
    return DataPlayer::GetModule<PlayerInventoryData>();
}

}  // namespace

SpinController* SpinController::Instance() {
    World* world = World::TryCurrent();
    return world ? world->Statics<SpinStatics>().instance.TryGet() : nullptr;
}

SpinController& SpinController::Place(Node& main) {
    WindowsManager::Register<SpinPopup>("spin/spin");
    return main.AddChild("SpinController").Add<SpinController>();
}

Signal<>& SpinController::UpdateAc() {
    return SpinTicketUpdates::Of(GetWorld()).updateAc;
}

void SpinController::OnCreated() {
    auto& statics = GetWorld().Statics<SpinStatics>();
    // The flag keeps OnStarted and OnActivated from running the daily setup or listening for a
    // copy that is on its way out.
    if (statics.instance && statics.instance.TryGet() != this) {
        // One controller a run: a second copy goes away while the first lives.
        duplicate_ = true;
        GetNode().Destroy();
        return;
    }
    statics.instance = Ref<SpinController>(this);
}

void SpinController::OnStarted() {
    if (duplicate_) return;
    Init();
    LoadRemote();
    // The starting point for OnTicketsShown, so tickets already owned are not taken for new ones.
    shownTickets_ = GetTicket();
}

void SpinController::OnActivated() {
    if (duplicate_) return;
    MessageSystem::StartListening(MessageKey::Player::UpdateSpinTicketTextNoAction, this,
                                  &SpinController::OnTicketsShown);
}

void SpinController::OnDeactivated() {
    MessageSystem::StopListening(MessageKey::Player::UpdateSpinTicketTextNoAction, this,
                                 &SpinController::OnTicketsShown);
}

void SpinController::OnDestroyed() {
    auto& statics = GetWorld().Statics<SpinStatics>();
    // Only the registered controller clears the entry; a destroyed duplicate leaves the live one
    // in place.
    if (statics.instance.TryGet() == this) statics.instance.Reset();
}

void SpinController::LoadRemote() {
    std::string text = Device::Prefs().GetString(kRemoteKey, "0,10");
    // Both numbers must read, or both fall back: "5,x" gives A = 0 and B = 10, not A = 5.
    auto numbers = Numbers(text, 2);
    if (!numbers) {
        // Read before every use: one line for each text that does not read, not one a frame.
        if (text != badRemote_) kLog.Warn("{} is \"{}\", not two whole numbers; using 0,10", kRemoteKey, text);
        badRemote_ = text;
        A = 0;
        B = 10;
        return;
    }
    // Forgotten once a good text arrives, so the same bad text would be logged again if it came
    // back.
    badRemote_.clear();
    A = (*numbers)[0];
    B = (*numbers)[1];
}

void SpinController::AddStackLevel() {
    int32_t stack = StackLevel();
    LoadRemote();
    // A stored count at the top of its range (a damaged record) pays and starts again, as any full one.
    if (stack < std::numeric_limits<int32_t>::max()) ++stack;
    // With B = 10, a stored 9 becomes 10, pays one ticket and goes back to 0. Nothing is carried
    // over: if B drops to 5 while 8 is stored, the next call still pays one ticket and stores 0.
    if (stack >= B) {
        AddTicket(TicketType::Normal, 1);
        stack = 0;
    }
    SetStackLevel(stack);
}

void SpinController::AddTicket(TicketType type, int32_t amount) {
    // The inventory changes first, so listeners of the signal and the message read the new count.
    // Both ticket types share this one count; the type matters only for the mark below.
    Inventory().AddSpinTicket(amount);
    UpdateAc().Emit();
    // A negative amount spends tickets, and spending a normal one clears the mark that Init sets
    // on a new day.
    if (type == TicketType::Normal && amount < 0) Device::Prefs().SetInt(kRewardedTicket, 0);
    MessageSystem::TriggerEvent(MessageKey::Player::UpdateSpinTicketTextNoAction);
}

void SpinController::OnTicketsShown() {
    int32_t tickets = GetTicket();
    bool rose = tickets > shownTickets_;
    // Updated before anything is notified, so a listener that causes this message again does not
    // see the same rise twice. Going from 2 to 3 tickets counts as a rise, from 3 to 2 does not.
    shownTickets_ = tickets;
    UpdateAc().Emit();
    // A ticket that arrives while the wheel is open turns its ad spin into a ticket spin.
    if (rose)
        if (SpinPopup* wheel = SpinPopup::Instance()) wheel->OnTicketsRose();
}

int32_t SpinController::GetTicket(TicketType) const {
    return Inventory().GetSpinTicket();
}

int32_t SpinController::StackLevel() const {
    return Device::Prefs().GetInt(kStackLevel, 0);
}

void SpinController::SetStackLevel(int32_t stack) {
    Device::Prefs().SetInt(kStackLevel, stack);
}

bool SpinController::IsFirstSpin() const {
    // True until SetFinishFirstFreeSpin stores its 1, and only while freeFirstSpin is on.
    return freeFirstSpin && Device::Prefs().GetInt(kFirstSpin, 0) == 0;
}

void SpinController::SetFinishFirstFreeSpin() {
    Device::Prefs().SetInt(kFirstSpin, 1);
}

void SpinController::Init() {
    Preferences& prefs = Device::Prefs();
    LocalTime today = Today();
    // The first run only records the begin day and sets no daily marks.
    if (prefs.HasKey(kBeginSpinDay)) {
        LocalTime last = date::floor<date::days>(DateOr1990(kLastLogInSpinDay));
        // Needs at least one calendar day since the last start, and the feature opened once unless
        // the flag waives that. A missing last date reads as 1990 and so passes; a date in the
        // future gives a negative difference and does not. Only marks are set here, no ticket is
        // added.
        if (today - last >= date::days{1} && (grantRewardNotRequiredUnlocked || prefs.HasKey(kOpenedSpinFeature))) {
            if (prefs.GetInt(kRewardedTicket, 0) != 1) prefs.SetInt(kRewardedTicket, 1);
            prefs.SetInt(kCanRefeshSpin, 1);
        }
    } else {
        prefs.SetString(kBeginSpinDay, PrefInfo::FormatDate(today));
    }
    // Written after the comparison above, which would otherwise always see a difference of zero.
    // It is written on every start, so a second start on the same day sets no marks.
    prefs.SetString(kLastLogInSpinDay, PrefInfo::FormatDate(today));
}

bool SpinController::IsFreeSpin(TicketType type) const {
    // The free first spin counts for the normal type only and needs no ticket.
    if (freeFirstSpin && type == TicketType::Normal && Device::Prefs().GetInt(kFirstSpin, 0) == 0) return true;
    return GetTicket(type) > 0;
}

int32_t SpinController::GetUnlockLevel() {
    LoadRemote();
    return A;
}

int32_t SpinController::GetLimitStackLevel() {
    LoadRemote();
    return B;
}

int32_t SpinController::GetLevelUnlocked() {
    // Needs just the first number: "7" alone gives 7, no stored text gives 0, and a text that does
    // not read gives 3.
    auto numbers = Numbers(Device::Prefs().GetString(kRemoteKey, "0,0"), 1);
    return numbers ? numbers->front() : 3;
}

LocalTime SpinController::BeginDay() {
    return DateOr1990(kBeginSpinDay);
}

void SpinController::SetOpenSpin() {
    // Init looks for this key, so opening the feature lets a later day's start set the daily
    // marks.
    Device::Prefs().SetInt(kOpenedSpinFeature, 1);
}

std::string SpinController::SpinTimeKey(TicketType type) {
    return type == TicketType::Vip ? "SpinTime_Vip" : "SpinTime_Normal";
}

int32_t SpinController::GetSpinTime(TicketType type) {
    return Device::Prefs().GetInt(SpinTimeKey(type), 0);
}

void SpinController::AddSpinTime(TicketType type) {
    Device::Prefs().SetInt(SpinTimeKey(type), GetSpinTime(type) + 1);
}

bool SpinController::IsFirstHasTicket() {
    // True once SetFirstTimeHasTicket has run, and false before that.
    return Device::Prefs().GetInt(kFirstTimeHasTicket, 0) == 1;
}

void SpinController::SetFirstTimeHasTicket() {
    Device::Prefs().SetInt(kFirstTimeHasTicket, 1);
}

}  // namespace cv
