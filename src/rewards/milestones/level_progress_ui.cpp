/*
 * Builds the chest bar from a layout and drives it: Place binds the nodes it finds by id or name
 * and leaves the bar hidden. A level result enters at UpdateWin, which starts the win or the loss
 * routine; both look up the milestones around the level, fill the matching chest view through
 * SetUp and animate through ShowProgress. A win also raises pendingPays_, which is worked off by
 * PayCheck at the end of the fill or by PayUnclosed at teardown or quit. A home node takes a
 * shorter path: HandelInHome shows or hides the chest directly, with no payment.
 */
#include "rewards/milestones/level_progress_ui.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <string>

#include "core/bus/message_key.h"
#include "core/game/game_manager.h"
#include "core/sound/audio_manager.h"
#include "core/sound/vibrator.h"
#include "core/util/utility_manager.h"
#include "core/widgets/reward_icons.h"
#include "core/widgets/ui_animations.h"
#include "core/windows/placement.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "platform/log.h"
#include "rewards/milestones/box_contain_gift.h"
#include "rewards/milestones/level_progress_manger.h"

namespace cv {

namespace {

constexpr LogTag kLog{"LevelProgressUI"};

// Without a game manager this counts as the normal mode, so results are still handled.
bool DailyMode() {
    GameManager* game = GameManager::Find();
    return game && game->IsModeDailyChallenge();
}

// A share of the way; a step of no length is drawn empty.
float Fraction(int done, int length) {
    // Example: 3 levels done of 5 give 0.6, and -1 of 5 gives 0. The clamp matters to
    // HandelInLoseGame, whose starting share lies one level back and can fall below zero.
    if (length <= 0) return 0;
    return std::clamp(static_cast<float>(done) / static_cast<float>(length), 0.f, 1.f);
}

// Null for a missing node, so callers can treat a part of the layout as optional.
template <class T>
T* ComponentAt(const Node& root, std::string_view id) {
    Node* node = root.FindById(id);
    return node ? node->Get<T>() : nullptr;
}

// A view's cells: the nodes named "gift", each an icon and its amount.
void BindCells(Node& view, BoxContainGift& box) {
    // Depth first, in layout order, so gifts[0] is the first cell met in the tree. The search does
    // not go below a cell: a "gift" nested in another is not bound.
    for (const auto& child : view.Children()) {
        Node& cell = *child;
        if (cell.name != "gift") {
            BindCells(cell, box);
            continue;
        }
        auto& icon = cell.Add<IconGift>();
        if (Node* image = cell.FindByName("icon")) {
            icon.icon = Ref<Image>(image->Get<Image>());
            // Icons are drawn large: the layout's width is the most an icon takes.
            icon.isCustomSize = true;
            icon.sizeX = static_cast<int>(image->size.x);
        }
        if (Node* amount = cell.FindByName("amount")) icon.quantity = Ref<Text>(amount->Get<Text>());
        box.gifts.emplace_back(&icon);
    }
}

}  // namespace

LevelProgressUI& LevelProgressUI::Place(Node& host, Node& slot, std::string_view layout, bool isInHome) {
    Node& made = Layouts::Instantiate(layout, slot);
    const SpriteFrame* missing = nullptr;
    if (Image* skin = ComponentAt<Image>(made, "skin-icon")) missing = skin->sprite;
    std::vector<Ref<BoxContainGift>> views;
    // The numbering must start at 1 and have no gap, as the search ends at the first absent id:
    // box-1, box-2 and box-4 give two views. SetUp relies on this order to find a view by bundle
    // size.
    for (int n = 1;; ++n) {
        Node* view = made.FindById(fmt::format("box-{}", n));
        if (!view) break;
        auto& box = view->Add<BoxContainGift>();
        box.missingIcon = missing;
        BindCells(*view, box);
        views.emplace_back(&box);
    }
    ProgressInfor* widget = nullptr;
    if (Node* progress = made.FindById("progress")) {
        widget = &progress->Add<ProgressInfor>();
        if (Image* fill = ComponentAt<Image>(*progress, "fill")) widget->progress = Ref<Image>(fill);
        if (Text* label = ComponentAt<Text>(*progress, "label")) widget->value = Ref<Text>(label);
    }
    // The component sits on the host and not on the layout's root, because hiding the bar
    // deactivates that root.
    auto& ui = host.Add<LevelProgressUI>();
    ui.isInHome = isInHome;
    ui.bar = &made;
    ui.giftBoxs = std::move(views);
    ui.progress = widget;
    ui.caption = ComponentAt<Text>(made, "caption");
    if (!isInHome) ui.Listen();
    // A chest waiting on the path breathes, so the eye finds it.
    if (Node* chest = isInHome ? made.FindById("chest") : nullptr) {
        auto& zoom = chest->Add<AnimNuvi>();
        zoom.duration = 0.9f;
        zoom.to = 1.08f;
    }
    // Nothing to show until a result or a path node says what.
    made.SetActive(false);
    return ui;
}

void LevelProgressUI::Listen() {
    // Heard from creation to destruction, hidden or not: the result comes before the window shows.
    if (listening_) return;
    MessageSystem::StartListening(MessageKey::WinStreak::UpdateProgress, this, &LevelProgressUI::UpdateWin);
    listening_ = true;
}

void LevelProgressUI::OnDestroyed() {
    // Listening stops before the pay check, so no further win can add to the count while it is
    // worked off.
    if (listening_)
        MessageSystem::StopListening(MessageKey::WinStreak::UpdateProgress, this, &LevelProgressUI::UpdateWin);
    listening_ = false;
    PayUnclosed();
}

void LevelProgressUI::OnQuit() {
    // When OnDestroyed follows, the count has already been worked off, so the same win is not
    // checked again.
    PayUnclosed();
}

Node& LevelProgressUI::Bar() const {
    return bar ? *bar : GetNode();
}

void LevelProgressUI::UpdateWin(bool won) {
    // Daily challenge results neither animate the bar nor add a pay check.
    if (isInHome || DailyMode()) return;
    // Each result starts its own animation; a win's pay check is owed from now on.
    Ref<LevelProgressUI> self(this);
    Start(won ? HandelInWinGame(self) : HandelInLoseGame(self));
}

void LevelProgressUI::HandelInHome(int level) {
    LevelProgressManger* manager = LevelProgressManger::instance();
    std::optional<LevelProgressInfor> milestone =
        manager ? manager->GetLevelInforRewardInLevelAndUnRecive(level) : std::nullopt;
    // A missing manager, a level with no milestone and a milestone already paid all end here.
    if (!milestone) {
        Bar().SetActive(false);
        return;
    }
    Bar().SetActive(true);
    reward = milestone->reward;
    SetUp(reward);
}

void LevelProgressUI::SetUp(const RewardGiftData& gift) {
    // All views go dark first, so an empty or too large bundle leaves no chest from an earlier
    // call on show.
    for (const Ref<BoxContainGift>& view : giftBoxs)
        if (BoxContainGift* box = view.TryGet()) box->GetNode().SetActive(false);
    // A bundle of 3 takes index 2, the node box-3.
    int index = gift.TotalGift() - 1;
    if (index < 0) return;
    if (static_cast<size_t>(index) >= giftBoxs.size()) {
        kLog.Error("no chest view for a bundle of {} rewards", gift.TotalGift());
        return;
    }
    if (BoxContainGift* box = giftBoxs[static_cast<size_t>(index)].TryGet()) {
        box->GetNode().SetActive(true);
        box->SetUp(gift);
    }
}

void LevelProgressUI::ShowProgress(int value, int target, float from, float to, float seconds, Action then) {
    // With no progress widget the follow-up still runs, at once: a win's pay check travels in it
    // and would otherwise wait for the teardown.
    if (!progress) {
        if (then) then();
        return;
    }
    if (seconds <= 0 && target > 0 && !then) {
        progress->SetUp(0, value, target);
        return;
    }
    progress->SetUpAnim(0, value, target, from, to, std::move(then), seconds);
}

Routine LevelProgressUI::HandelInWinGame(Ref<LevelProgressUI> self) {
    LevelProgressManger* manager = LevelProgressManger::instance();
    std::optional<LevelProgressInfor> cur = manager ? manager->GetLevelInforRewardCurInWin() : std::nullopt;
    if (!cur) {
        self->Bar().SetActive(false);
        co_return;
    }
    std::optional<LevelProgressInfor> pre = manager->GetLevelInforRewardPreInWin();
    self->reward = cur->reward;
    self->SetUp(self->reward);
    // The current level has already moved on, so the level just won is one less. With milestones
    // at 5 and 10 and a win on level 8, from is 5, length 5 and done 3, and the bar fills to 0.6;
    // a win on level 10 gives 5 of 5, a full bar.
    int passed = LevelProgressManger::LevelCurrent() - 1;
    int from = pre ? pre->levelTarget : 0;
    int length = cur->levelTarget - from;
    int done = passed - from;
    // Counted before the first wait, so a bar torn down during the animation still knows that it
    // owes a pay check.
    ++self->pendingPays_;
    if (self->caption) self->caption->Set(fmt::format("Chest at level {}", cur->levelTarget));
    // Emptied and scaled to nothing before the wait, so the pop-in does not start with the fill of
    // an earlier result.
    self->ShowProgress(0, length, 0, 0, 0, nullptr);
    Node& bar = self->Bar();
    bar.SetActive(true);
    bar.scale = {0, 0};

    co_await Seconds(0.6);
    DoScale(self->Bar(), 1.f, 0.3f).SetEase(Ease::OutBack);
    co_await Seconds(0.4);
    PlaySfx(SoundSfx::DailyChallengeCompleteProgress);
    Vibrator::Vibrate(25);
    // The callback holds a Ref because the bar may be gone when it runs; PayUnclosed has then made
    // the check instead.
    self->ShowProgress(done, length, 0, Fraction(done, length), 0.5f, [self] {
        if (LevelProgressUI* ui = self.TryGet()) ui->PayCheck();
    });
}

void LevelProgressUI::PayCheck() {
    if (pendingPays_ <= 0) return;
    // Taken off before paying, so a later teardown does not repeat this check.
    --pendingPays_;
    LevelProgressManger* manager = LevelProgressManger::instance();
    if (!manager) return;
    Ref<LevelProgressUI> self(this);
    // A milestone reached by this level is paid at once, and the bar moves on to the next one.
    manager->CheckHasGift([self](const RewardGiftData& gift) {
        if (LevelProgressManger* owner = LevelProgressManger::instance()) owner->ClaimGift(gift);
        // The loss routine measures from the level now current: with level 10 just paid and the
        // next milestone at 15, it shows 0 of 5.
        if (LevelProgressUI* ui = self.TryGet()) ui->Start(HandelInLoseGame(self));
    });
}

void LevelProgressUI::PayUnclosed() {
    // Torn down before the fill ended: the pay check runs now, and the bundle is granted with no window
    // (so without the bonus, and without a skin that had to be bought).
    try {
        LevelProgressManger* manager = LevelProgressManger::instance();
        while (pendingPays_ > 0) {
            // Lowered before the manager is tested, so the loop also ends when there is none.
            --pendingPays_;
            if (!manager) continue;
            manager->CheckHasGift([](const RewardGiftData& gift) {
                for (const BrennicRewardData& item : gift.reward) UtilityManager::Receive(item);
            });
        }
    } catch (const std::exception& e) {
        kLog.Error("a milestone left unpaid by its bar could not be paid: {}", e.what());
    }
}

Routine LevelProgressUI::HandelInLoseGame(Ref<LevelProgressUI> self) {
    LevelProgressManger* manager = LevelProgressManger::instance();
    std::optional<LevelProgressInfor> cur = manager ? manager->GetLevelInforRewardCurInLose() : std::nullopt;
    if (!cur) {
        self->Bar().SetActive(false);
        co_return;
    }
    std::optional<LevelProgressInfor> pre = manager->GetLevelInforRewardPreInLose();
    self->reward = cur->reward;
    self->SetUp(self->reward);
    // The current level is still to be won here, so the levels done are level - 1 - from. With
    // milestones at 5 and 10 and level 8, the value is 2 of 5 and the fill runs from 0.2 to 0.4.
    // At level 6 the start would be -1 of 5, which Fraction raises to 0.
    int level = LevelProgressManger::LevelCurrent();
    int from = pre ? pre->levelTarget : 0;
    int length = cur->levelTarget - from;
    if (self->caption) self->caption->Set(fmt::format("Chest at level {}", cur->levelTarget));

    co_await Seconds(0.5);
    Node& bar = self->Bar();
    bar.SetActive(true);
    bar.scale = {0, 0};
    DoScale(bar, 1.f, 0.5f).SetEase(Ease::OutBack);
    self->ShowProgress(level - 1 - from, length, Fraction(level - from - 2, length), Fraction(level - from - 1, length),
                       0.5f, nullptr);
}

void LevelProgressUI::Claim() {
    // The gift and the closing action are copied, as the inner action may run after this bar has
    // gone or has taken another bundle. The gift is sent from inside that action, so the window is
    // asked for first.
    RewardGiftData gift = reward;
    Action closed = claimClosed;
    MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::RewardPanel, Action([gift, closed] {
                                    MessageSystem::TriggerEvent(MessageKey::Panel::ShowReward, gift, closed);
                                }));
}

}  // namespace cv
