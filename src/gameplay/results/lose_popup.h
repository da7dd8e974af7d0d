#pragma once
#include "core/windows/popup.h"
#include "gameplay/results/lost_items_view.h"
#include "gameplay/results/offer_popup.h"

namespace cv {

class Button;
class Image;
class Node;
class Text;
struct SpriteFrame;

// The window of a time-out, "Out of time": more time for a ticket or a video; its first close slides to
// the second tab, "Lose Items", which lists what the loss costs, and its second close takes the life and
// opens the result of a loss. Its leave form, opened from the in-level settings while unlimited lives
// run, starts on the second tab and goes home.
class LosePopup : public Popup, public IOfferPopup {
public:
    Text* priceText = nullptr;
    Text* timePlus = nullptr;
    Button* btnTicket = nullptr;
    Button* btnAds = nullptr;
    Node* normalContent = nullptr;
    Node* treasureContent = nullptr;
    LostItemsView lostItems;
    Image* panelBG = nullptr;
    const SpriteFrame* normalPanel = nullptr;
    const SpriteFrame* treasurePanel = nullptr;
    Text* panelTittle = nullptr;
    Node* tohomeBtn1 = nullptr;
    Node* tohomeBtn2 = nullptr;
    Node* groupBtn = nullptr;
    Node* closeBtn2 = nullptr;
    int A = 300;
    int B = 60;
    int C = 120;
    bool toHome = false;
    bool turnOffFirstTab = false;
    // The window has settled the loss (a continue, or the second close): it takes no second decision.
    bool isDone = false;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void Show() override;
    void Hide() override;
    void OnClickClose() override;

    void OnClickAds() override;
    void OnClickTicket() override;
    void OnReward() override;

    void ShowToHome();
    void ShowItemLose(bool animate);
    void CheckShowAds();
    void LoadRemote();
    // Leaves the level from the leave form.
    void OnClose() { OnClickClose(); }
    // Stays in the level: the window goes and nothing else happens.
    void OnClosePanelOnly();

private:
    void ShowAnimated();
    void Continue(int seconds);
};

}  // namespace cv
