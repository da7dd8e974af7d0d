/*
 * Runs the daily gift window: a row of day cells, a claim button that gives way to a countdown,
 * and a close control that appears late. Bus messages open and close it while it is active, and
 * each opening resets the claim state before the cells are set up. A claim marks the day first,
 * then sends the gift through a request the panel keeps, whose untaken gift is paid at quit or
 * destruction. The day comes from the streak and counts from 1, while the cell array counts from
 * 0.
 */
#include "home/gifts/daily_gift_panel.h"

#include <fmt/format.h>

#include <string>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/prefs/device.h"
#include "core/sound/audio_manager.h"
#include "core/widgets/reward_icons.h"
#include "core/widgets/ui_animations.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "home/gifts/daily_item.h"
#include "home/gifts/daily_reward_manager.h"
#include "home/gifts/gift_badges.h"
#include "home/gifts/gift_cells.h"
#include "home/home_state.h"
#include "home/home_ui_handle.h"

namespace cv {

namespace {

// Gives the name of the picture on a child of the looks node, or an empty string when that image
// has no sprite.
std::string SpriteOf(const Node& looks, std::string_view id) {
    const Image& image = looks.Find<Image>(id);
    return image.sprite ? image.sprite->name : std::string();
}

}  // namespace

// Makes two separate things: the window under `parent`, and the badge under the button, where it
// does not depend on the window being visible.
DailyGiftPanel& DailyGiftPanel::Place(Node& parent, Node& button) {
    Node& window = Layouts::Instantiate("gifts/daily_gift", parent);
    DailyGiftPanel& panel = window.Add<DailyGiftPanel>();
    Node& extras = Layouts::Instantiate("gifts/daily_button", button);
    auto& badge = extras.Add<DailyGiftNoti>();
    badge.noti = Ref<Node>(&extras.Require("daily-badge"));
    return panel;
}

void DailyGiftPanel::OnCreated() {
    Popup::OnCreated();
    Node& node = GetNode();
    // The close control waits for `canClose`; the base's own binding would close at once.
    if (btnClose) {
        btnClose->onClick.Disconnect(*this);
        btnClose->OnClick(this, &DailyGiftPanel::ClosePanel);
        closeTxt = &btnClose->GetNode();
    }
    cdText = &Find<Text>("count-down");
    claimBtn = &Find<Button>("claim");
    claimTxt = &claimBtn->GetNode().Find<Text>("label");
    claimAnim = &claimBtn->GetNode().Add<CustomAnimation>();
    // The claim button breathes between its normal size and 1.08 until SetClaimState stops it.
    claimAnim->isLoop = true;
    claimAnim->from = 1;
    claimAnim->to = 1.08f;
    claimAnim->duration = 0.6f;
    claimAnim->ease = Ease::InOutSine;
    // The claim plays its own click.
    claimBtn->silent = true;
    claimBtn->OnClick(this, &DailyGiftPanel::OnClickClaimBtn);
    const Node& looks = node.Require("looks");
    for (int i = 0; i < DailyRewardManager::kDays; ++i) {
        // Node names count from 1, so index 0 takes "day-1".
        Node& cellNode = node.Require("day-" + std::to_string(i + 1));
        auto& cell = cellNode.Add<DailyItem>();
        cell.dailyGiftPanel = this;
        cell.prizeHolder = cellNode.Get<Image>();
        cell.dayText = &cellNode.Find<Text>("day-text");
        cell.tickObj = &cellNode.Require("tick");
        cell.giftHolder = &cellNode.Require("gift");
        auto& box = cell.giftHolder->Add<BoxContainGIft>();
        box.giftIconPref = GiftCells::Small;
        cell.boxContainGift = &box;
        // The last day has its own larger set of pictures.
        const bool big = i == DailyRewardManager::kDays - 1;
        cell.selectDay = SpriteOf(looks, big ? "look-today-big" : "look-today");
        cell.doneDay = SpriteOf(looks, big ? "look-claimed-big" : "look-claimed");
        cell.incomingDay = SpriteOf(looks, big ? "look-later-big" : "look-later");
        btns[static_cast<size_t>(i)] = &cell;
    }
}

void DailyGiftPanel::OnActivated() {
    // Without a manager at activation the cells do not follow later gift changes, but SetDaily
    // still sets them up at each opening.
    if (DailyRewardManager* manager = DailyRewardManager::Instance())
        manager->onGiftsChanged.Connect(*this, [this] {
            for (DailyItem* cell : btns)
                if (cell) cell->SetSprite();
        });
    MessageSystem::StartListening(MessageKey::Popup::ShowDailyReward, this, &DailyGiftPanel::Show);
    // Bound to OnClickClose and not ClosePanel, so a close by message does not wait for
    // `canClose`.
    MessageSystem::StartListening(MessageKey::Popup::HideDailyReward, this, &DailyGiftPanel::OnClickClose);
}

void DailyGiftPanel::OnDeactivated() {
    if (DailyRewardManager* manager = DailyRewardManager::Instance()) manager->onGiftsChanged.Disconnect(*this);
    MessageSystem::StopListening(MessageKey::Popup::ShowDailyReward, this, &DailyGiftPanel::Show);
    MessageSystem::StopListening(MessageKey::Popup::HideDailyReward, this, &DailyGiftPanel::OnClickClose);
}

void DailyGiftPanel::OnQuit() {
    request_.PayUntaken();
}

void DailyGiftPanel::OnDestroyed() {
    // Paid before the base class tears the window down.
    request_.PayUntaken();
    Popup::OnDestroyed();
}

void DailyGiftPanel::Show() {
    PlaySfx(SoundSfx::SpinShow, 0.8f);
    PlayShowAnimation([this] { Popup::Show(); });
    // Called directly and not from the animation's callback, so the cells and button are set
    // without waiting for it.
    SetUp();
}

void DailyGiftPanel::SetUp() {
    // The next local midnight: at 15:30 on 3 May the floor gives 3 May 00:00, and one day more
    // gives 4 May 00:00.
    nextDay = LocalTime{date::floor<date::days>(Device::Time().LocalNow()) + date::days{1}};
    canClose = false;
    isCountdown = true;
    parent->SetActive(true);
    // Reset before the cells are set up, so a ready state raised during SetDaily is not
    // overwritten.
    SetClaimState(false);
    SetDaily();
    if (closeTxt) {
        // A tween left from an earlier opening would otherwise complete and set `canClose` too
        // early.
        KillTweens(*closeTxt);
        closeTxt->scale = {0, 0};
        DoScale(*closeTxt, 1.f, 0.5f).SetEase(Ease::OutBack).SetDelay(delayTime).OnComplete([this] {
            canClose = true;
        });
    }
}

void DailyGiftPanel::SetDaily() {
    for (size_t i = 0; i < btns.size(); ++i)
        if (btns[i]) btns[i]->SetUp(static_cast<int>(i) + 1);
}

// Switches between the pulsing claim button and the countdown, of which just one is visible
// afterwards. `newGiftReady` is also what OnUpdate and the claim press check.
void DailyGiftPanel::SetClaimState(bool ready) {
    newGiftReady = ready;
    if (ready) {
        claimBtn->interactable = true;
        claimTxt->Set("Claim");
        // `isAnim` keeps a repeated ready call from restarting the pulse; the other branch clears
        // it so the next ready state can start it again.
        if (!isAnim) {
            isAnim = true;
            claimAnim->Zoom();
            cdText->GetNode().SetActive(false);
            claimBtn->GetNode().SetActive(true);
        }
    } else {
        claimBtn->interactable = false;
        claimTxt->Set("Claimed");
        isAnim = false;
        claimAnim->StopZoom();
        cdText->GetNode().SetActive(true);
        claimBtn->GetNode().SetActive(false);
    }
}

void DailyGiftPanel::OnUpdate(float) {
    // Ticks only between SetUp and Hide, and only while there is no gift to claim.
    if (isCountdown && !newGiftReady) CountDown();
}

void DailyGiftPanel::CountDown() {
    auto left = nextDay - Device::Time().LocalNow();
    if (left < std::chrono::seconds{0}) {
        // Past midnight: the next gift waits for the calendar to roll over at the next visit to Home.
        cdText->GetNode().SetActive(false);
        // Only the visibility changes here: the button stays non-interactable, and a press would
        // stop at `newGiftReady`.
        claimBtn->GetNode().SetActive(true);
        return;
    }
    // Truncated to whole seconds, then split: 7325 gives 7325 / 3600 = 2, 7325 / 60 % 60 = 2 and
    // 7325 % 60 = 5, shown as 02:02:05.
    auto total = std::chrono::duration_cast<std::chrono::seconds>(left).count();
    cdText->Set(fmt::format("Next gift in {:02}:{:02}:{:02}", total / 3600, total / 60 % 60, total % 60));
}

void DailyGiftPanel::OnClickClaimBtn() {
    if (!newGiftReady) return;
    int day = DailyRewardManager::Streak();
    DailyRewardManager* manager = DailyRewardManager::Instance();
    // A table that lacks the day (a damaged data file, logged as it is read) leaves the day to claim later
    // rather than marking claimed a gift that pays nothing.
    if (!manager || manager->GetDailyGiftAt(day).reward.empty()) return;
    // Dropped before the gift is claimed, so a further press returns at the top.
    newGiftReady = false;
    PlaySfx(SoundSfx::Click);
    // A day outside the cells skips only the claimed look; the gift is still claimed below.
    if (day >= 1 && day <= static_cast<int>(btns.size()) && btns[static_cast<size_t>(day - 1)])
        btns[static_cast<size_t>(day - 1)]->ShowClaimed();
    ClaimGiftAt(day);
    SetClaimState(false);
}

void DailyGiftPanel::ClaimGiftAt(int day) {
    DailyRewardManager* manager = DailyRewardManager::Instance();
    if (!manager) return;
    // Claimed before anything is granted: the reward window, or this window if the app goes before that
    // one is made, pays it once even if the app quits or the screen goes meanwhile. A kill before the
    // reward window has closed loses the day's gift; granting first would let a kill pay it twice.
    DailyRewardManager::SetClaimed(day, true);
    request_.Send(manager->GetDailyGiftAt(day));
    Device::LogEvent("DailyGift_" + std::to_string(day));
    // Sent after the day is marked, so listeners that read the claim state see it as claimed.
    MessageSystem::TriggerEvent(MessageKey::System::UpdateNoti);
}

// The close button's path, ignored until the control has finished growing in.
void DailyGiftPanel::ClosePanel() {
    if (canClose) OnClickClose();
}

void DailyGiftPanel::OnClickClose() {
    // Hide clears `isShowing` at once, so a second close during the hide animation does nothing.
    if (!isShowing) return;
    Popup::OnClickClose();
    if (home) home->SetActive(true);
    if (HomeUIHandle* handle = HomeUIHandle::Instance()) handle->SetHomeState(HomeState::Home);
    Hide();
}

void DailyGiftPanel::Hide() {
    // Stops the countdown right away instead of letting it run on through the animation.
    isCountdown = false;
    isShowing = false;
    PlayHideAnimation([this] { Popup::Hide(); });
}

}  // namespace cv
