#pragma once
#include <string_view>
#include <vector>

#include "core/bus/message_system.h"
#include "core/scene/scene_name.h"
#include "core/windows/placement.h"
#include "engine/anim/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace cv {

class HomeUIHandle;
class Node;
class WindowsManager;

// Chooses what opens over the home screen each time it is entered: on a visit from a level, the
// remove-ads offer once per install, then the starter pack once, the wheel when a spin is ready, or
// every few visits one offer of a rotating list; on a fresh start, the daily gift or the next offer of
// a focus list. It lives for the whole run in the main scene and keeps its counters in memory, apart
// from three preferences.
class ShowPopUpHandle : public Component {
public:
    using Offer = void (ShowPopUpHandle::*)();

    static constexpr std::string_view kRemoteKey = "Show_Popup_Home";
    static constexpr std::string_view kRemoteDefault = "5,3,0";
    static constexpr std::string_view kTimeSessionPlay = "TimeSessionPlay";
    static constexpr std::string_view kFirstTimeShowHome = "FirstTimeShowHome";
    static constexpr std::string_view kSecondTimeShowHome = "SecondTimeShowHome";

    int levelCurrent = 0;
    int levelShowRemoveAd = 5;
    int levelIntervalShowIAP = 3;
    // The remote text's third number, read and kept.
    int thirdNumber = 0;
    SceneName currentScene = SceneName::None;
    bool switchFromGameplayToHome = false;
    int preShow = 0;
    int countShow = 0;
    int lastShowRemove = -1;
    int currentIapPopup = -1;
    std::vector<Offer> focusIAP;
    // The window catalogue, asked whether an offer's window is built before the chain waits on it.
    Ref<WindowsManager> windows;

    static ShowPopUpHandle* Instance();
    // Makes the handler's object under the main scene's root.
    static ShowPopUpHandle& Build(Node& root);

    // The number of app starts, counted at each start.
    static int TimeSession();

    void LoadRemote();
    void OnChangeScene(SceneName name);

    void ShowCheerPopup();
    void FirstTimeShowHome();
    void ShowRemoveAd();
    bool SecondTimeShowHome();
    void ShowStarter();
    void ShowWithPiority();
    void ShowIAPPackFromList();
    void ShowPackFocus();
    void SetFocusList();

    void ShowMaster();
    void ShowSpecialOffer();
    void ShowFlashSale();
    void ShowSpin();
    void ShowDailyGift();

    bool FinishProgressSpin() const;
    bool AllowShowStarterPack() const;
    bool HasDailyReward() const;
    bool AllowShowIAP() const { return countShow - preShow >= levelIntervalShowIAP; }

    void OnCreated() override;
    void OnDestroyed() override;

private:
    static Routine ShowPopUpHome(Ref<ShowPopUpHandle> self, bool isFromGameplayScene);
    static Routine ShowPopUpBackHome(Ref<ShowPopUpHandle> self);
    static Routine DoShowFocusPopUp(Ref<ShowPopUpHandle> self);
    static Routine OpenOfferWhenClear(Ref<ShowPopUpHandle> self, Placement placement, Action show);
    // The home controller of this visit's chain, or none.
    static HomeUIHandle* Home();
    // The chain goes on to the event intro.
    static void SetEventViewPopup();
    // Asks for the window and then sends its show message. A window the game does not have yet would
    // never close, so then the chain hands over to the event intro at once (unless `handOver` is off,
    // for an offer the chain does not wait on).
    void OpenOffer(Placement placement, Action show, bool handOver = true);
};

}  // namespace cv
