/*
 * Builds the race's intro window, shows it and lets the player join from it. Place makes the
 * window; OnCreated finds its parts, puts the intro in a slot of the current world and hooks it to
 * the race manager, so that both Instance and the manager's showIntroPanel reach it. showHandel
 * then fills in the clock and text and plays the pilot. Joining goes through ShowRace, which
 * creates the race, opens the race window and leaves through HidePuplic, the same way out the
 * close button takes.
 */
#include "events/race/intro_race_panel.h"

#include <fmt/format.h>

#include <exception>

#include "core/prefs/device.h"
#include "core/widgets/countdown_labels.h"
#include "engine/anim/rig.h"
#include "engine/anim/rig_graphic.h"
#include "engine/anim/rig_library.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "events/race/race_entry.h"
#include "events/race/race_manger.h"
#include "events/race/race_panel.h"
#include "home/home_ui_handle.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace cv {

namespace {
constexpr LogTag kLog{"IntroRacePanel"};

struct IntroSlot {
    Ref<IntroRacePanel> instance;
};

// The callback looks the intro up when it is called and holds no pointer, so a call with no intro
// in the scene does nothing.
void ConnectIntro(RaceManger& manager) {
    manager.showIntroPanel = [] {
        if (IntroRacePanel* intro = IntroRacePanel::Instance()) intro->showHandel();
    };
}
}  // namespace

IntroRacePanel* IntroRacePanel::Instance() {
    World* world = World::TryCurrent();
    return world ? world->Statics<IntroSlot>().instance.TryGet() : nullptr;
}

IntroRacePanel& IntroRacePanel::Place(Node& parent) {
    Node& window = Layouts::Instantiate(std::string(kLayout), parent);
    return window.Add<IntroRacePanel>();
}

void IntroRacePanel::OnCreated() {
    // Not the base's creation step: the close button closes the intro its own way.
    Node& node = GetNode();
    // Since Popup's creation step is skipped, the inherited canvasGroup, parent, root and btnClose
    // have to be filled in here.
    canvasGroup = node.Get<CanvasGroup>();
    if (!canvasGroup) canvasGroup = &node.Add<CanvasGroup>();
    parent = &node.Require("content");
    root = &node.Require("zoom");
    btnClose = &Find<Button>("close");
    btnClose->silent = true;
    btnClose->OnClick(this, &IntroRacePanel::HidePuplic);
    Find<Button>("join").OnClick(this, &IntroRacePanel::ShowRace);
    contentTxt = &Find<Text>("intro-text");
    Node& clockNode = node.Require("intro-clock");
    clockTut = &clockNode.Add<ClockUI>();
    clockTut->timeRemain = Ref<Text>(&clockNode.Find<Text>("intro-clock-text"));
    Node& pilot = node.Require("pilot");
    // A rig that fails to load costs the window its pilot and nothing else: ske stays null and
    // showHandel checks for that.
    try {
        ske = &pilot.Add<Rig>(RigLibrary::Of(GetWorld()).Get("events/race/pilot"));
        pilot.Add<RigGraphic>();
    } catch (const std::exception& e) {
        kLog.Error("the intro has no pilot: {}", e.what());
        ske = nullptr;
    }
    GetWorld().Statics<IntroSlot>().instance = Ref<IntroRacePanel>(this);
    if (RaceManger* manager = RaceManger::instace()) ConnectIntro(*manager);
}

void IntroRacePanel::OnStarted() {
    // Hooks up again on start, which covers a manager that did not exist yet at creation. Doing it
    // twice just replaces the callback.
    if (RaceManger* manager = RaceManger::instace()) ConnectIntro(*manager);
}

void IntroRacePanel::OnDestroyed() {
    auto& slot = GetWorld().Statics<IntroSlot>();
    // The slot holds the intro created last. An older one that goes away must leave the slot and
    // the manager's callback to its successor.
    if (slot.instance.TryGet() == this) {
        slot.instance.Reset();
        if (RaceManger* manager = RaceManger::instace()) manager->showIntroPanel = nullptr;
    }
    Popup::OnDestroyed();
}

void IntroRacePanel::showHandel() {
    RaceManger* manager = RaceManger::instace();
    if (!manager) {
        kLog.Warn("the race intro has no race");
        return;
    }
    // Comes before the close time and the level target are read below, so the window shows the
    // state this call leaves.
    manager->OpenNewEvent();
    if (ske) {
        try {
            // "popup" plays once and "idle" is queued behind it on the same track, looping from
            // then on. An animation missing from the rig is logged and the window still opens.
            ske->SetAnimation(0, "popup", false);
            ske->AddAnimation(0, "idle", true);
        } catch (const std::exception& e) {
            kLog.Error("{}", e.what());
        }
    }
    RaceSound(SoundSfx::OpenPopup);
    clockTut->SetUp(manager->GetTimeCloseRace());
    PlayShowAnimation([this] { Show(); });
    contentTxt->Set(
        fmt::format("<color=#F8D64C>Zez avez</color> has started! Be the first to beat "
                    "<color=#F8D64C>{} levels </color>to win amazing rewards!",
                    manager->GetLevelTargetRace()));
}

void IntroRacePanel::ShowRace() {
    // RaceOnline has already told the player why, so there is nothing more to say here.
    if (!RaceOnline()) return;
    RaceVibrate();
    RaceManger* manager = RaceManger::instace();
    if (!manager) return;
    // The race has to exist before its window opens on it.
    manager->CreatNewEvent(nullptr);
    RacePanel* panel = RacePanel::instances();
    if (panel) panel->ShowPuplic();
    Device::LogEvent("Sky_Race_Join");
    Preferences& prefs = Device::Prefs();
    // A missing key reads as 0, so the tutorial comes with the first join on this device; the
    // stored 1 skips it on later joins.
    if (prefs.GetInt(RacePanel::kTutorialKey, 0) != 1) {
        prefs.SetInt(RacePanel::kTutorialKey, 1);
        if (panel) panel->ShowTutDelay();
    }
    isCanClosePopUp = true;
    HidePuplic();
}

// The close button is wired straight to this method, so Popup's own close handling has to be
// called from here.
void IntroRacePanel::HidePuplic() {
    if (HomeUIHandle* home = HomeUIHandle::Instance()) home->SetHomeState(HomeState::Home);
    PlayHideAnimation([this] { Hide(); });
    Popup::OnClickClose();
}

}  // namespace cv
