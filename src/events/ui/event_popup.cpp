/*
 * Runs an event window made of several panels, of which ShowPart picks one and hands it to the
 * event's SetUpPart. Help is the exception: it opens over the current panel and brings its own
 * animation, sounds and delayed close button. Routines tied to a part are kept in `partRoutines_`,
 * stopped when another part is shown and again once the hide animation has ended.
 */
#include "events/ui/event_popup.h"

#include <exception>

#include "core/sound/audio_manager.h"
#include "engine/anim/rig.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "events/ui/event_rig.h"
#include "platform/log.h"

namespace cv {

namespace {
constexpr LogTag kLog{"Events"};

}  // namespace

void EventPopup::OnCreated() {
    Popup::OnCreated();
    Node& node = GetNode();
    if (!bg) bg = node.FindById("bg");
    if (!helpAnim) helpAnim = AttachEventRig(node.FindById("help-anim"), kHelpRig);
    if (!closeHelp) closeHelp = node.FindById("close-help");
    if (closeHelp)
        if (Button* button = closeHelp->Get<Button>()) button->OnClick(this, &EventPopup::OnCloseHelp);
    if (Node* open = node.FindById("btn-help"))
        if (Button* button = open->Get<Button>()) {
            // OnClickHelp plays the click itself, so the button's own would double it.
            button->silent = true;
            button->OnClick(this, &EventPopup::OnClickHelp);
        }
}

void EventPopup::BindParts(std::initializer_list<std::pair<int, std::string_view>> ids) {
    // Giving the same part value twice keeps the later panel.
    for (const auto& [part, id] : ids) parts[part] = &GetNode().Require(std::string(id));
}

void EventPopup::ShowPart(int part) {
    // Done before the switch, so the old part's routines can't go on working on a panel that is
    // about to hide.
    StopPartRoutines();
    PlaySfx(SoundSfx::OpenPopup);
    if (bg) bg->SetActive(true);
    // Help leaves `currentPart` and the other panels alone, so closing it uncovers the part
    // beneath.
    if (part == helpPart) {
        OnShowHelp();
    } else {
        // With parts 0, 1 and 2 and a request for 1, panel 1 turns on and the others off, the help
        // panel included. SetUpPart then finds its panel already active.
        for (auto& [value, panel] : parts)
            if (panel) panel->SetActive(value == part);
        currentPart = part;
        SetUpPart(part);
    }
    Show();
}

void EventPopup::Show() {
    PlayShowAnimation({});
    Popup::Show();
}

void EventPopup::OnClickClose() {
    Popup::OnClickClose();
    // Hiding waits for the animation's end, and the part's routines keep running until then.
    PlayHideAnimation([this] {
        StopPartRoutines();
        Hide();
    });
}

void EventPopup::OnShowHelp() {
    // The help page is a picture story: a fault in it must not keep the window from opening.
    try {
        if (auto it = parts.find(helpPart); it != parts.end() && it->second) it->second->SetActive(true);
        if (closeHelp) {
            KillTweens(*closeHelp);
            // Shrunk to nothing until the animation completes, when the listener below springs it
            // back.
            closeHelp->scale = {0, 0};
        }
        if (!helpAnim) {
            // No animation means no completion signal, so the close is shown at once.
            if (closeHelp) closeHelp->scale = {1, 1};
            return;
        }
        // Help may be reopened before its last animation ended; old listeners go first, so the
        // sounds and the spring aren't set off twice.
        helpAnim->onStart.Disconnect(*this);
        helpAnim->onComplete.Disconnect(*this);
        helpAnim->onStart.Connect(*this, [this](int, std::string_view) {
            helpAnim->onStart.Disconnect(*this);
            StartPartRoutine(HelpSounds(helpSounds));
        });
        helpAnim->onComplete.Connect(*this, [this](int, std::string_view) {
            helpAnim->onComplete.Disconnect(*this);
            if (closeHelp) DoScale(*closeHelp, 1.f, 0.3f).SetEase(Ease::OutBack);
        });
        // Comes after the listeners are connected, so that its start signal can't be missed.
        helpAnim->SetAnimation(0, "show", false);
    } catch (const std::exception& e) {
        kLog.Warn("the help page could not be shown: {}", e.what());
        // Without its animation the page must still be closable.
        if (closeHelp) closeHelp->scale = {1, 1};
    }
}

// With 3 times, the sound plays at 0, 0.8 and 1.6 s; a count of zero or less plays nothing.
Routine EventPopup::HelpSounds(int times) {
    for (int i = 0; i < times; ++i) {
        PlaySfx(SoundSfx::Protome);
        co_await Seconds(0.8f);
    }
}

void EventPopup::OnClickHelp() {
    PlaySfx(SoundSfx::Click);
    OnShowHelp();
}

void EventPopup::OnCloseHelp() {
    if (helpCloseClicks) PlaySfx(SoundSfx::Click);
    if (auto it = parts.find(helpPart); it != parts.end() && it->second) it->second->SetActive(false);
}

void EventPopup::StartPartRoutine(Routine routine) {
    partRoutines_.push_back(Start(std::move(routine)));
}

void EventPopup::StopPartRoutines() {
    // Handles of routines that have already finished are still in the list, as it is emptied only
    // here.
    for (RoutineHandle& handle : partRoutines_) handle.Stop();
    partRoutines_.clear();
}

}  // namespace cv
