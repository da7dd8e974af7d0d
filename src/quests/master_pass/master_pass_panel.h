#pragma once
#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "core/util/reward_kinds.h"
#include "core/windows/popup.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"
#include "quests/master_pass/massster_pass_data_user.h"

namespace cv {

class AnimNuvi;
class ClockUI;
class IconGift;
class Image;
class ScrollView;
class Text;
class TutMasterPassPanel;
struct SpriteFrame;

// The reward icons of one gift-box layout of a cell (for one, two or three rewards).
class GiftBox : public Component {
public:
    std::vector<IconGift*> iconGifts;

    void OnCreated() override;
    void SetUp(const RewardGiftData& rewards);

private:
    void Bind();
    bool bound_ = false;
    std::vector<Vec2> boxSizes_;
};

// One reward cell of a tier: free or premium.
class ItemMasterInfor : public Component {
public:
    Node* check = nullptr;
    Node* iconLock = nullptr;
    Node* claim = nullptr;
    std::vector<GiftBox*> giftBoxs;
    RewardGiftData bundle;
    TypeMasterPass row = TypeMasterPass::Free;
    int idGift = 0;
    int indexBox = 0;
    bool isFreeGift = false;

    void OnCreated() override;
    void SetUp(bool unlocked, bool claimable, bool claimed, const RewardGiftData& gift, int tier, TypeMasterPass type);
    void ClaimGift();
    // The claim with the free row's analytics name whatever the row, and `act` once the bundle is paid.
    void ClaimGiftAct(const std::function<void()>& act);
    // A tap on the cell: the tooltip for a locked reward, the offer for a locked premium one.
    void OnTap();

private:
    void Bind();
    // The icons fly off and the cell shows its tick.
    void ShowClaimed();
    bool bound_ = false;
};

// One tier line: its medal and number, its bar, and its two cells.
class LineMasterInfor : public Component {
public:
    Image* progress = nullptr;
    ItemMasterInfor* free = nullptr;
    ItemMasterInfor* vip = nullptr;
    std::array<const SpriteFrame*, 2> spritesMedal{};
    Image* medal = nullptr;
    Text* levelTxt = nullptr;
    Node* parent = nullptr;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void SetUp(int i, bool unlocked, bool enough, float value, float target);

private:
    void Bind();
    bool bound_ = false;
    Routine PopIn(Ref<LineMasterInfor> self);
};

// The season pass window over Home: the tiers as lines, the tier being filled, the season's clock, the
// premium pass's buy button, a tooltip for locked rewards and the first-time tutorial.
class MasterPassPanel : public Popup {
public:
    static constexpr std::string_view kLayout = "quests/master_pass/panel";
    static constexpr std::string_view kLineLayout = "quests/master_pass/line";
    // The height of one tier line: the list scrolls to a tier by its index times this.
    static constexpr float kLineHeight = 317;
    static constexpr float kTutorialDepth = 9352.03f;

    static MasterPassPanel* instance();

    Node* content = nullptr;
    ScrollView* scr = nullptr;
    std::vector<LineMasterInfor*> lineMasterInfors;
    ClockUI* clock = nullptr;
    Node* btnActivate = nullptr;
    AnimNuvi* animAtivate = nullptr;
    TutMasterPassPanel* tut = nullptr;
    Image* progressFill = nullptr;
    Text* progressValue = nullptr;
    Text* progressLevel = nullptr;
    Node* recMain = nullptr;
    float sPosMain = 0;
    float fPosMain = 0;
    Node* mask = nullptr;
    int state = -1;
    bool isPosNormal = false;
    Node* toolTip = nullptr;
    ItemMasterInfor* toolTipCell = nullptr;
    bool isShowingTooltip = false;
    bool isShowingTut = false;
    int idTut = -1;
    int idFirstCanClaim = -1;

    void OnCreated() override;
    void OnDestroyed() override;
    void OnActivated() override;
    void OnDeactivated() override;

    void ShowPup() { Show(); }
    void Show() override;
    void SetUp();
    void HideUp();
    void ShowIap();
    void ShowTut();
    LineMasterInfor& GetPoolLine();
    void SetIdPointTo(int tier);
    // The test build's button: 50 woods, and the tiers laid out again.
    void INCCard();
    void ShowToolTip(ItemMasterInfor& cell);
    void HideAllToolTip();
    void OnClickClose() override;

private:
    void SetTutStep(int step);
    void TurnOffIAPBtn();
    void FirstTouch();
    void MoveMain(float top, int newState);
    void SetMainTop(float top);
    Node* scrollNode_ = nullptr;
    float scrollBaseY_ = 0;
    float scrollBaseH_ = 0;
    float mainTop_ = 0;
    float contentY() const;
    void SetContentY(float y);
    Routine AfterShow(Ref<MasterPassPanel> self, bool tutorial);
    Routine TutFirt(Ref<MasterPassPanel> self);
    // Sets up the next tiers' lines, making at most `newLines` lines that the pool lacks.
    void SetUpLines(int newLines);
    Routine SetUpRestOfLines(Ref<MasterPassPanel> self);
    int linesSetUp_ = 0;
    bool makingLines_ = false;
};

}  // namespace cv
