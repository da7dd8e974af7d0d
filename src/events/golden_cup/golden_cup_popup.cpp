/*
 * Drives the event's window: a message on the bus opens a part, and SetUpPart fills it from the
 * manager or from the stored reward. The invitation leads through a join to the live board. After
 * the close, the result redraws that same board from the copy saved with the reward, and a winner
 * goes on to the chest, which pays out. Main and Result share their rows, scroll area and buttons,
 * so each has to set again what the other changed. The countdowns, the join and the chest's close
 * button hold Refs, since they may run after the window is gone.
 */
#include "events/golden_cup/golden_cup_popup.h"

#include <algorithm>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/prefs/device.h"
#include "core/sound/vibrator.h"
#include "core/util/time_extension.h"
#include "core/util/utility_manager.h"
#include "core/widgets/reward_icons.h"
#include "core/windows/placement.h"
#include "engine/anim/rig.h"
#include "engine/anim/tween.h"
#include "engine/assets/sprite.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "events/framework/event_links.h"
#include "events/ui/chest_reward_part.h"
#include "events/ui/event_chest.h"
#include "events/ui/event_rig.h"
#include "events/ui/gift_peek.h"
#include "events/ui/golden_cup_player_ui.h"
#include "events/ui/prize_box.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "rewards/gift_group.h"
#include "services/root/master_control.h"
#include "shop/profile/profile_manager.h"

namespace cv {

namespace {

constexpr LogTag kLog{"GoldenCupPopup"};

struct PopupStatics {
    Ref<GoldenCupPopup> instance;
};

std::string Remain(std::chrono::duration<double> span) {
    return TimeExtension::ToMyString(span, "d", "h", "m", "s");
}

// Carries over kind and amount but not the item's icon, which is replaced by 0. The same
// conversion feeds the result's gift box and the payment in OnShowReward.
RewardGiftData GiftOf(const std::vector<ListProgressRW>& items) {
    RewardGiftData gift;
    for (const ListProgressRW& item : items) gift.reward.push_back({item.rewardType, item.value, 0});
    return gift;
}

}  // namespace

GoldenCupPopup* GoldenCupPopup::Instance() {
    World* world = World::TryCurrent();
    return world ? world->Statics<PopupStatics>().instance.TryGet() : nullptr;
}

GoldenCupManager* GoldenCupPopup::Manager() const {
    return GoldenCupManager::instance();
}

void GoldenCupPopup::OnCreated() {
    Node& node = GetNode();
    // The event's own help story, in place of the shared one.
    helpAnim = AttachEventRig(node.FindById("help-anim"), kHelpRig);
    // The base has to run before the loop over the close buttons below, which leaves out btnClose,
    // the one the base binds.
    EventPopup::OnCreated();
    GetWorld().Statics<PopupStatics>().instance = Ref<GoldenCupPopup>(this);
    helpPart = static_cast<int>(GoldenCupPart::Help);
    // Main and Result are one board: the result adds its header and button over the list.
    BindParts({{static_cast<int>(GoldenCupPart::Start), "part-start"},
               {static_cast<int>(GoldenCupPart::Help), "part-help"},
               {static_cast<int>(GoldenCupPart::Main), "part-board"},
               {static_cast<int>(GoldenCupPart::Reward), "part-reward"},
               {static_cast<int>(GoldenCupPart::Result), "part-board"}});

    timeStartCountText = &Find<Text>("start-time");
    popup_Ske = AttachEventRig(node.FindById("host"), kHostRig);
    scroll = &Find<ScrollView>("scroll");
    scrollTransform = &scroll->GetNode();
    timeStartCountLBText = &Find<Text>("board-time");
    btnContinue = &node.Require("continue");
    btnContinueText = &btnContinue->Find<Text>("label");
    // Taken from the board panel rather than the whole window, because several panels have a node
    // with the id "close". BindParts must have run by now.
    mainBack = &parts.at(static_cast<int>(GoldenCupPart::Main))->Require("close");
    mainHelp = &node.Require("btn-help");
    resultInfo = &node.Require("result-info");
    resultRank = &Find<Text>("result-rank-text");
    giftBox2 = GiftPeek::Attach(node.Require("result-chest"), node.Require("result-box")).box;
    giftImg = &Find<Image>("result-chest");
    giftImgDefault_ = giftImg->sprite;
    myGiftImg = &Find<Image>("my-gift-img");
    myGift = GiftPeek::Attach(node.Require("my-gift-img"), node.Require("my-gift-box")).box;
    // The number of cells found so far names the next one: after cell-0 the size is 1, so cell-1
    // is looked up. The first missing id ends the loop, so the layout must number its cells
    // without gaps.
    for (Node* cell = node.FindById("cell-0"); cell;) {
        giftBoxRes.push_back(&cell->Add<GiftItem>());
        cell = node.FindById("cell-" + std::to_string(giftBoxRes.size()));
    }

    // The rows, and a prize box on each of the first ranks that can hold one.
    Node& rows = node.Require("rows");
    size_t prized = 0;
    // With no manager yet the count stays 0 and no row gets a prize box. With 10 tiers, rows 0 to
    // 9 get one, as far as kRowViews reaches.
    if (GoldenCupManager* manager = Manager()) prized = manager->Rewards().size();
    for (int i = 0; i < kRowViews; ++i) {
        GoldenCupPlayerUI& row = GoldenCupPlayerUI::Make(rows);
        players.push_back(&row);
        if (static_cast<size_t>(i) < prized) {
            Node& gift = Layouts::Instantiate(std::string(kRowGiftLayout), row.GetNode());
            if (ProfileManager* profile = ProfileManager::Instance())
                gift.Find<Image>("gift").sprite = profile->GetGoldcupGiftSpr(i);
            // gifts and giftViews grow together, so one index finds both the box and the view
            // around it in SetGiftBox.
            gifts.push_back(GiftPeek::Attach(gift.Require("gift"), gift.Require("box")).box);
            giftViews.push_back(&gift);
        }
    }
    myPlayer = &GoldenCupPlayerUI::Make(node.Require("my-row"));

    if (ProfileManager* profile = ProfileManager::Instance()) {
        for (int i = 0; i < 3; ++i) winner.medals.push_back(profile->GetMedals(i));
    }
    // Ordered by rank: the result screen picks entry rank - 1, so the first is the winner's chest.
    giftSprite = {"events/shared/chest_purple_closed", "events/shared/chest_red_closed",
                  "events/shared/chest_blue_closed"};

    winner.Bind(node);
    // The chest's look: the box rises from the chest's mouth to above it, and the hint comes soon after.
    chestReward = &parts.at(static_cast<int>(GoldenCupPart::Reward))->Add<ChestRewardPart>();
    chestReward->giftFromY = 85;
    chestReward->giftToY = 669;
    chestReward->claimDelay = 1.5f;

    Find<Button>("start").OnClick(this, &GoldenCupPopup::OnClickStart);
    // Every panel has its own close; the base binds the first.
    std::vector<Button*> buttons;
    node.GetInChildren(buttons, true);
    for (Button* button : buttons) {
        if (button->GetNode().id == "close" && button != btnClose) {
            button->silent = true;
            button->OnClick(*this, [this] { OnClose(); });
        }
    }
    Find<Button>("continue").OnClick(this, &GoldenCupPopup::OnClickContinue);
    // The cheat only exists in the test build.
    MasterControl* control = MasterControl::Instance();
    // Without a MasterControl the build counts as a normal one and the cheat stays hidden.
    // increase10_ then stays null, which is why its later uses test it.
    bool testBuild = control && control->ControlState() == MasterControlState::Unlock;
    if (Node* cheat = node.FindById("increase10")) {
        cheat->SetActive(testBuild);
        if (testBuild) {
            cheat->Get<Button>()->OnClick(this, &GoldenCupPopup::Increase10);
            increase10_ = cheat;
        }
    }
}

void GoldenCupPopup::OnActivated() {
    MessageSystem::StartListening(GoldenCupManager::keyShow, this, &GoldenCupPopup::Open);
}

void GoldenCupPopup::OnDeactivated() {
    MessageSystem::StopListening(GoldenCupManager::keyShow, this, &GoldenCupPopup::Open);
}

void GoldenCupPopup::OnDestroyed() {
    EventPopup::OnDestroyed();
    auto& statics = GetWorld().Statics<PopupStatics>();
    // Clears the slot only while it still names this window, so a newer one that has taken it
    // stays reachable.
    if (statics.instance.TryGet() == this) statics.instance.Reset();
}

void GoldenCupPopup::SetUpPart(int part) {
    // The window's content shows before the part is set up: the prize boxes fill themselves by routines,
    // which only run on what is active.
    parent->SetActive(true);
    switch (static_cast<GoldenCupPart>(part)) {
        case GoldenCupPart::Start:
            OnShowStart();
            break;
        case GoldenCupPart::Main:
            OnShowMain();
            break;
        case GoldenCupPart::Reward:
            OnShowReward();
            break;
        // StartReward has no panel of its own: it joins at once and ends on the board.
        case GoldenCupPart::StartReward:
            OnClickClaim();
            break;
        case GoldenCupPart::Result:
            OnShowResult();
            break;
        // Help has nothing to fill from the manager.
        case GoldenCupPart::Help:
            break;
    }
}

// ---- Start

void GoldenCupPopup::OnShowStart() {
    if (popup_Ske) {
        popup_Ske->SetAnimation(0, "popup", false, 0);
        // The looping idle is queued behind the single run of "popup", so the host enters once and
        // then keeps moving.
        popup_Ske->AddAnimation(0, "idle", true);
    }
    bg->SetActive(false);
    GoldenCupManager* manager = Manager();
    if (!manager) return;
    // Makes sure a window is open before its remaining time is shown; it changes nothing when one
    // already is.
    manager->OpenNewEvent();
    if (Node* info = GetNode().FindById("start-info")) {
        int rivals = manager->compeConfig.botAmount;
        info->Get<Text>()->Set(fmt::format("Win levels to earn cups and race {} rivals up the board!", rivals));
    }
    StartPartRoutine(StartCountDown(Ref<GoldenCupPopup>(this)));
}

// Holds a Ref and looks the manager up again on each pass, so it ends by itself if either
// disappears during the one-second wait.
Routine GoldenCupPopup::StartCountDown(Ref<GoldenCupPopup> self) {
    // Until the next part or the close stops it.
    while (self) {
        GoldenCupManager* manager = self->Manager();
        if (!manager) co_return;
        self->timeStartCountText->Set(Remain(manager->RemainUntilClose()));
        co_await Seconds(1);
    }
}

void GoldenCupPopup::OnClickStart() {
    // The connection is checked before anything is joined, so a failed check leaves the session
    // untouched and the invitation on screen. The StartReward path does not pass through this
    // check.
    if (!MasterControl::IsConnectInternet()) {
        MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::MessagePopup, Action([] {
                                        MessageSystem::TriggerEvent(
                                            MessageKey::Popup::ShowMessage,
                                            std::string("You need an internet connection to continue"));
                                    }));
        return;
    }
    Vibrator::Vibrate(VibrationStrength::Light);
    JoinThenShowMain();
}

void GoldenCupPopup::OnClickClaim() {
    JoinThenShowMain();
}

void GoldenCupPopup::JoinThenShowMain() {
    GoldenCupManager* manager = Manager();
    if (!manager) return;
    // The opponents can arrive on a later frame, when this window may already be destroyed. The
    // Ref then skips the board, while the join is still logged.
    manager->CreatNewEvent([self = Ref<GoldenCupPopup>(this)] {
        if (GoldenCupPopup* popup = self.TryGet()) popup->Open(GoldenCupPart::Main);
        Device::LogEvent("GoldenCup_Join");
    });
}

// ---- Main

void GoldenCupPopup::OnShowMain() {
    parts.at(static_cast<int>(GoldenCupPart::Main))->SetActive(true);
    resultInfo->SetActive(false);
    StartPartRoutine(BoardCountDown(Ref<GoldenCupPopup>(this)));
    GoldenCupManager* manager = Manager();
    if (!manager) return;
    // Refreshes the player's entry and sorts the rows before they are read, since the loop below
    // takes a row's index plus one as its rank.
    manager->UpdateLeaderboard();
    // The rows first: a prize box fills itself by a routine, so only a shown row's box can be filled.
    const std::vector<CompetitionPlayer>& rows = manager->Players();
    for (size_t i = 0; i < players.size(); ++i) {
        bool has = i < rows.size();
        if (has) players[i]->SetPlayerInform(static_cast<int>(i) + 1, rows[i], false);
        players[i]->GetNode().SetActive(has);
    }
    // Has to follow the loop above, because SetGiftBox skips boxes whose rows are hidden.
    SetGiftBox(manager->MyPlayerRank());
    if (const CompetitionPlayer* me = manager->MyPlayers())
        myPlayer->SetPlayerInform(manager->MyPlayerRank(), *me, false);
    // Back to the top first: a scroll that does not move vertically leaves its content where it is.
    scroll->vertical = true;
    scroll->SetNormalizedPosition({0, 0});
    scroll->vertical = false;
    btnContinue->SetActive(false);
    if (increase10_) increase10_->SetActive(true);
    mainBack->SetActive(true);
    mainHelp->SetActive(true);
    SetBottomOffset(*scrollTransform, kBoardBottom);
    // Removes a handler left by an earlier part or an earlier call before adding a new one, so
    // they do not pile up.
    RemoveEventShowCompelete(*this);
    AddEventShowCompelete(*this, [this] {
        RemoveEventShowCompelete(*this);
        scroll->vertical = true;
        Preferences& prefs = Device::Prefs();
        // The flag is stored before the help opens, so the help comes up by itself on the first
        // completed showing and not on later ones.
        if (prefs.GetInt("FirtTimeShowGoldenC", 0) == 0) {
            prefs.SetInt("FirtTimeShowGoldenC", 1);
            OnShowHelp();
        }
    });
}

Routine GoldenCupPopup::BoardCountDown(Ref<GoldenCupPopup> self) {
    while (self) {
        GoldenCupManager* manager = self->Manager();
        if (!manager) co_return;
        auto remain = manager->RemainUntilClose();
        // Exactly zero still prints as a time; the first negative reading writes "Finished" and
        // ends the routine, so nothing overwrites that text afterwards.
        if (remain.count() < 0) {
            self->timeStartCountLBText->Set("Finished");
            co_return;
        }
        self->timeStartCountLBText->Set(Remain(remain));
        co_await Seconds(1);
    }
}

// Fills the row boxes by tier and the player's own box by rank. The live board passes the current
// rank, the result the stored one.
void GoldenCupPopup::SetGiftBox(int playerRank) {
    GoldenCupManager* manager = Manager();
    if (!manager) return;
    try {
        std::vector<ProgressEventReward> tiers = manager->Rewards();
        for (size_t i = 0; i < gifts.size(); ++i) {
            bool has = i < tiers.size();
            giftViews[i]->SetActive(has);
            // A board shorter than the tiers hides the rows past its last player, and their boxes with
            // them: they are filled when their rows show again.
            if (has && gifts[i]->GetNode().ActiveInHierarchy()) PrizeBox::SetUp(*gifts[i], tiers[i]);
        }
        // With 10 tiers, rank 10 still has a gift and rank 11 hides the picture.
        if (static_cast<int>(tiers.size()) < playerRank) {
            myGiftImg->GetNode().SetActive(false);
            return;
        }
        // Ranks start at 1 and tiers at 0, so rank 3 reads tier 2. The max keeps a rank of 0 from
        // wrapping around to a huge index.
        size_t index = static_cast<size_t>(std::max(playerRank - 1, 0));
        if (ProfileManager* profile = ProfileManager::Instance())
            myGiftImg->sprite = profile->GetGoldcupGiftSpr(static_cast<int>(index));
        // Shown before it is filled, because a box on a hidden node cannot run the routine that
        // fills it.
        myGiftImg->GetNode().SetActive(true);
        // With no tiers and a rank of 0 the test above lets the call through, so the index is
        // checked once more.
        if (index < tiers.size()) PrizeBox::SetUp(*myGift, tiers[index]);
    } catch (const std::exception& e) {
        kLog.Warn("the prize boxes stay as they were: {}", e.what());
    }
}

void GoldenCupPopup::SetBottomOffset(Node& node, float bottom) {
    // On a stretched axis the top edge sits at position - pivot * size from the parent's top, and the
    // bottom edge at -position - (1 - pivot) * size from its bottom.
    float top = node.position.y - node.pivot.y * node.size.y;
    node.size.y = -top - bottom;
    node.position.y = top + node.pivot.y * node.size.y;
}

// ---- Result

void GoldenCupPopup::OnShowResult() {
    GoldenCupManager* manager = Manager();
    // A pointer to the manager's own optional, so a missing manager and a missing reward both end
    // in the early exit below.
    const std::optional<RewardSetting>* stored = manager ? &manager->GetUnClaimReward() : nullptr;
    if (!stored || !stored->has_value()) {
        kLog.Warn("no result to show: the window closes");
        Hide();
        return;
    }
    const RewardSetting& result = **stored;
    // The rewards are absent once claimed; an empty list then lets the rank and board still show,
    // with no cells and a "Continue" button.
    std::vector<ListProgressRW> items = result.rewards.value_or(std::vector<ListProgressRW>{});

    parts.at(static_cast<int>(GoldenCupPart::Result))->SetActive(true);
    resultInfo->SetActive(true);
    resultRank->Set("#" + std::to_string(result.rank));
    for (size_t i = 0; i < giftBoxRes.size(); ++i) {
        bool has = i < items.size();
        if (has) giftBoxRes[i]->Setup(items[i].ToBrennicData(), 90, true, false);
        giftBoxRes[i]->SetActive(has, false);
    }
    // Filled while its block still shows: a box fills itself by a routine.
    const auto& blocks = resultInfo->Children();
    if (blocks.size() > 1) blocks[1]->SetActive(true);
    giftBox2->SetUp(GiftOf(items));
    // Ranks up to 10 show the gift block beside the rank. From 11 on that block is hidden and the
    // rank block moves to the middle, x from -222 to 0.
    bool prized = result.rank <= 10;
    if (blocks.size() > 1) blocks[1]->SetActive(prized);
    if (!blocks.empty()) blocks[0]->position = prized ? Vec2{-222, -63} : Vec2{0, -63};
    timeStartCountLBText->Set("Finished");
    // Ranks past the third show the plain chest, even after an earlier result of this window showed a
    // champion's.
    giftImg->sprite = giftImgDefault_;
    // Ranks 1 to 3 map to entries 0 to 2. The lower bound matters as much as the upper, since a
    // rank of 0 would index before the first entry.
    if (result.rank >= 1 && result.rank <= static_cast<int>(giftSprite.size())) {
        try {
            giftImg->SetSprite(giftSprite[static_cast<size_t>(result.rank - 1)]);
        } catch (const std::exception& e) {
            kLog.Warn("the result's chest keeps its picture: {}", e.what());
        }
    }

    // The label also carries the state: OnClickContinue compares it with "Claim". If the word
    // changes here alone, the winner's tap takes the other branch, which marks the reward claimed
    // without paying it.
    btnContinueText->Set(result.rank <= 1 && !items.empty() ? "Claim" : "Continue");

    // ShowListResult: the final board as it was stored at the close.
    std::vector<CompetitionPlayer> rows;
    // An unreadable snapshot costs just the rows: the list is emptied, every row view is hidden
    // below, and the rank and gifts stay on screen.
    try {
        rows = nlohmann::json::parse(result.saveData).get<std::vector<CompetitionPlayer>>();
    } catch (const std::exception& e) {
        kLog.Warn("the final board does not read, no rows shown: {}", e.what());
        rows.clear();
    }
    auto me = std::find_if(rows.begin(), rows.end(), [](const CompetitionPlayer& row) { return row.isPlayer; });
    if (me != rows.end()) myPlayer->SetPlayerInform(result.rank, *me, true);
    for (size_t i = 0; i < players.size(); ++i) {
        bool has = i < rows.size();
        if (has) players[i]->SetPlayerInform(static_cast<int>(i) + 1, rows[i], static_cast<int>(i) + 1 == result.rank);
        players[i]->GetNode().SetActive(has);
    }
    // The player's own gift by the rank that was stored, not the live one: the model's rows are gone.
    SetGiftBox(result.rank);

    // Here the continue button replaces close and help, so the player leaves through
    // OnClickContinue, which settles the reward.
    btnContinue->SetActive(true);
    // Cups for a board that has closed would go nowhere.
    if (increase10_) increase10_->SetActive(false);
    mainBack->SetActive(false);
    mainHelp->SetActive(false);
    SetBottomOffset(*scrollTransform, kResultBottom);
    scroll->vertical = false;
    RemoveEventShowCompelete(*this);
    AddEventShowCompelete(*this, [this] {
        RemoveEventShowCompelete(*this);
        scroll->vertical = true;
    });
}

void GoldenCupPopup::OnClickContinue() {
    if (btnContinueText->Value() == "Claim") {
        Open(GoldenCupPart::Reward);
        return;
    }
    // Below first place, or with nothing to pay, the reward is marked as claimed without giving
    // any item, so the result does not come up as a waiting prize again.
    if (GoldenCupManager* manager = Manager()) manager->OnClaimReward();
    OnClickClose();
    SetBottomOffset(*scrollTransform, kBoardBottom);
}

// ---- Reward

void GoldenCupPopup::OnShowReward() {
    GoldenCupManager* manager = Manager();
    // A copy and not a reference, so the rank and items used below do not depend on the manager's
    // record, which the claim changes.
    std::optional<RewardSetting> shown = manager ? manager->GetUnClaimReward() : std::nullopt;
    parts.at(static_cast<int>(GoldenCupPart::Reward))->SetActive(true);

    // With nothing stored the place is 0, and the gift below stays empty.
    int place = shown ? shown->rank : 0;
    winner.Show(place);

    ChestRewardPart::Reward reward;
    reward.skin = EventChest::GoldenCupSkin(place);
    if (shown && shown->rewards) reward.gift = GiftOf(*shown->rewards);
    // Runs when the chest pays, possibly much later, so it looks the manager up again and tests
    // that the reward is still unclaimed. The items are given before the claim is recorded, and
    // false means that nothing was paid. The captured gift is the one the chest displayed.
    reward.pay = [gift = reward.gift] {
        GoldenCupManager* owner = GoldenCupManager::instance();
        if (!owner || !owner->HasUnclaimReward()) return false;
        for (const BrennicRewardData& item : gift.reward) UtilityManager::Receive(item);
        owner->OnClaimReward();
        return true;
    };
    reward.close = [self = Ref<GoldenCupPopup>(this)] {
        if (GoldenCupPopup* popup = self.TryGet()) popup->OnClose();
    };
    chestReward->Show(std::move(reward));
    // Drops the handler that Main or Result may have left waiting, so it does not unlock the
    // board's scroll or open the help over the chest.
    RemoveEventShowCompelete(*this);
}

void GoldenCupPopup::Increase10() {
    if (GoldenCupManager* manager = Manager()) manager->IncreaseCup(10);
    // Redraws the whole board, which sorts it again, so the added cups show in the rank at once.
    OnShowMain();
}

}  // namespace cv
