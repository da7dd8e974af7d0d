#pragma once
#include <vector>

#include "core/windows/popup.h"

namespace cv {

class Button;
class Node;
class PackSlot;

// The remove-ads window: the ad-removal packs, with the artwork scaling in late and the close button
// usable only once it has.
class RemoveAdsPopup : public Popup {
public:
    float delay = 1.25f;
    std::vector<PackSlot*> shopPacks;
    // The button that becomes usable late: the window's close button.
    Button* close = nullptr;
    // The artwork that scales in ("tab").
    Node* btnTab = nullptr;

    void Show() override;
    void Hide() override;
    void OnClickClose() override;

    void OnCreated() override;
    void OnActivated() override;
    void OnStarted() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

private:
    bool hiding_ = false;
};

}  // namespace cv
