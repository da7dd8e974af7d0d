/*
 * Draws the season pass window and runs its scrolling, tooltip and first-time tutorial. Show
 * resets the window and calls SetUp, which takes lines from a pool and passes each the tier state
 * worked out from the manager's table and the player's record; a line passes that on to its free
 * and premium cells. A claim runs the other way, from the cell to MasterPassManager, and the cell
 * redraws itself only when the manager accepts it. Scrolling folds or unfolds the header through
 * FirstTouch, while isShowingTut holds back closing, the offer and the folding until the tutorial
 * ends. Routines and tween callbacks hold a Ref and look the object up again after each wait,
 * because it may be gone by then.
 */
#include "quests/master_pass/master_pass_panel.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/prefs/device.h"
#include "core/sound/audio_manager.h"
#include "core/sound/vibrator.h"
#include "core/tutorial/tutorial_panel.h"
#include "core/widgets/countdown_labels.h"
#include "core/widgets/reward_icons.h"
#include "core/widgets/ui_animations.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "home/home_state.h"
#include "home/home_ui_handle.h"
#include "platform/log.h"
#include "quests/master_pass/master_pass_data.h"
#include "quests/master_pass/master_pass_iap_panel.h"
#include "quests/master_pass/master_pass_manager.h"
#include "services/root/master_control.h"

namespace cv {

namespace {

constexpr LogTag kLog{"MasterPassPanel"};
// Lines from the eighth on appear at full size at once; the first seven pop in one after another.
constexpr int kPoppingLines = 7;
constexpr float kHeaderSeconds = 0.2f;
// How far the tooltip's pointer stands out of its box.
constexpr float kTipPointerOut = 26;

// Held as statics of the World, so each world has its own current panel.
struct PanelStatics {
    Ref<MasterPassPanel> instance;
};

void ShowFill(Image* fill, Text* value, Text* level, const PassProgress& progress) {
    if (level) level->Set(std::to_string(progress.number));
    if (value) value->Set(std::to_string(progress.real) + "/" + std::to_string(progress.target));
    if (fill) {
        // A tween still running on the bar would overwrite the amount set on the next line.
        KillTweens(*fill);
        fill->fillAmount = progress.fill;
    }
}

}  // namespace

// ---- GiftBox

void GiftBox::OnCreated() {
    Bind();
}

// Lines are made under the hidden window and filled before they wake, so each finds its parts on
// first use.
void GiftBox::Bind() {
    if (bound_) return;
    bound_ = true;
    Node& node = GetNode();
    // Ids run from gift-0 without gaps: the first missing number ends the search, so an icon after
    // a gap would not be found.
    for (int i = 0;; ++i) {
        Node* gift = node.FindById("gift-" + std::to_string(i));
        if (!gift) break;
        auto& icon = gift->Add<IconGift>();
        icon.icon = Ref<Image>(&gift->Find<Image>("icon"));
        if (Node* pop = gift->FindById("pop")) icon.icon2 = Ref<Image>(pop->Get<Image>());
        icon.quantity = Ref<Text>(&gift->Find<Text>("quantity"));
        iconGifts.push_back(&icon);
        // The layout's size is kept here, before SetUp first resizes the icon. boxSizes_ and
        // iconGifts share their indexes, so both must grow together.
        boxSizes_.push_back(icon.icon->GetNode().size);
    }
}

// Rewards and icons are paired by index up to the shorter of the two lists; rewards past the last
// icon are not drawn.
void GiftBox::SetUp(const RewardGiftData& rewards) {
    Bind();
    for (size_t i = 0; i < rewards.reward.size() && i < iconGifts.size(); ++i) {
        iconGifts[i]->SetUP(rewards.reward[i]);
        // The icons come at their own size: each is fitted into the place its layout gives it.
        Node& node = iconGifts[i]->icon->GetNode();
        Vec2 box = boxSizes_[i];
        if (node.size.x > 0 && node.size.y > 0) {
            // The smaller ratio keeps the icon's proportions and fits both sides. A 200 by 100
            // icon in an 80 by 80 place gets min(0.4, 0.8) = 0.4 and becomes 80 by 40.
            float fit = std::min(box.x / node.size.x, box.y / node.size.y);
            node.size = {node.size.x * fit, node.size.y * fit};
        } else {
            // An icon without a size would divide by zero above, so it takes the whole place.
            node.size = box;
        }
    }
}

// ---- ItemMasterInfor

void ItemMasterInfor::OnCreated() {
    Bind();
}

// Lines are made under the hidden window and filled before they wake, so each finds its parts on
// first use.
void ItemMasterInfor::Bind() {
    if (bound_) return;
    bound_ = true;
    Node& node = GetNode();
    check = &node.Require("check");
    iconLock = &node.Require("lock");
    claim = &node.Require("claim");
    // Boxes are numbered from 1 and stored from 0, so the box laid out for n rewards is giftBoxs[n
    // - 1]. SetUp counts on this order.
    for (int i = 1;; ++i) {
        Node* box = node.FindById("box-" + std::to_string(i));
        if (!box) break;
        giftBoxs.push_back(&box->Add<GiftBox>());
    }
    claim->Get<Button>()->OnClick(this, &ItemMasterInfor::ClaimGift);
    if (Button* button = node.Get<Button>()) {
        button->OnClick(this, &ItemMasterInfor::OnTap);
        // A short buzz as the finger lands, as on the other reward cells.
        button->onDown.Connect(*this, [] { Vibrator::Vibrate(25); });
    }
}

// The cell keeps its bundle, row and tier here, and ClaimGift, ShowClaimed and OnTap work from
// these copies. It can be called again on a reused line, so it sets every part's visibility rather
// than relying on the last state.
void ItemMasterInfor::SetUp(bool unlocked, bool claimable, bool claimed, const RewardGiftData& gift, int tier,
                            TypeMasterPass type) {
    Bind();
    bundle = gift;
    row = type;
    idGift = tier;
    isFreeGift = type == TypeMasterPass::Free;
    claim->SetActive(claimable);
    // The lock goes only when the tier is unlocked and its reward is claimable or already taken; a
    // tier that is unlocked but not yet filled still shows it.
    iconLock->SetActive(!(unlocked && (claimable || claimed)));
    for (GiftBox* box : giftBoxs) box->GetNode().SetActive(false);
    if (!giftBoxs.empty() && gift.TotalGift() > 0) {
        // Two rewards give index 1, the box "box-2". With three boxes, five rewards are clamped to
        // index 2 and the warning below is logged. An empty bundle skips this block and shows no
        // box.
        indexBox = std::clamp(gift.TotalGift() - 1, 0, static_cast<int>(giftBoxs.size()) - 1);
        if (gift.TotalGift() > static_cast<int>(giftBoxs.size()))
            kLog.Warn("tier {} holds {} rewards; its cell shows {}", tier, gift.TotalGift(), giftBoxs.size());
        giftBoxs[static_cast<size_t>(indexBox)]->GetNode().SetActive(true);
        giftBoxs[static_cast<size_t>(indexBox)]->SetUp(gift);
    }
    // Claimed wins over the other two flags: neither the claim button nor the lock may show beside
    // the tick.
    if (claimed) {
        claim->SetActive(false);
        iconLock->SetActive(false);
    }
    check->SetActive(claimed);
}

void ItemMasterInfor::ClaimGift() {
    MasterPassManager* manager = MasterPassManager::instance();
    // The manager decides whether the claim counts. When it refuses, the cell stays as it was and
    // no reward animation plays.
    if (!manager || !manager->ClaimGift(idGift, row, isFreeGift)) return;
    ShowClaimed();
}

void ItemMasterInfor::ClaimGiftAct(const std::function<void()>& act) {
    MasterPassManager* manager = MasterPassManager::instance();
    if (!manager || !manager->ClaimGift(idGift, row, true, act)) return;
    ShowClaimed();
}

// The icons start their animation before SetUp runs, because SetUp hides the boxes and fills the
// chosen one again. Only icons visible in the hierarchy are animated.
void ItemMasterInfor::ShowClaimed() {
    if (!giftBoxs.empty())
        for (IconGift* icon : giftBoxs[static_cast<size_t>(indexBox)]->iconGifts)
            if (icon->GetNode().ActiveInHierarchy()) icon->AnimReward();
    // The argument is the cell's own bundle, so the assignment inside SetUp copies it onto itself;
    // RewardGiftData must go on allowing that.
    SetUp(true, false, true, bundle, idGift, row);
    if (MasterPassPanel* panel = MasterPassPanel::instance()) panel->HideAllToolTip();
}

void ItemMasterInfor::OnTap() {
    MasterPassPanel* panel = MasterPassPanel::instance();
    if (!panel) return;
    // The two checks are independent: a tap on a locked premium cell without the pass shows the
    // tooltip and also asks for the offer. A cell with a claim button or a tick gets no tooltip.
    if (!claim->ActiveSelf() && !check->ActiveSelf()) panel->ShowToolTip(*this);
    const MasterPassManager* manager = MasterPassManager::instance();
    if (row == TypeMasterPass::MasterPass && manager && !manager->dataUser->isActiveMassterPass()) panel->ShowIap();
}

// ---- LineMasterInfor

void LineMasterInfor::OnCreated() {
    Bind();
}

// Lines are made under the hidden window and filled before they wake, so each finds its parts on
// first use.
void LineMasterInfor::Bind() {
    if (bound_) return;
    bound_ = true;
    Node& node = GetNode();
    parent = &node.Require("parent");
    progress = &node.Find<Image>("progress");
    free = &node.Require("free").Add<ItemMasterInfor>();
    vip = &node.Require("vip").Add<ItemMasterInfor>();
    medal = &node.Find<Image>("medal");
    levelTxt = &node.Find<Text>("level");
    // Index 0 is the medal of tier 0 and index 1 the one all later tiers share; SetUp picks by
    // that.
    spritesMedal = {node.Find<Image>("look-medal-first").sprite, node.Find<Image>("look-medal").sprite};
}

void LineMasterInfor::OnActivated() {
    Start(PopIn(Ref<LineMasterInfor>(this)));
}

// A line closed in the middle of its pop would keep a shrunken scale, and lines past the popping
// ones never set their scale again, so full size is restored here.
void LineMasterInfor::OnDeactivated() {
    KillTweens(*parent);
    parent->scale = {1, 1};
}

Routine LineMasterInfor::PopIn(Ref<LineMasterInfor> self) {
    // GetPoolLine wakes the line before moving it to the end of the list, so its sibling index is
    // read a frame later, once it is in place.
    co_await Frames(1);
    LineMasterInfor* line = self.TryGet();
    if (!line) co_return;
    int index = line->GetNode().SiblingIndex();
    if (index >= kPoppingLines) co_return;
    Node& root = *line->parent;
    root.scale = {0, 0};
    DoScale(root, 1.f, 0.4f).SetEase(Ease::OutBack).SetDelay(0.1f + 0.05f * static_cast<float>(index)).SetUnscaled();
}

// The index must lie within the tier table, as it is used without a check. The flags and the two
// bar values come from TierStateOf, while what has been claimed is read from the player's record
// here.
void LineMasterInfor::SetUp(int i, bool unlocked, bool enough, float value, float target) {
    Bind();
    const MasterPassManager* manager = MasterPassManager::instance();
    if (!manager) return;
    const MassterPassDataUser& data = *manager->dataUser;
    const MasterPassInforReward& tier = manager->masterPassData.masterPassInforRewards[static_cast<size_t>(i)];
    medal->sprite = spritesMedal[i == 0 ? 0 : 1];
    levelTxt->GetNode().SetActive(i != 0);
    levelTxt->Set(std::to_string(i));
    bool freeClaimed = data.HasReceived(i, TypeMasterPass::Free);
    bool freeClaimable = unlocked && enough && !freeClaimed;
    free->SetUp(unlocked, freeClaimable, freeClaimed, tier.masterPassFree, i, TypeMasterPass::Free);
    bool vipClaimed = data.HasReceived(i, TypeMasterPass::MasterPass);
    // The premium cell has the free one's conditions plus the bought pass, so a filled tier can
    // offer its free reward while the premium one stays locked.
    bool vipClaimable = !vipClaimed && unlocked && enough && data.isActiveMassterPass();
    // A premium reward shows its lock until it can be claimed or has been.
    vip->SetUp(vipClaimable, vipClaimable, vipClaimed, tier.masterPass, i, TypeMasterPass::MasterPass);
    if (freeClaimable || vipClaimable)
        if (MasterPassPanel* panel = MasterPassPanel::instance()) panel->SetIdPointTo(i);
    // A target of zero or less counts as full, which also avoids the division. 30 of 40 fills 0.75
    // of the bar.
    progress->fillAmount = target > 0 ? std::clamp(value / target, 0.f, 1.f) : 1.f;
}

// ---- MasterPassPanel

MasterPassPanel* MasterPassPanel::instance() {
    return World::Current().Statics<PanelStatics>().instance.TryGet();
}

void MasterPassPanel::OnCreated() {
    Popup::OnCreated();
    GetWorld().Statics<PanelStatics>().instance = Ref<MasterPassPanel>(this);
    Node& node = GetNode();
    content = &node.Require("rows");
    scrollNode_ = &node.Require("scroll");
    scr = scrollNode_->Get<ScrollView>();
    // SetMainTop works out the list's place from these two layout values each time, so repeated
    // folding adds no drift.
    scrollBaseY_ = scrollNode_->position.y;
    scrollBaseH_ = scrollNode_->size.y;
    Node& clockNode = node.Require("clock");
    clock = &clockNode.Add<ClockUI>();
    clock->timeRemain = Ref<Text>(&clockNode.Find<Text>("clock-text"));
    btnActivate = &node.Require("activate");
    // The zoom runs while the button shows and stops when it hides.
    animAtivate = &btnActivate->Add<AnimNuvi>();
    btnActivate->Require("activate-button").Get<Button>()->OnClick(this, &MasterPassPanel::ShowIap);
    node.Require("help").Get<Button>()->OnClick(this, &MasterPassPanel::ShowTut);
    progressFill = &node.Find<Image>("progress-fill");
    progressValue = &node.Find<Text>("progress-value");
    progressLevel = &node.Find<Text>("progress-level");
    recMain = &node.Require("main");
    // Expanded, the header stands at the top of the field; collapsed, all but its heads fold under the
    // title band, and the list takes the room.
    sPosMain = 0;
    fPosMain = 210;
    mask = &node.Require("mask");
    // The test build's button of 50 woods.
    Node& inc = node.Require("inc-card");
    const MasterControl* services = MasterControl::Instance();
    inc.SetActive(services && services->controlState == MasterControlState::Unlock);
    inc.Get<Button>()->OnClick(this, &MasterPassPanel::INCCard);
    toolTip = &node.Require("tooltip");
    tut = &node.Require("tut").Add<TutMasterPassPanel>();
    if (scr) scr->onScrolled.Connect(*this, [this] { FirstTouch(); });
    // The first-time tutorial needs the overlay; a screen that has none gets one over this window.
    if (!TutorialPanel::instace()) {
        // A failure to build the overlay must not stop the window from opening. TutFirt checks for
        // the overlay before each step and goes on without it.
        try {
            Layouts::Instantiate("tutorial/overlay", node).Add<TutorialPanel>();
        } catch (const std::exception& e) {
            kLog.Warn("the tutorial runs without its overlay: {}", e.what());
        }
    }
    parent->SetActive(false);
}

void MasterPassPanel::OnDestroyed() {
    auto& statics = GetWorld().Statics<PanelStatics>();
    // Cleared only if it still points here, so that a newer panel already registered is not lost.
    if (statics.instance.TryGet() == this) statics.instance.Reset();
    if (content) KillTweens(*content);
    if (recMain) KillTweens(*recMain);
    if (toolTip) KillTweens(*toolTip);
    Popup::OnDestroyed();
}

void MasterPassPanel::OnActivated() {
    MessageSystem::StartListening(MessageKey::MasterPass::UpdateTutStep, this, &MasterPassPanel::SetTutStep);
    MessageSystem::StartListening(MessageKey::MasterPass::BuyMasterpass, this, &MasterPassPanel::TurnOffIAPBtn);
}

// If the flag stayed set after the routine stopped, the next SetUp would start no new one and the
// remaining lines would never be made.
void MasterPassPanel::OnDeactivated() {
    // Its routines stop with it, the one making lines among them.
    makingLines_ = false;
    MessageSystem::StopListening(MessageKey::MasterPass::UpdateTutStep, this, &MasterPassPanel::SetTutStep);
    MessageSystem::StopListening(MessageKey::MasterPass::BuyMasterpass, this, &MasterPassPanel::TurnOffIAPBtn);
}

void MasterPassPanel::Show() {
    MasterPassManager* manager = MasterPassManager::instance();
    if (!manager) return;
    HideAllToolTip();
    // Must come before SetUp: SetIdPointTo keeps the first tier it is given, so an old value would
    // block the new one.
    idFirstCanClaim = -1;
    PlaySfx(SoundSfx::SpinShow);
    isPosNormal = false;
    // -1 is neither expanded (0) nor collapsed (1), so the next scroll may move the header either
    // way. The header itself is put back at once, without a tween.
    state = -1;
    SetMainTop(sPosMain);
    SetUp();
    PlayShowAnimation([this] { Popup::Show(); });
    if (MasterPassIapPanel* offer = MasterPassIapPanel::instance()) offer->Hide();
    if (tut) tut->Hide();
    clock->SetUp(manager->dataUser->SeasonEnd());
    btnActivate->SetActive(!manager->dataUser->isActiveMassterPass());
    // Read before SetDoneTut changes the answer. Marking it at the start means that a tutorial
    // broken off halfway is not started again at the next opening.
    bool tutorial = !manager->IsShowTurFirstOne();
    if (tutorial) manager->SetDoneTut();
    Start(AfterShow(Ref<MasterPassPanel>(this), tutorial));
    Device::LogEvent("Popup_BattlePass_Show");
}

Routine MasterPassPanel::AfterShow(Ref<MasterPassPanel> self, bool tutorial) {
    co_await Frames(1);
    MasterPassPanel* panel = self.TryGet();
    if (!panel) co_return;
    panel->SetContentY(0);
    if (!panel->btnActivate->ActiveSelf() && panel->animAtivate) panel->animAtivate->Stop();
    // The tutorial moves the list itself, so the scroll to the first claimable tier is left out in
    // that case.
    if (tutorial) {
        panel->Start(panel->TutFirt(self));
        co_return;
    }
    // SetUp may still be making lines over these frames, and each one can report a claimable tier;
    // idFirstCanClaim is therefore read after the wait. -1 means there is nothing to claim and the
    // list stays at the top.
    co_await Frames(2);
    if (!(panel = self.TryGet()) || panel->idFirstCanClaim == -1) co_return;
    float from = panel->contentY();
    // Tier 4 gives 4 * 317 = 1268. SetContentY stops at the foot of the list, so the last tiers
    // need no special case.
    float to = static_cast<float>(panel->idFirstCanClaim) * kLineHeight;
    TweenNumber(panel->content, from, to, 0.5f, [self](double y) {
        if (MasterPassPanel* p = self.TryGet()) p->SetContentY(static_cast<float>(y));
    }).SetDelay(0.6f);
}

// Turns the scroll view's 0 to 1 position into a distance from the top. The range is the content's
// height less the visible height; if everything fits there is nothing to scroll and the answer is
// 0.
float MasterPassPanel::contentY() const {
    if (!scr) return 0;
    float range = content->ComputedSize().y - scrollNode_->ComputedSize().y;
    return range > 0 ? scr->NormalizedPosition().y * range : 0;
}

void MasterPassPanel::SetContentY(float y) {
    if (!scr) return;
    float range = content->ComputedSize().y - scrollNode_->ComputedSize().y;
    // Leftover scrolling speed would carry the list away from the position set next.
    scr->StopMovement();
    scr->SetNormalizedPosition({0, range > 0 ? std::clamp(y / range, 0.f, 1.f) : 0.f});
}

void MasterPassPanel::SetUp() {
    MasterPassManager* manager = MasterPassManager::instance();
    if (!manager) return;
    // With every line switched off, GetPoolLine hands them out again in pool order, so
    // lineMasterInfors[i] always shows tier i. TutFirt relies on this when it takes the front line
    // as tier 0.
    for (LineMasterInfor* line : lineMasterInfors) line->GetNode().SetActive(false);
    linesSetUp_ = 0;
    // A line is some 80 nodes, and a season's 31 took 17 ms to make in one frame: those not made yet
    // are made a third at a time, so that all are there when the window first scrolls, three frames on.
    const int tiers = manager->masterPassData.Count();
    // Adding 2 rounds the third up: 31 tiers give 11, so the pool grows to 11, 22 and then 31
    // lines.
    SetUpLines((tiers + 2) / 3);
    // Closed, the window can start nothing: its next opening sets up again.
    if (linesSetUp_ < tiers && !makingLines_ && GetNode().ActiveInHierarchy()) {
        makingLines_ = true;
        // One routine is enough even if SetUp runs again meanwhile: it reads linesSetUp_ afresh
        // each frame and carries on from there.
        Start(SetUpRestOfLines(Ref<MasterPassPanel>(this)));
    }
    PassProgress progress = PassProgressOf(manager->masterPassData, *manager->dataUser);
    if (progress.completed) kLog.Info("Tran mang hoạc hêt level");
    ShowFill(progressFill, progressValue, progressLevel, progress);
}

void MasterPassPanel::SetUpLines(int newLines) {
    MasterPassManager* manager = MasterPassManager::instance();
    if (!manager) return;
    const MasterPassData& table = manager->masterPassData;
    const MassterPassDataUser& data = *manager->dataUser;
    // Only new lines use up newLines, as the count falls only once the pool is exhausted. With 11
    // lines pooled and a limit of 11, a fresh pass reuses lines for tiers 0 to 10 and makes those
    // for 11 to 21; with all 31 pooled, one call sets up everything.
    for (; linesSetUp_ < table.Count(); ++linesSetUp_) {
        // The lines set up so far are the first ones of the pool: past them a line is made.
        if (linesSetUp_ >= static_cast<int>(lineMasterInfors.size()) && newLines-- <= 0) break;
        TierState tier = TierStateOf(table, data, linesSetUp_);
        GetPoolLine().SetUp(linesSetUp_, tier.unlocked, tier.enough, tier.fillValue, tier.fillTarget);
    }
}

Routine MasterPassPanel::SetUpRestOfLines(Ref<MasterPassPanel> self) {
    for (;;) {
        co_await NextFrame();
        MasterPassPanel* panel = self.TryGet();
        MasterPassManager* manager = MasterPassManager::instance();
        if (!panel) co_return;
        if (!manager || panel->linesSetUp_ >= manager->masterPassData.Count()) break;
        panel->SetUpLines((manager->masterPassData.Count() + 2) / 3);
    }
    // Lets a later SetUp start the routine again, for example when the table has more tiers than
    // the pool has lines.
    if (MasterPassPanel* panel = self.TryGet()) panel->makingLines_ = false;
}

LineMasterInfor& MasterPassPanel::GetPoolLine() {
    for (LineMasterInfor* line : lineMasterInfors)
        if (!line->GetNode().ActiveSelf()) {
            line->GetNode().SetActive(true);
            // Each line goes to the end as it is handed out, so the order on screen follows the
            // order of the tiers.
            line->GetNode().SetAsLastSibling();
            return *line;
        }
    Node& made = Layouts::Instantiate(kLineLayout, *content);
    LineMasterInfor& line = made.Add<LineMasterInfor>();
    lineMasterInfors.push_back(&line);
    return line;
}

void MasterPassPanel::INCCard() {
    MasterPassManager* manager = MasterPassManager::instance();
    if (!manager) return;
    manager->UpdateCard(50);
    SetUp();
}

// Tiers are set up from 0 upwards, so the first one reported is the lowest that can be claimed;
// later calls change nothing until Show resets the value.
void MasterPassPanel::SetIdPointTo(int tier) {
    if (idFirstCanClaim == -1) idFirstCanClaim = tier;
}

void MasterPassPanel::HideUp() {
    if (isShowingTut) return;
    HideAllToolTip();
    PlayHideAnimation([this] { Popup::Hide(); });
    if (HomeUIHandle* home = HomeUIHandle::Instance()) home->SetHomeState(HomeState::Home);
    PlaySfx(SoundSfx::Click);
}

void MasterPassPanel::OnClickClose() {
    HideUp();
}

void MasterPassPanel::ShowIap() {
    if (isShowingTut) return;
    PlaySfx(SoundSfx::OpenPopup);
    if (MasterPassIapPanel* offer = MasterPassIapPanel::instance()) offer->ShowPublic();
}

void MasterPassPanel::ShowTut() {
    if (isShowingTut) return;
    if (tut) tut->ShowPublic();
}

// The tutorial's first wait in TutFirt ends when a message brings a step of 1 or more here.
void MasterPassPanel::SetTutStep(int step) {
    idTut = step;
}

void MasterPassPanel::TurnOffIAPBtn() {
    btnActivate->SetActive(false);
}

void MasterPassPanel::ShowToolTip(ItemMasterInfor& cell) {
    Node& tip = *toolTip;
    KillTweens(tip);
    bool same = toolTipCell == &cell;
    // A second tap on the same cell closes its tooltip; a tap on another cell moves it there.
    bool show = !same || !isShowingTooltip;
    toolTipCell = &cell;
    isShowingTooltip = show;
    if (!show) {
        DoScale(tip, 0.f, 0.1f).OnComplete([tipRef = Ref<Node>(&tip)] {
            if (Node* t = tipRef.TryGet()) t->SetActive(false);
        });
        return;
    }
    bool premiumLocked = cell.row == TypeMasterPass::MasterPass && cell.iconLock->ActiveSelf() &&
                         MasterPassManager::instance() &&
                         !MasterPassManager::instance()->dataUser->isActiveMassterPass();
    tip.Require("tip-tier").SetActive(!premiumLocked);
    tip.Require("tip-premium").SetActive(premiumLocked);
    // Under the cell, on the window's own layer, so that the list's clip does not cut it.
    // Centres are taken from the rectangles: a cell's origin sits on whichever side its anchor puts it.
    Node& at = cell.GetNode();
    tip.SetActive(true);
    tip.SetAsLastSibling();
    // Measured at full size: at scale 0 the tooltip's centre would fall on its origin and the
    // shift below would be wrong. It is shrunk again just before the pop.
    tip.scale = {1, 1};
    auto centre = [](const Node& node) { return node.WorldMatrix().Apply(node.LocalRect().Center()); };
    Vec2 cellCentre = centre(at);
    Rect cellRect = at.LocalRect();
    float cellBottom = at.WorldMatrix().Apply({cellRect.Center().x, cellRect.y + cellRect.h}).y;
    // Y grows downwards. With the cell's bottom at 900 and a tooltip 200 high, the centre is 900 +
    // 100 + 20 = 1020 and the lower edge 1120; in a window 1100 high that passes the limit of
    // 1080, so the tooltip goes above the cell.
    Vec2 wanted{cellCentre.x, cellBottom + tip.ComputedSize().y / 2 + 20};
    // A cell near the foot of the window has its tooltip above it, pointing down.
    bool above = wanted.y + tip.ComputedSize().y / 2 > GetNode().ComputedSize().y - 20;
    if (above) wanted.y = at.WorldMatrix().Apply({cellCentre.x, cellRect.y}).y - tip.ComputedSize().y / 2 - 20;
    if (Node* pointer = tip.FindById("tip-pointer")) {
        pointer->position.y = above ? tip.ComputedSize().y + kTipPointerOut : -kTipPointerOut;
        pointer->scale.y = above ? -1.f : 1.f;
    }
    // Kept inside the window, whichever column the cell stands in.
    float half = tip.ComputedSize().x / 2 + 20;
    float width = GetNode().ComputedSize().x;
    // A tooltip 400 wide in a window 1080 wide gives half = 220, so its centre stays between 220
    // and 860. The inner max keeps the upper bound from falling below the lower one in a narrow
    // window, which std::clamp does not allow.
    wanted.x = std::clamp(wanted.x, half, std::max(half, width - half));
    // Moves by the distance between the two centres, so the result does not depend on where the
    // tooltip's pivot lies.
    tip.SetWorldPosition(tip.WorldPosition() + (wanted - centre(tip)));
    tip.scale = {0, 0};
    DoScale(tip, 1.f, 0.2f).SetEase(Ease::OutBack);
}

// The last cell stays in toolTipCell, but with the flag cleared a tap on that same cell opens the
// tooltip again.
void MasterPassPanel::HideAllToolTip() {
    if (!toolTip || !isShowingTooltip) return;
    isShowingTooltip = false;
    KillTweens(*toolTip);
    DoScale(*toolTip, 0.f, 0.1f).OnComplete([tipRef = Ref<Node>(toolTip)] {
        if (Node* t = tipRef.TryGet()) t->SetActive(false);
    });
}

void MasterPassPanel::FirstTouch() {
    // The tutorial runs the list itself, and points at the header: it stays put meanwhile.
    if (!parent->ActiveSelf() || isShowingTut) return;
    HideAllToolTip();
    float y = contentY();
    // Between 0.5 and 50 nothing changes, so small movements near the top do not make the header
    // flip back and forth.
    if (y > -0.5f && y <= 0.5f) {
        if (state != 0) MoveMain(sPosMain, 0);
        isPosNormal = true;
    } else if (y > 50) {
        // Just after the list was at the top, the first event past 50 only clears isPosNormal; the
        // next one folds the header.
        if (!isPosNormal && state != 1) MoveMain(fPosMain, 1);
        isPosNormal = false;
    }
}

void MasterPassPanel::SetMainTop(float top) {
    mainTop_ = top;
    recMain->position.y = -top;
    // The list's upper edge follows the header's lower one.
    scrollNode_->size.y = scrollBaseH_ + top;
    // Keeps the list's lower edge still while the upper one follows the header. With a pivot of
    // 0.5 and top at 210, the list grows by 210 and its centre rises by 105, so the upper edge
    // rises by 210 and the lower one does not move.
    scrollNode_->position.y = scrollBaseY_ - top * (1 - scrollNode_->pivot.y);
}

void MasterPassPanel::MoveMain(float top, int newState) {
    state = newState;
    KillTweens(*recMain);
    mask->SetActive(true);
    // The list changes height at each step of the tween, so scrolling and touches are held until
    // the header has arrived.
    if (scr) scr->vertical = false;
    Ref<MasterPassPanel> self(this);
    // Starts from mainTop_, the header's present place, so a change of direction halfway continues
    // without a jump.
    TweenNumber(recMain, mainTop_, top, kHeaderSeconds, [self](double value) {
        if (MasterPassPanel* p = self.TryGet()) p->SetMainTop(static_cast<float>(value));
    }).OnComplete([self] {
        MasterPassPanel* p = self.TryGet();
        if (!p) return;
        p->mask->SetActive(false);
        if (p->scr) p->scr->vertical = true;
    });
}

Routine MasterPassPanel::TutFirt(Ref<MasterPassPanel> self) {
    MasterPassPanel* panel = self.TryGet();
    if (!panel) co_return;
    // 1. Nothing takes a touch while the list runs down and back. The close button does nothing until
    // the tutorial is over, so it is not shown meanwhile.
    panel->mask->SetActive(true);
    panel->isShowingTut = true;
    if (panel->btnClose) panel->btnClose->GetNode().SetActive(false);
    co_await Frames(2);
    if (!(panel = self.TryGet())) co_return;
    // The depth is clamped to the range, so a shorter list simply starts from its foot.
    panel->SetContentY(kTutorialDepth);
    co_await Seconds(1);
    if (!(panel = self.TryGet())) co_return;
    TweenNumber(panel->content, panel->contentY(), 0, 2.5f, [self](double y) {
        if (MasterPassPanel* p = self.TryGet()) p->SetContentY(static_cast<float>(y));
    });
    co_await Seconds(2.5);
    if (!(panel = self.TryGet())) co_return;
    // Sets the exact top, in case the tween has not made its last step when the wait ends.
    panel->SetContentY(0);
    // Reset before the steps below, since their waits compare idTut with 1 and 2 and an old value
    // would end them at once.
    panel->idTut = 0;
    panel->mask->SetActive(false);
    TutorialPanel* overlay = TutorialPanel::instace();
    MasterPassManager* manager = MasterPassManager::instance();
    bool firstClaimable = manager && manager->masterPassData.Count() > 0 &&
                          TierStateOf(manager->masterPassData, *manager->dataUser, 0).freeClaimable &&
                          !panel->lineMasterInfors.empty();
    // 4. The first reward, when there is one to claim: the player claims it to go on.
    if (overlay && firstClaimable) {
        // The overlay points at this cell, so the list must not scroll it away while the step is
        // up.
        if (panel->scr) panel->scr->SetEnabled(false);
        Node& cell = panel->lineMasterInfors.front()->free->GetNode();
        TutorialStep step;
        step.target = &cell;
        step.content = "Welcome to Master Pass here is your first reward!";
        step.btnTarget = panel->lineMasterInfors.front()->free->claim;
        step.addPos = {0, 200};
        step.addPosHand = {0, 90};
        // A tap anywhere takes the reward too, as the message offers it.
        step.canClose = true;
        step.act = [self] {
            MasterPassPanel* p = self.TryGet();
            if (p && !p->lineMasterInfors.empty()) p->lineMasterInfors.front()->free->ClaimGift();
        };
        overlay->Start(overlay->SetUp(step));
        // Also ends when the panel is gone; otherwise the routine would wait for a step that can
        // no longer arrive.
        co_await Until([self] {
            MasterPassPanel* p = self.TryGet();
            return !p || p->idTut >= 1;
        });
        if (!(panel = self.TryGet())) co_return;
        if (panel->scr) panel->scr->SetEnabled(true);
        // Looked up again after the wait, as the pointer from before may no longer be valid.
        if ((overlay = TutorialPanel::instace())) {
            overlay->RemoveHightligh(cell);
            overlay->DoFadeClose();
        }
        co_await Seconds(0.6);
        if (!(panel = self.TryGet())) co_return;
    }
    // 6. The tier being filled: a tap on it goes on and closes the overlay.
    if ((overlay = TutorialPanel::instace())) {
        TutorialStep step;
        step.target = &panel->GetNode().Require("main-bar");
        step.content = "Beat the levels and collects the woods to unlock rewards. Tap to learn how to collect them!";
        step.addPos = {0, 200};
        step.addPosHand = {0, 60};
        step.canClose = true;
        // This step advances by the tap itself: it sets 2 directly and needs no message.
        step.act = [self] {
            if (MasterPassPanel* p = self.TryGet()) p->idTut = 2;
        };
        overlay->Start(overlay->SetUp(step));
        co_await Until([self] {
            MasterPassPanel* p = self.TryGet();
            return !p || p->idTut >= 2;
        });
        if (!(panel = self.TryGet())) co_return;
    }
    // 7. The how-to.
    panel->isShowingTut = false;
    if (panel->btnClose) panel->btnClose->GetNode().SetActive(true);
    if (panel->tut) panel->tut->ShowPublic();
    if ((manager = MasterPassManager::instance())) manager->SetDoneTut();
}

}  // namespace cv
