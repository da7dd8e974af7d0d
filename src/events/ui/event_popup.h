#pragma once
#include <initializer_list>
#include <map>
#include <string_view>
#include <utility>

#include "core/windows/popup.h"
#include "engine/anim/routine.h"

namespace cv {

class Node;
class Rig;

// The window of a live event: one window, several panels ("parts"), and the part asked for decides
// what shows. The event names its parts (a dictionary from the part value to a panel of the layout) and
// gives each its set-up; the help page, the show animation and closing are shared.
//
// Layout ids: those of `Popup`, "bg" (the dimmed background, optional), the part panels the event binds,
// and for the help page "help-anim" (a node that plays the help rig), "close-help" (its close button)
// and "btn-help" (a button that opens it; optional).
class EventPopup : public Popup {
public:
    Node* bg = nullptr;
    std::map<int, Node*> parts;
    // The part value of the help page, which opens over the others; -1 when the event has none.
    int helpPart = -1;
    Rig* helpAnim = nullptr;
    Node* closeHelp = nullptr;
    // The part shown last (the help page aside).
    int currentPart = -1;
    // How many times the help page's story plays its sound, 0.8 s apart.
    int helpSounds = 3;
    // Whether closing the help page clicks (the progress events' help does; the competitions' closes
    // silently).
    bool helpCloseClicks = false;

    static constexpr std::string_view kHelpRig = "event_help";

    void OnCreated() override;

    // Finds the part panels by id; a missing id names the layout line.
    void BindParts(std::initializer_list<std::pair<int, std::string_view>> ids);

    // Opens the window on a part: every panel but the asked one hides (the help page leaves them as
    // they are), the part's set-up runs, and the window plays its show animation.
    void ShowPart(int part);
    void Show() override;
    void OnClickClose() override;
    void OnClose() { OnClickClose(); }

    void OnShowHelp();
    void OnClickHelp();
    void OnCloseHelp();

    // Starts a routine that belongs to the part now shown: the next ShowPart stops it.
    void StartPartRoutine(Routine routine);
    void StopPartRoutines();

protected:
    virtual void SetUpPart(int part) = 0;

private:
    static Routine HelpSounds(int times);
    std::vector<RoutineHandle> partRoutines_;
};

}  // namespace cv
