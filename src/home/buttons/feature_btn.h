#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace cv {

class Image;
class Node;
class Text;

// How the home screen shows feature buttons below their unlock level (first number of the remote
// "Home_LockIcon"): hidden, grey with the unlock level, or grey except event buttons, which hide.
enum class HomeIconLockType { Hide = 0, ShowInGrayScale = 1, ShowExcludeEventIcon = 2 };

// The base of every home feature and event button: whether it is hidden, grey with its unlock level or
// open is decided once, when the home screen makes it, from the player's level and "Home_LockIcon";
// the same locked-tap notice and internet check serve every button.
class FeatureBtn : public Component {
public:
    int levelUnlock = 0;
    bool isUnlockLevel = false;
    bool isEventBtn = false;
    // From this level locked buttons show in grey (second number of "Home_LockIcon").
    int levelShowPhase2 = 25;
    HomeIconLockType homeIconLockType = HomeIconLockType::Hide;
    Text* levelUnlockTxt = nullptr;
    // The icons that turn grey while locked; the first one wiggles when the column wakes it.
    std::vector<Image*> icoImg;
    Node* lockElement = nullptr;
    Node* unlockElement = nullptr;

    static constexpr std::string_view kLockIconKey = "Home_LockIcon";

    void OnCreated() override;
    // Sets levelUnlock.
    virtual void LoadRemote() = 0;
    virtual void DisplayLevelUnlock();

    void LoadConfig();
    void LoadHomeLockIconRemote();
    void HandleConfig();
    void DisplayUnlockFeature();
    void DisplayLockFeature();
    // 0.1 draws the icons in colour, 0.75 in grey.
    void SetPhaseProperty(float phaseValue);
    // True when still locked, after floating "Reach level N to unlock NAME".
    bool IsLock(const std::string& name);
    // True when the device is online; otherwise the message window says so.
    bool IsConnectInternet();
    // The first number of a remote text such as "Daily_Gift" ("0,0"); 0 when it is not a number.
    static int FirstRemoteNumber(std::string_view key, std::string_view fallback);
};

}  // namespace cv
