/*
 * Decides from configured lists which live events are open and tells their managers so. OnCreated
 * registers one manager for the world and loads the lists; OnStarted runs a pass at once, and
 * CheckFirebase runs another with reloaded values when the fetch is done. A pass follows the
 * special list if that is switched on, and the weekly lists otherwise. Both load the ids already
 * opened, try the candidates through OpenEvent and save the ids again, so that a later pass does
 * not open the same event twice. SetupIntroEvent stands apart from the passes and starts at most
 * one introduction for each call.
 */
#include "events/scheduler/progress_event_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/prefs/device.h"
#include "core/util/log_extension.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"
#include "events/framework/event_registry.h"
#include "events/framework/live_event_manager.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "services/fire_base_manager.h"

namespace cv {

namespace {

constexpr LogTag kLog{"ProgressEventManager"};
constexpr std::string_view kTag = "ProgressEventManager";

// Held for each world and as a Ref, so that the lookup gives null once the manager is gone.
struct SchedulerStatics {
    Ref<ProgressEventManager> instance;
};

void Tagged(std::string_view message) {
    LogExtension::MyLogWarning(kTag, message, Color{201 / 255.f, 156 / 255.f, 7 / 255.f, 1}, true);
}

// Both: an editor-only tagged line and a plain one.
void Both(std::string_view tagged, std::string_view plain) {
    Tagged(tagged);
    kLog.Info("{}", plain);
}

// The slot of `eventRemotes` that holds an event's list; -1 for the empty slot and Revez Ovede.
int SlotOf(int id) {
    // Id 8 has no list, so the ids after it move up by one: 7 is slot 6 and 9 is slot 7. The
    // "events" array of the schedule must keep this order.
    switch (id) {
        case 1:
            return 0;
        case 2:
            return 1;
        case 3:
            return 2;
        case 4:
            return 3;
        case 5:
            return 4;
        case 6:
            return 5;
        case 7:
            return 6;
        case 9:
            return 7;
        default:
            return -1;
    }
}

std::string ListKey(int index, int listType) {
    // The index is the stage for the special list (type 0) and the number of the week list for
    // types 1 and 2: week list 3 in its first half gives "ListOpenEvent3_1".
    return fmt::format("ListOpenEvent{}_{}", index, listType);
}

std::string WeekKey(int index, int listType) {
    return fmt::format("ListOpenEventWeek{}_{}", index, listType);
}

// The first day that counts weeks: Monday 7 October 2024.
constexpr date::local_days kWeekZero{date::year{2024} / date::October / 7};

}  // namespace

void RemoteProgressEvent::LoadRemote() {
    std::string stored = Device::Prefs().GetString(keyName);
    // An empty stored text counts as no value and brings the default back.
    value = stored.empty() ? defaultValue : stored;
}

SchedulerLinks& SchedulerLinks::Of(World& world) {
    return world.Statics<SchedulerLinks>();
}

ProgressEventManager* ProgressEventManager::instance() {
    World* world = World::TryCurrent();
    return world ? world->Statics<SchedulerStatics>().instance.TryGet() : nullptr;
}

void ProgressEventManager::OnCreated() {
    auto& statics = GetWorld().Statics<SchedulerStatics>();
    // A second manager in the same world leaves the first one registered and loads nothing;
    // OnStarted turns it away as well.
    if (statics.instance.TryGet()) return;
    statics.instance = Ref<ProgressEventManager>(this);
    if (weekRemotes.empty() && eventRemotes.empty()) LoadSlots();
    LoadRemote();
}

void ProgressEventManager::OnStarted() {
    if (instance() != this) return;
    SetRemote();
    Start(CheckFirebase(Ref<ProgressEventManager>(this)));
}

void ProgressEventManager::OnDestroyed() {
    auto& statics = GetWorld().Statics<SchedulerStatics>();
    // Only the registered manager clears the entry, so the end of a second one does not remove the
    // first.
    if (statics.instance.TryGet() == this) statics.instance.Reset();
}

Routine ProgressEventManager::CheckFirebase(Ref<ProgressEventManager> self) {
    // The first pass's opening routines have their first check before the second pass, however early
    // the fetch ended.
    co_await NextFrame();
    co_await Until([] { return FireBaseManager::Instance() && FireBaseManager::Instance()->IsFetchDone(); });
    // The values must be read again before the pass, or it would repeat the first one with the old
    // lists. Events opened by the first pass are in OpenedEvent and are not opened again.
    self->LoadRemote();
    self->SetRemote();
}

void ProgressEventManager::LoadSlots() {
    std::filesystem::path file = Layouts::DataRoot() / "events" / "schedule.json";
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    // A file that cannot be opened leaves this text empty, which the parser refuses, so a missing
    // file and a malformed one end in the same catch.
    text << in.rdbuf();
    try {
        nlohmann::json json = nlohmann::json::parse(text.str());
        auto slot = [](const nlohmann::json& entry) {
            RemoteProgressEvent remote;
            // "key" and "default" are required and throw when absent; "editor" may be left out and
            // then equals the default.
            remote.keyName = entry.at("key").get<std::string>();
            remote.defaultValue = entry.at("default").get<std::string>();
            remote.editorValue = entry.value("editor", remote.defaultValue);
            return remote;
        };
        weekRemotes.clear();
        eventRemotes.clear();
        for (const auto& entry : json.at("weeks")) weekRemotes.push_back(slot(entry));
        for (const auto& entry : json.at("events")) eventRemotes.push_back(slot(entry));
        specialRemote = slot(json.at("special"));
    } catch (const std::exception& e) {
        kLog.Error("the event schedule {} does not read ({}): no events open", file.string(), e.what());
    }
}

void ProgressEventManager::LoadRemote() {
    for (RemoteProgressEvent& week : weekRemotes) week.LoadRemote();
    for (RemoteProgressEvent& slot : eventRemotes) {
        slot.LoadRemote();
        kLog.Info("Event {} {}", slot.keyName, slot.value);
    }
    specialRemote.LoadRemote();
}

// Strict on purpose of its callers, which take a list whole or not at all: "1, 20,3" gives 1, 20
// and 3, while an empty text, "4x" or a number too large for an int throws.
std::vector<int> ProgressEventManager::ParseInts(std::string_view text) {
    std::vector<int> out;
    size_t at = 0;
    // The end position is still allowed, so that a comma at the very end yields an empty last part
    // and is refused.
    while (at <= text.size()) {
        size_t comma = text.find(',', at);
        std::string_view part = text.substr(at, comma == std::string_view::npos ? text.size() - at : comma - at);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        int value = 0;
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || error != std::errc{} || end != part.data() + part.size())
            throw std::invalid_argument(fmt::format("\"{}\" is not a list of whole numbers", text));
        out.push_back(value);
        if (comma == std::string_view::npos) break;
        at = comma + 1;
    }
    return out;
}

LocalTime ProgressEventManager::Today() const {
    return date::floor<date::days>(Device::Time().LocalNow());
}

int ProgressEventManager::Weekday(LocalTime moment) {
    date::weekday day{date::floor<date::days>(moment)};
    // ISO numbering: Monday is 1 and Sunday is 7, so Sunday is the last day of the week in every
    // comparison made with this number.
    return static_cast<int>(day.iso_encoding());
}

int ProgressEventManager::GetCurrentWeek() const {
    auto days = (date::floor<date::days>(Device::Time().LocalNow()) - kWeekZero).count();
    // Rounds down on both sides of week zero. Day 6 is still week 0 and day 7 is week 1; the day
    // before week zero gives -((1 + 6) / 7) = -1, where a plain division would give 0.
    return static_cast<int>(days >= 0 ? days / 7 : -((-days + 6) / 7));
}

LocalTime ProgressEventManager::GetStartDay(int day) const {
    LocalTime today = Today();
    int t = Weekday(today);
    // Takes the latest such weekday, today included. On a Wednesday (3), day 1 gives -2, this
    // Monday, and day 5 gives 5 - 7 - 3 = -5, last Friday.
    int offset = day <= t ? day - t : day - 7 - t;
    return today + date::days{offset};
}

std::optional<std::vector<int>> ProgressEventManager::GetEventRemote(int id) const {
    // No value stands for both an id without a slot and a list that does not read. OpenEvent turns
    // that into an empty list, while IsInEventTime takes it as closed.
    int slot = SlotOf(id);
    if (slot < 0 || slot >= static_cast<int>(eventRemotes.size())) return std::nullopt;
    try {
        return ParseInts(eventRemotes[static_cast<size_t>(slot)].Value());
    } catch (const std::exception& e) {
        kLog.Warn("the list of event {} does not read: {}", id, e.what());
        return std::nullopt;
    }
}

bool ProgressEventManager::IsInEventTime(int id) const {
    std::optional<std::vector<int>> list = GetEventRemote(id);
    if (!list || list->size() < 4) return false;
    LocalTime now = Device::Time().LocalNow();
    date::year year = date::year_month_day{date::floor<date::days>(now)}.year();
    auto at = [year](int day, int month) -> std::optional<date::local_days> {
        // The range is tested before the casts, as a negative number would become a large unsigned
        // one. The ok() test below then refuses dates such as 30 February, which pass the range.
        if (day < 1 || day > 31 || month < 1 || month > 12) return std::nullopt;
        date::year_month_day ymd{year, date::month{static_cast<unsigned>(month)},
                                 date::day{static_cast<unsigned>(day)}};
        if (!ymd.ok()) return std::nullopt;
        return date::local_days{ymd};
    };
    // The first four numbers are the start day and month and the end day and month; both dates are
    // taken in the current year.
    std::optional<date::local_days> start = at((*list)[0], (*list)[1]);
    std::optional<date::local_days> end = at((*list)[2], (*list)[3]);
    if (!start || !end) {
        // The dated events hear of their list only inside their window: an impossible date is said here.
        kLog.Warn("the window of event {} ({}/{} to {}/{}) is no date: it never opens", id, (*list)[0], (*list)[1],
                  (*list)[2], (*list)[3]);
        return false;
    }
    LocalTime from = *start;
    // The end day belongs to the window: an end of 31 October keeps the event open until midnight
    // at the start of 1 November.
    LocalTime until = LocalTime{*end + date::days{1}};
    return from <= now && now < until;
}

LiveEventManager* ProgressEventManager::Manager(int id) const {
    return EventRegistry::Of(const_cast<ProgressEventManager*>(this)->GetWorld()).Get(id);
}

void ProgressEventManager::OpenEvent(int id, int startDay, int listType) {
    // Id 0 marks an empty place in a list. The list type selects one of three separate lists of
    // opened ids: 0 for the special pass, 1 and 2 for the halves of the week.
    if (id == 0 || listType < 0 || listType > 2) return;
    std::optional<std::vector<int>>& opened = OpenedEvent[static_cast<size_t>(listType)];
    if (!opened) opened.emplace();
    if (std::find(opened->begin(), opened->end(), id) != opened->end()) return;
    // Counted as opened from here on, even when the event declines.
    opened->push_back(id);
    std::vector<int> remotes = GetEventRemote(id).value_or(std::vector<int>{});
    // -1 means from today, as the special pass asks; a weekday means its latest occurrence, so the
    // start is not in the future.
    LocalTime start = startDay == -1 ? Today() : GetStartDay(startDay);
    LiveEventManager* manager = Manager(id);
    auto open = [&] {
        if (manager) manager->OpenFromScheduler(remotes, start, listType);
    };
    switch (id) {
        case 1:
            Both("Open Race", "Open Race");
            open();
            break;
        case 2:
            Both("Open Treasure", "Event Open Treasure");
            open();
            break;
        case 3:
            Both("Open Golden", "Event Open Golden");
            open();
            break;
        case 4:
            Both("Open BoltRush", "Event Open BoltRush");
            open();
            break;
        case 5:
            Both("Open Pumpkin", "Event Open Pumpkin");
            // A dated event needs its own window as well as its place in the list. The same test
            // guards ids 6 and 9.
            if (manager && IsInEventTime(5)) open();
            break;
        case 6:
            Both("Open Zerevu Devi", "Event Open Zerevu Devi");
            if (manager && IsInEventTime(6)) open();
            break;
        case 7:
            Both("Open SkyRise", "Event Open SkyRise");
            open();
            break;
        case 8:
            // Revez Ovede opens by its own rule: only once its last run has ended.
            Tagged("Open Revez Ovede");
            if (const SchedulerLinks& links = SchedulerLinks::Of(GetWorld());
                links.screwQuestEnded && links.screwQuestEnded()) {
                kLog.Error("End event");
                if (links.resetScrewQuest) links.resetScrewQuest();
                if (links.openScrewQuest) links.openScrewQuest(listType);
            }
            break;
        case 9:
            Both("Open Christmas Party", "Event Christmas Party");
            if (manager && IsInEventTime(9)) open();
            break;
        default:
            Both("Event slot is empty!", "Event slot is empty!");
            break;
    }
}

bool ProgressEventManager::IsOpenAndRuning(int id) const {
    // Id 8 is turned away with the invalid ones, so the special pass can open it but does not
    // count it as running.
    if (id < 1 || id > 9 || id == 8) {
        Both("Event slot is empty!", "Event slot is empty!");
        return false;
    }
    LiveEventManager* manager = Manager(id);
    return manager && manager->RemainUntilClose().count() > 0;
}

void ProgressEventManager::CloseEvent(const std::vector<int>& keep) {
    auto kept = [&keep](int id) { return std::find(keep.begin(), keep.end(), id) != keep.end(); };
    // The two parties share one manager: either id listed keeps it.
    bool partyKept = kept(5) || kept(9);
    for (int id = 0; id <= 9; ++id) {
        if (kept(id) || ((id == 5 || id == 9) && partyKept)) continue;
        CloseEventExcept(id);
    }
}

// The id given is the one to close, and the manager is asked to do so only if the player has not
// joined. Ids 5 and 6 are also left alone while their own dates run.
void ProgressEventManager::CloseEventExcept(int id) {
    LiveEventManager* manager = Manager(id);
    switch (id) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 7:
        case 9:
            if (manager) manager->CloseEventIfNotJoin();
            break;
        case 5:
        case 6:
            if (manager && !IsInEventTime(id)) manager->CloseEventIfNotJoin();
            break;
        default:
            Tagged("Event slot is empty!");
            break;
    }
}

bool ProgressEventManager::HasEvent(int id, int listType) const {
    if (listType < 0 || listType > 2) return false;
    const std::optional<std::vector<int>>& opened = OpenedEvent[static_cast<size_t>(listType)];
    return opened && std::find(opened->begin(), opened->end(), id) != opened->end();
}

void ProgressEventManager::LoadList(int index, int listType) {
    if (listType < 0 || listType > 2) return;
    std::optional<std::vector<int>>& opened = OpenedEvent[static_cast<size_t>(listType)];
    if (!opened) opened.emplace();
    Preferences& prefs = Device::Prefs();
    // A weekly list written in another week (the index comes round again every few weeks) holds
    // nothing for this one; a list with no week number is this week's.
    if (listType > 0 && prefs.HasKey(WeekKey(index, listType)) &&
        prefs.GetInt(WeekKey(index, listType)) != GetCurrentWeek())
        return;
    std::string text = prefs.GetString(ListKey(index, listType));
    if (text.empty()) return;
    try {
        // Stored ids are added to those in memory instead of replacing them, so what was opened
        // earlier in this run is kept. The whole text is parsed before the first id is added, so
        // an unreadable one adds nothing.
        for (int id : nlohmann::json::parse(text).get<std::vector<int>>())
            if (std::find(opened->begin(), opened->end(), id) == opened->end()) opened->push_back(id);
    } catch (const std::exception& e) {
        kLog.Warn("{} does not read ({}); taken as empty", ListKey(index, listType), e.what());
    }
}

void ProgressEventManager::SaveList(int index, int listType) {
    if (listType < 0 || listType > 2) return;
    const std::optional<std::vector<int>>& opened = OpenedEvent[static_cast<size_t>(listType)];
    Preferences& prefs = Device::Prefs();
    prefs.SetString(ListKey(index, listType), nlohmann::json(opened.value_or(std::vector<int>{})).dump());
    // The stamp lets LoadList tell this week's list from one saved under the same index in an
    // earlier round.
    if (listType > 0) prefs.SetInt(WeekKey(index, listType), GetCurrentWeek());
}

std::string ProgressEventManager::LoadCurrenSpecial() const {
    return Device::Prefs().GetString("CurrenSpecialRemote");
}

void ProgressEventManager::SaveCurrentSpecial(std::string_view text) {
    Device::Prefs().SetString("CurrenSpecialRemote", text);
}

int ProgressEventManager::Stage() const {
    return Device::Prefs().GetInt("StageCurrenSpecial", 0);
}

void ProgressEventManager::SaveStage(int stage) {
    Device::Prefs().SetInt("StageCurrenSpecial", stage);
}

void ProgressEventManager::SetRemote() {
    // Both passes read and check their list before they open or close anything, so a malformed
    // list leaves the events as they were.
    try {
        Pass();
    } catch (const std::exception& e) {
        Tagged(std::string("Failed on set up remote event \nReason: ") + e.what());
        kLog.Warn("the event schedule pass stopped: {}", e.what());
    }
}

void ProgressEventManager::Pass() {
    // The managers' records are loaded before anything is opened or closed.
    for (int id = 1; id < EventRegistry::kIds; ++id)
        if (LiveEventManager* manager = Manager(id)) manager->EnsureLoaded();
    // The special list holds a switch, a count and then ids: "1,2,4,1,7" asks for two running
    // events out of 4, 1 and 7, in that order. Any first number but 1 leaves the week in charge.
    std::vector<int> special = ParseInts(specialRemote.Value());
    if (!special.empty() && special[0] == 1)
        SpecialPass(special);
    else
        WeeklyPass();
}

void ProgressEventManager::SpecialPass(const std::vector<int>& special) {
    if (special.size() < 2) throw std::invalid_argument("the special list has no count");
    // A changed text starts a new stage. The stage is part of the key of the stored list, so ids
    // saved under the former text are not read for the new one.
    if (specialRemote.Value() != LoadCurrenSpecial()) {
        CurrenSpecialRemote = specialRemote.Value();
        SaveCurrentSpecial(CurrenSpecialRemote);
        SaveStage(Stage() + 1);
    }
    int stage = Stage();
    LoadList(stage, 0);
    listE.clear();
    int wanted = special[1];
    int running = 0;
    for (size_t i = 2; i < special.size() && running < wanted; ++i) {
        int id = special[i];
        OpenEvent(id, -1, 0);
        // Tested whether or not OpenEvent did anything, so an event still running from an earlier
        // pass takes a place too. If 4 does not run, the next ids are tried until the count is
        // reached.
        if (IsOpenAndRuning(id)) {
            listE.push_back(id);
            ++running;
        }
    }
    Preferences& prefs = Device::Prefs();
    // The first special pass on a device closes nothing and only leaves the mark; later ones close
    // what is not in listE.
    if (prefs.HasKey("FirstTimeCheckRace"))
        CloseEvent(listE);
    else
        prefs.SetInt("FirstTimeCheckRace", 1);
    SaveList(stage, 0);
}

void ProgressEventManager::WeeklyPass() {
    if (weekRemotes.empty()) throw std::invalid_argument("there are no week lists");
    int week = GetCurrentWeek();
    // The weeks go round the lists: with 4 lists, week 9 uses list 1. Before week zero the
    // remainder can be negative, and the check below stops there.
    int k = week % static_cast<int>(weekRemotes.size());
    kLog.Error("CURRENT WEEK: {}", k);
    if (k < 0) return;
    std::vector<int> list = ParseInts(weekRemotes[static_cast<size_t>(k)].Value());
    if (list.size() < 12)
        throw std::invalid_argument(fmt::format("week list {} has {} numbers, not 12", k, list.size()));
    // A week list is two halves of six numbers, a start day and five ids. The days count from
    // Sunday as 1, so taking one away fits them to Weekday: 2 becomes 1, Monday.
    int s1 = list[0] - 1;
    int s2 = list[6] - 1;
    int t = Weekday(Device::Time().LocalNow());
    if (t < s1 && k == 0) return;
    // With s1 at 1 and s2 at 5, Thursday still opens the first half and Friday the second. The
    // start passed on is the half's first day and not today, so an event opened on Wednesday is
    // dated from Monday.
    if (s1 <= t && t < s2) {
        LoadList(k, 1);
        for (size_t i = 1; i <= 5; ++i) OpenEvent(list[i], s1, 1);
        SaveList(k, 1);
    } else if (t >= s2) {
        LoadList(k, 2);
        for (size_t i = 7; i <= 11; ++i) OpenEvent(list[i], s2, 2);
        SaveList(k, 2);
    }
}

void ProgressEventManager::SetupIntroEvent() {
    const SchedulerLinks& links = SchedulerLinks::Of(GetWorld());
    auto ask = [](const std::function<bool()>& link) { return link && link(); };
    // 1. The new theme.
    if (ask(links.newThemeIntroDue)) {
        if (links.showNewThemeIntro) links.showNewThemeIntro();
        return;
    }
    // 2. The party (under either id).
    LiveEventManager* party = Manager(5) ? Manager(5) : Manager(9);
    if (party && !pumpkinNoti && party->IntroDue()) {
        // Set before the intro is shown, so that a call arriving while it is up goes on to the
        // next candidate.
        pumpkinNoti = true;
        party->ShowIntro();
        return;
    }
    // 3. The daily missions, once per device.
    Preferences& prefs = Device::Prefs();
    // The key is written only once the missions are unlocked, so a player who is not there yet
    // keeps the introduction for later.
    if (!prefs.HasKey(kDailyMissionIntroKey) && ask(links.dailyMissionUnlocked)) {
        prefs.SetInt(kDailyMissionIntroKey, 1);
        if (links.openDailyMission) links.openDailyMission();
        return;
    }
    // 4. The daily challenge.
    if (!dailyChallengeNoti && ask(links.dailyChallengeIntroDue)) {
        // Every way on from here has to release the input again: the intro does it through its
        // callback, and without a linked intro it is done at once.
        if (links.blockHomeInput) links.blockHomeInput(true);
        prefs.SetInt("FirstShowDailyChallengeIntro", 1);
        dailyChallengeNoti = true;
        // The callback takes its own copy, as it may run after this method has returned.
        std::function<void(bool)> block = links.blockHomeInput;
        if (links.showDailyChallengeIntro)
            links.showDailyChallengeIntro([block] {
                if (block) block(false);
            });
        else if (block)
            block(false);
        return;
    }
    // 5 to 10. The events, in this order.
    struct Candidate {
        int id;
        // A pointer to the member flag lets one loop read and set a different flag for each event.
        bool ProgressEventManager::* shown;
    };
    static constexpr Candidate kCandidates[] = {
        {7, &ProgressEventManager::skyRiseNoti},   {6, &ProgressEventManager::mysticBrewNoti},
        {1, &ProgressEventManager::skyRaceNoti},   {2, &ProgressEventManager::treasureHuntNoti},
        {3, &ProgressEventManager::goldenCupNoti}, {4, &ProgressEventManager::boltRushNoti},
    };
    for (const Candidate& candidate : kCandidates) {
        LiveEventManager* manager = Manager(candidate.id);
        // An event whose intro is not due is passed over with its flag untouched, so it can still
        // have its turn in a later call.
        if (!manager || this->*candidate.shown || !manager->IntroDue()) continue;
        this->*candidate.shown = true;
        manager->ShowIntro();
        return;
    }
}

}  // namespace cv
