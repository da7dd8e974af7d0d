/*
 * Fills one tower cell from the win streak record and its manager, and moves the climber that
 * stands on it. SetData works out the scenery, bar, stakes, gift, claim button and climber afresh,
 * so a reused cell shows its new island. HandleCharacterState then animates the climber, starting
 * from the fill that SetData left. OnClaim redraws the cell as claimed and then passes the claim
 * to WinStreakManage.
 */
#include "events/sky_rise/leaf_node.h"

#include <exception>

#include "core/sound/audio_manager.h"
#include "engine/anim/rig.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/sky_rise/sky_rise_tower.h"
#include "events/ui/event_rig.h"
#include "events/win_streak/win_streak_data_user.h"
#include "events/win_streak/win_streak_manage.h"
#include "platform/log.h"
#include "rewards/gift_group.h"

namespace cv {

namespace {

constexpr LogTag kLog{"SkyRise"};
constexpr std::string_view kClimberRig = "sky_rise/climber";
// The climber stands at this scale on its island.
constexpr float kClimberScale = 0.4f;

void Toggle(Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

void LeafNode::OnCreated() {
    Bind();
}

// Runs from OnCreated and from each SetData, so whichever comes first finds the nodes. bound_
// makes later calls return before the tap handlers are registered again.
void LeafNode::Bind() {
    if (bound_) return;
    bound_ = true;
    Node& node = GetNode();
    treeTop = node.FindById("tree-top");
    treeLoop = node.FindById("tree-loop");
    cloud = node.FindById("cloud");
    ground = node.FindById("ground");
    bar = node.FindById("bar");
    if (Node* found = node.FindById("fill")) fill = found->Get<Image>();
    nodeTf = node.FindById("node");
    if (Node* found = node.FindById("node-idx")) nodeIdx = found->Get<Text>();
    unReachableStake = node.FindById("stake-unreachable");
    claimableStake = node.FindById("stake-claimable");
    claimedStake = node.FindById("stake-claimed");
    flare = node.FindById("flare");
    leaf = node.FindById("leaf");
    if (Node* found = node.FindById("gift"))
        giftItem = found->Get<GiftItem>() ? found->Get<GiftItem>() : &found->Add<GiftItem>();
    claimBtn = node.FindById("claim");
    lastClaimBtn = node.FindById("last-claim");
    claimedTick = node.FindById("claimed-tick");
    chestClaimedTick = node.FindById("chest-claimed-tick");
    flyScrewTF = node.FindById("climber");
    if (flyScrewTF) flyingScrew = AttachEventRig(flyScrewTF->FindById("climber-rig"), kClimberRig);
    for (Node* button : {claimBtn, lastClaimBtn})
        if (button)
            if (Button* press = button->Get<Button>()) press->OnClick(this, &LeafNode::OnClaim);
}

void LeafNode::OnDestroyed() {
    rise_.Kill();
    if (flyScrewTF) KillTweens(*flyScrewTF);
}

// A cell below the streak's node is full, the one on it takes its fraction from streakInfo, and
// those above are empty: with cur at 4, cell 3 gives 1 and cell 5 gives 0. For the streak's own
// cell the answer is only as fresh as the last SetData that renewed streakInfo.
float LeafNode::FillOf() const {
    const WinStreakDataUser& data = WinStreakDataUser::GetData();
    WinStreakManage* manage = WinStreakManage::instance();
    int cur = manage ? manage->Clamped(data.idCur) : data.idCur;
    if (id < cur) return 1;
    if (id == cur) return streakInfo.GetFillAmount();
    return 0;
}

void LeafNode::SetData(const NodeData& node) {
    Bind();
    id = node.id;
    const WinStreakDataUser& data = WinStreakDataUser::GetData();
    WinStreakManage* manage = WinStreakManage::instance();
    int total = manage ? manage->TotalNode() : 0;
    bool top = id == total - 1;
    int cur = manage ? manage->Clamped(data.idCur) : data.idCur;
    if (!top && manage) streakInfo = manage->GetCurrentStreakInfo();
    bool claimed = data.CheckHadRecivedGift(id);

    // The scenery of the cell: the cloud that carries the chest, the vine, the ground under the first island.
    Toggle(cloud, top);
    Toggle(ground, id == 0);
    Toggle(treeTop, top);
    Toggle(treeLoop, !top);

    if (nodeIdx) nodeIdx->Set(std::to_string(node.levelTarget));
    Toggle(bar, !top);
    // While the view is Lose, every cell's bar is drawn empty, even those below the streak's node,
    // and the climber's height follows the same amount.
    float amount = data.view == WinStreakState::Lose ? 0 : FillOf();
    if (nodeTf) nodeTf->position = top ? Vec2{topNodePos.x, -topNodePos.y} : Vec2{normalNodePos.x, -normalNodePos.y};
    // The cell just under the top gets the shorter bar: with 10 nodes, cell 8 is 730 long and
    // cells 0 to 7 are 760.
    if (bar && !top) bar->size = id == total - 2 ? topNode : normalNode;
    if (fill) fill->fillAmount = amount;

    // The gift and its claim.
    Toggle(claimBtn, false);
    Toggle(lastClaimBtn, false);
    Toggle(claimedTick, false);
    Toggle(chestClaimedTick, false);
    Toggle(flare, false);
    if (giftItem) giftItem->GetNode().SetActive(false);
    auto stand = [this](Node* shown) {
        for (Node* each : {unReachableStake, claimableStake, claimedStake}) Toggle(each, each == shown);
    };
    if (id == 0) {
        stand(claimedStake);
        Toggle(leaf, false);
    } else if (top) {
        Toggle(leaf, false);
        // The stake follows highestStreak, while the button below follows the current streak. With
        // the top at 9, a highest streak of 9 and a current streak of 0, an unclaimed chest shows
        // its claimable stake but no button.
        stand(claimed ? claimedStake : data.highestStreak >= id ? claimableStake : unReachableStake);
        Toggle(chestClaimedTick, claimed);
        // As the tower was drawn: the chest's own button only while the streak stands on the top.
        Toggle(lastClaimBtn, cur >= id && !claimed);
        Toggle(flare, cur >= id && !claimed);
    } else {
        Toggle(leaf, true);
        if (giftItem && !node.rewardGiftData.reward.empty()) {
            giftItem->GetNode().SetActive(!claimed);
            if (!claimed) giftItem->Setup(node.rewardGiftData.reward.front(), 80, false, false);
        }
        if (claimed) {
            Toggle(claimedTick, true);
            stand(claimedStake);
        } else if (data.highestStreak < id) {
            stand(unReachableStake);
        } else {
            // The test above uses highestStreak, so an island once reached keeps its claim button
            // after the streak falls.
            Toggle(claimBtn, true);
            Toggle(flare, true);
            stand(claimableStake);
        }
    }

    // The climber stands only on the streak's node, and not while the tower slides down to the ground.
    bool climber = SkyRiseEnhanceScroll::canUpdateCharacterState() && id == cur;
    Toggle(flyScrewTF, climber);
    if (climber && flyScrewTF) {
        flyScrewTF->scale = {kClimberScale, kClimberScale};
        // An amount of 0.5 puts the climber at 175 - 428.5 = -253.5, above the cell's top edge at
        // y 0. The top cell ignores its amount, because streakInfo is not renewed for it and may
        // stem from the cell's earlier use; the climber rests there at 175.
        SetHeight(top ? RestHeight(0) : RestHeight(amount));
        PlayLoop("rise/1");
    }
}

void LeafNode::SetHeight(float y) {
    if (flyScrewTF) flyScrewTF->position.y = y;
}

void LeafNode::PlayLoop(std::string_view clip) {
    if (!flyingScrew) return;
    try {
        flyingScrew->SetAnimation(0, clip, true);
    } catch (const std::exception& e) {
        kLog.Warn("the climber cannot play {}: {}", clip, e.what());
    }
}

// Expects SetData to have run, since the id, the fill and, for Idle and Win, the climber's
// visibility come from it. done runs when the Win climb ends, or at once when the cell has no
// climber node; the other states do not call it.
void LeafNode::HandleCharacterState(SkyRiseScrewState state, const std::function<void()>& done) {
    if (!flyScrewTF) {
        if (done) done();
        return;
    }
    // An earlier scaling or rise that is still running would go on writing to the climber against
    // the new state.
    KillTweens(*flyScrewTF);
    rise_.Kill();
    bool top = WinStreakManage::instance() && id == WinStreakManage::instance()->TopNode();
    switch (state) {
        case SkyRiseScrewState::Restart:
            PlaySfx(SoundSfx::actionFail);
            // A fall ends by hiding the climber, so he has to be shown again before he grows back
            // from nothing.
            flyScrewTF->SetActive(true);
            flyScrewTF->scale = {0, 0};
            DoScale(*flyScrewTF, kClimberScale, 0.5f).SetEase(Ease::InOutSine);
            SetHeight(RestHeight(0));
            PlayLoop("rise/1");
            if (flyingScrew) flyingScrew->SetToSetupPose();
            break;
        case SkyRiseScrewState::Idle:
            flyScrewTF->scale = {0, 0};
            DoScale(*flyScrewTF, kClimberScale, 0.5f).SetEase(Ease::InOutSine);
            PlayLoop("rise/1");
            if (flyingScrew) flyingScrew->SetToSetupPose();
            if (!top) SetHeight(RestHeight(FillOf()));
            break;
        case SkyRiseScrewState::Win: {
            // From the island below up to this one.
            SetHeight(GIFT_POS + NODE_LENGTH);
            PlaySfx(SoundSfx::riseUp);
            Node* climber = flyScrewTF;
            // He climbs one cell length, from y 1032 to 175, in two seconds, and OutBack carries
            // him a little past 175 before he settles. During the quarter-second delay he waits at
            // the start height set above.
            rise_ = TweenNumber(this, GIFT_POS + NODE_LENGTH, GIFT_POS, 2.f,
                                [climber](double y) { climber->position.y = static_cast<float>(y); })
                        .SetEase(Ease::OutBack)
                        .SetDelay(0.25f)
                        .OnComplete([this, done] {
                            PlaySfx(SoundSfx::rewardCollect2);
                            PlayLoop("rise/1_win");
                            if (flyingScrew) flyingScrew->SetToSetupPose();
                            if (done) done();
                        });
            break;
        }
        case SkyRiseScrewState::Lose:
            // Where the cell's bar stands: empty while the fall waits, so the climber falls from his island.
            if (!top) SetHeight(RestHeight(fill ? fill->fillAmount : FillOf()));
            PlaySfx(SoundSfx::balloonPop);
            if (flyingScrew) {
                try {
                    flyingScrew->SetAnimation(0, "rise/0", false);
                    flyingScrew->SetToSetupPose();
                    // A second fall on the same cell would otherwise leave two handlers.
                    // Connecting comes after SetAnimation, so a clip that throws connects none and
                    // the catch hides the climber instead.
                    flyingScrew->onComplete.Disconnect(*this);
                    flyingScrew->onComplete.Connect(*this, [this](int track, std::string_view clip) {
                        if (track != 0 || clip != "rise/0") return;
                        flyingScrew->onComplete.Disconnect(*this);
                        if (flyScrewTF) flyScrewTF->SetActive(false);
                    });
                } catch (const std::exception& e) {
                    kLog.Warn("the climber cannot fall: {}", e.what());
                    flyScrewTF->SetActive(false);
                }
            } else {
                flyScrewTF->SetActive(false);
            }
            break;
    }
}

// The cell changes first, so both buttons are already gone when the manager starts the claim. With
// no manager no tick appears, and the buttons stay hidden until the next SetData works the cell
// out again.
void LeafNode::OnClaim() {
    Toggle(claimBtn, false);
    Toggle(lastClaimBtn, false);
    // The glow marks a gift that waits; the chest's page closes back onto this cell.
    Toggle(flare, false);
    if (giftItem) giftItem->GetNode().SetActive(false);
    WinStreakManage* manage = WinStreakManage::instance();
    if (!manage) return;
    if (id == manage->TopNode()) {
        Toggle(chestClaimedTick, true);
        manage->HandleClaimFinalGift();
    } else {
        Toggle(claimedTick, true);
        // The call carries no id: an ordinary island's button asks for more than its own gift.
        manage->HandleClaimAllGift(false);
    }
}

}  // namespace cv
