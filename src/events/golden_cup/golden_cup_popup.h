#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/routine.h"
#include "events/golden_cup/golden_cup_manager.h"
#include "events/ui/event_popup.h"
#include "events/ui/event_winner.h"

namespace cv {

class BoxContainGIft;
class ChestRewardPart;
class GiftItem;
class GoldenCupPlayerUI;
class Image;
class Rig;
class ScrollView;
class Text;
struct SpriteFrame;

// The Zarezo Rov window: one window with a panel per part, opened by "ShowGoldenCupPopup" with the
// part. Start invites the player to join, Main shows the cup board of the running session with a prize
// box beside each prized rank, Result the final board after the close, and Reward the winner's chest.
// Help opens over the others. Everything it shows comes from the manager; it keeps nothing.
//
// It stands, hidden, on the home screen (an event slot), and hears its key while it is active there.
class GoldenCupPopup : public EventPopup {
public:
    static constexpr std::string_view kLayout = "events/golden_cup/popup";
    static constexpr std::string_view kHostRig = "golden_cup/host";
    static constexpr std::string_view kHelpRig = "golden_cup/help";
    // A prized rank's gift on its row.
    static constexpr std::string_view kRowGiftLayout = "events/golden_cup/row_gift";
    // How many rows the board shows: the most players a window can have.
    static constexpr int kRowViews = 50;

    Text* timeStartCountText = nullptr;
    Rig* popup_Ske = nullptr;
    ScrollView* scroll = nullptr;
    GoldenCupPlayerUI* myPlayer = nullptr;
    std::vector<GoldenCupPlayerUI*> players;
    std::vector<BoxContainGIft*> gifts;
    // The gift of each prized row, the holder of its box in `gifts`.
    std::vector<Node*> giftViews;
    Image* myGiftImg = nullptr;
    BoxContainGIft* myGift = nullptr;
    Text* timeStartCountLBText = nullptr;
    Node* btnContinue = nullptr;
    Node* mainBack = nullptr;
    Node* mainHelp = nullptr;
    Node* resultInfo = nullptr;
    Text* btnContinueText = nullptr;
    Text* resultRank = nullptr;
    std::vector<GiftItem*> giftBoxRes;
    BoxContainGIft* giftBox2 = nullptr;
    Node* scrollTransform = nullptr;
    Image* giftImg = nullptr;
    std::vector<std::string> giftSprite;  // sprite names, ranks 1 to 3
    EventWinner winner;
    // The chest, its gift box, the hints and the closes of the Reward panel.
    ChestRewardPart* chestReward = nullptr;

    // The window standing now, if any.
    static GoldenCupPopup* Instance();

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

    // The key's handler.
    void Open(GoldenCupPart part) { ShowPart(static_cast<int>(part)); }

    void OnShowStart();
    void OnClickStart();
    void OnClickClaim();
    void OnShowMain();
    void SetGiftBox(int playerRank);
    void OnShowResult();
    void OnClickContinue();
    void OnShowReward();
    // Only in the test build: ten more cups, and the board again.
    void Increase10();

    // The bottom of the list: above the own row on the board, above the result's button after the close.
    static constexpr float kBoardBottom = 200;
    static constexpr float kResultBottom = 550;
    // Moves the bottom edge of a vertically stretched node, keeping its top edge.
    static void SetBottomOffset(Node& node, float bottom);

protected:
    void SetUpPart(int part) override;

private:
    GoldenCupManager* Manager() const;
    void JoinThenShowMain();
    static Routine StartCountDown(Ref<GoldenCupPopup> self);
    static Routine BoardCountDown(Ref<GoldenCupPopup> self);

    // The result's chest picture as the layout gives it, for the ranks without a chest of their own.
    const SpriteFrame* giftImgDefault_ = nullptr;
    // The test build's +10, on the running board only.
    Node* increase10_ = nullptr;
};

}  // namespace cv
