/*
 * Drives the event window: a request for a part arrives through Show, directly or as a message,
 * and SetUpPart turns it into the matching panel, texts and countdown. Session data is read from
 * the manager each time a part is set up, while the result and the chest work on result_, a copy
 * of the stored reward. Joining leads from Start to the leaderboard through the manager's
 * callback, and a finished session leads from the result to the chest or straight out. OnCreated
 * must have bound the nodes before any part is shown, since the other methods use those pointers
 * mostly unchecked.
 */
#include "events/bolt_rush/bolt_rush_popup.h"

#include <algorithm>
#include <exception>

#include "core/prefs/device.h"
#include "core/sound/audio_manager.h"
#include "core/sound/vibrator.h"
#include "core/util/utility_manager.h"
#include "core/widgets/reward_icons.h"
#include "engine/anim/particle_emitter.h"
#include "engine/anim/particle_presets.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/bolt_rush/bolt_rush_messages.h"
#include "events/bolt_rush/bolt_rush_texts.h"
#include "events/models/collectible.h"
#include "events/ui/chest_reward_part.h"
#include "events/ui/event_btn.h"
#include "events/ui/event_chest.h"
#include "events/ui/golden_cup_player_ui.h"
#include "events/ui/prize_box.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "rewards/gift_group.h"
#include "services/fire_base_manager.h"
#include "services/root/master_control.h"

namespace cv {

namespace {

constexpr LogTag kLog{"BoltRushPopup"};

// Kept in the World's statics and not in a global, so each world has its own slot for the window.
struct PopupStatics {
    Ref<BoltRushPopup> current;
};

// Can be null, so callers test the result before they use it.
BoltRushManager* Manager() {
    return BoltRushManager::instance();
}

// Returns null both for a missing node and for a node without the component, so a layout may leave
// the piece out.
template <class T>
T* Optional(Node& root, std::string_view id) {
    Node* node = root.FindById(id);
    return node ? node->Get<T>() : nullptr;
}

// The walk starts at the node itself, so a node counts as being under itself.
bool IsUnder(const Node& node, const Node& ancestor) {
    for (const Node* at = &node; at; at = at->Parent())
        if (at == &ancestor) return true;
    return false;
}

// The text layout breaks lines at line feeds; a carriage return before one would draw as a glyph.
std::string WithoutReturns(std::string text) {
    std::erase(text, '\r');
    return text;
}

// Player ranks count from 1; the tiers from 0, and a rank beyond them takes the first.
ProgressEventReward TierOf(const std::vector<ProgressEventReward>& tiers, int rank) {
    if (tiers.empty()) return {};
    // With three tiers, rank 3 gives index 2, while rank 0 and rank 4 both give index 0. The range
    // test comes before the subtraction, so rank 0 never wraps round to a huge size_t.
    size_t index = rank >= 1 && static_cast<size_t>(rank) <= tiers.size() ? static_cast<size_t>(rank - 1) : 0;
    return tiers[index];
}

}  // namespace

// Null when no world is running, when no window was created in it, or when the registered one is
// gone.
BoltRushPopup* BoltRushPopup::Current() {
    World* world = World::TryCurrent();
    return world ? world->Statics<PopupStatics>().current.TryGet() : nullptr;
}

void BoltRushPopup::OnCreated() {
    // Set before the base's OnCreated runs, so the base already finds the help part's number
    // there.
    helpPart = static_cast<int>(BoltRushPart::Help);
    EventPopup::OnCreated();
    Node& node = GetNode();
    GetWorld().Statics<PopupStatics>().current = Ref<BoltRushPopup>(this);
    // Only four parts own a panel. Progress and Result borrow Main's, and StartReward and
    // StartInBanner act without one of their own, so a lookup in parts for those values finds
    // nothing.
    BindParts({{static_cast<int>(BoltRushPart::Start), "part-start"},
               {static_cast<int>(BoltRushPart::Help), "part-help"},
               {static_cast<int>(BoltRushPart::Main), "part-main"},
               {static_cast<int>(BoltRushPart::Reward), "part-reward"}});

    timeStartCountText = &node.Find<Text>("start-count");
    messText = &node.Find<Text>("start-message");
    popup_Ske = &node.Require("start-character");
    gift = &PrizeBox::Attach(node.Require("start-prize"));
    node.Find<Button>("start").OnClick(this, &BoltRushPopup::OnClickStartPopup);

    progressTable = &node.Require("progress-table");
    rankText = &node.Find<Text>("rank-text");
    rankZone = &node.Require("rank-zone");
    rewardZone = &node.Require("reward-zone");
    // Cells are found by counting up from gift-0 and the search ends at the first missing id: with
    // gift-0, gift-1 and gift-3 in the layout, only two cells are used.
    for (int i = 0;; ++i) {
        Node* cell = node.FindById("gift-" + std::to_string(i));
        if (!cell) break;
        GiftItem* item = cell->Get<GiftItem>();
        gifts.push_back(item ? item : &cell->Add<GiftItem>());
    }
    if (Node* box = node.FindById("gift-box")) giftBoxs = &PrizeBox::Attach(*box);
    eventTime = &node.Find<Text>("event-time");
    Node& rows = node.Require("rows");
    // A row for every player of a session: the opponents and the player.
    int rowCount = Manager() && Manager()->collectConfig ? Manager()->collectConfig->botAmount + 1 : 10;
    // The rows count bolts, not the shared row's cups.
    const SpriteFrame* bolt = node.Find<Image>("bolt-icon").sprite;
    // Nine opponents make ten rows, which is also the number used without a configuration. The
    // clamp keeps at least one row and at most 50, whatever the configuration says. Rows are made
    // once here and later only filled or hidden.
    for (int i = 0; i < std::clamp(rowCount, 1, 50); ++i) {
        GoldenCupPlayerUI& row = GoldenCupPlayerUI::Make(rows);
        if (Image* icon = Optional<Image>(row.GetNode(), "score-icon"); icon && bolt) icon->sprite = bolt;
        players.push_back(&row);
    }
    list_ = &node.Require("list");
    // The layout's own place and size are remembered, because ShowProgressTable computes from them
    // each time; working from the current values would add the offsets up with every call.
    listPosition_ = list_->position;
    listSize_ = list_->size;
    btnContinue = &node.Require("btn-continue");
    btnContinueText = &btnContinue->Find<Text>("label");
    btnContinue->Find<Button>("btn-continue").OnClick(this, &BoltRushPopup::OnClickContinue);
    mainBack = &node.Require("main-back");
    mainHelp = &node.Require("btn-help");
    if (Node* debug = node.FindById("increase10")) {
        MasterControl* control = MasterControl::Instance();
        // The control that adds bolts is hidden and left unbound unless the master control is in
        // the Unlock state.
        bool testBuild = control && control->ControlState() == MasterControlState::Unlock;
        debug->SetActive(testBuild);
        if (testBuild) debug->Find<Button>("increase10-btn").OnClick(this, &BoltRushPopup::Increase10);
    }

    winner.Bind(node);
    for (std::string_view id : {"medal-1", "medal-2", "medal-3"}) winner.medals.push_back(node.Find<Image>(id).sprite);
    Node& rewardPart = *parts.at(static_cast<int>(BoltRushPart::Reward));
    // The chest's look: the box rises from the chest's mouth to under it, and the hint waits a little longer.
    chestReward = &rewardPart.Add<ChestRewardPart>();
    chestReward->giftFromY = -40;
    chestReward->giftToY = -400;
    chestReward->claimDelay = 2.5f;
    Node& confetti = node.Require("confetti");
    auto& emitter = confetti.Add<ParticleEmitter>();
    emitter.settings = particle_presets::Confetti();
    emitter.settings.area = {1000, 40};
    if (Node* sprites = node.FindById("confetti-sprites")) {
        std::vector<Image*> images;
        sprites->GetInChildren(images, true);
        for (Image* image : images)
            if (image->sprite) emitter.sprites.push_back(image->sprite);
    }

    // Every panel has its own way out; the base binds only the first "close".
    std::vector<Button*> buttons;
    node.GetInChildren(buttons, true);
    for (Button* button : buttons) {
        Node& at = button->GetNode();
        // The base's own close button is left out because it is already bound; a second handler
        // would run the close twice on one press.
        if (button == btnClose || (at.id != "close" && at.id != "main-back")) continue;
        button->silent = true;
        // The chest page closes through its own piece, which runs the window's close once.
        if (IsUnder(at, rewardPart)) continue;
        button->OnClick(*this, [this] { OnClickClose(); });
    }
    // Help opened from the banner has no leaderboard under it: closing it closes the window.
    if (closeHelp)
        if (Button* button = closeHelp->Get<Button>()) {
            // The base's handler goes first, so that a press runs OnCloseHelpPanel alone, which
            // chooses between closing the help and closing the window.
            button->onClick.Disconnect(*this);
            button->OnClick(this, &BoltRushPopup::OnCloseHelpPanel);
        }
}

void BoltRushPopup::OnActivated() {
    MessageSystem::StartListening(keyShow, this, &BoltRushPopup::OnShowMessage);
}

void BoltRushPopup::OnDeactivated() {
    MessageSystem::StopListening(keyShow, this, &BoltRushPopup::OnShowMessage);
}

void BoltRushPopup::OnDestroyed() {
    auto& statics = GetWorld().Statics<PopupStatics>();
    // The slot is emptied only if it still points here, so a newer window that has registered
    // itself keeps its place.
    if (statics.current.TryGet() == this) statics.current.Reset();
    // The sway loops without end and the spring's completion callback holds a plain this, so both
    // must stop before the window goes.
    if (popup_Ske) KillTweens(*popup_Ske);
    EventPopup::OnDestroyed();
}

void BoltRushPopup::Show(BoltRushPart part) {
    // Joining from the banner opens nothing after the first time: the result screen stays in use.
    if (part == BoltRushPart::StartInBanner && Device::Prefs().GetInt(kFirstHelp, 0) != 0) {
        // A window that isn't on screen is put back to its hidden state; one that is showing keeps
        // its current part.
        if (!isShowing) Hide();
        return;
    }
    ShowPart(static_cast<int>(part));
    // The first prize shows on the Start panel only; a hidden box cannot play its cells in.
    if (gift && Manager() && gift->GetNode().ActiveInHierarchy())
        PrizeBox::SetUp(*gift, TierOf(Manager()->Rewards(), 1), 0.85f);
}

void BoltRushPopup::Hide() {
    Clear();
    StopPartRoutines();
    EventPopup::Hide();
}

// Undoes what OnShowResult does to the buttons, so that a window reopened on the leaderboard has
// its back and help buttons again and no Continue.
void BoltRushPopup::Clear() {
    btnContinue->SetActive(false);
    mainBack->SetActive(true);
    mainHelp->SetActive(true);
}

void BoltRushPopup::ShowPanel(BoltRushPart part) {
    for (auto& [value, panel] : parts)
        if (panel) panel->SetActive(value == static_cast<int>(part));
}

// Fills the part that was asked for. Parts that borrow the leaderboard panel switch it on first,
// because no panel is bound to their own number.
void BoltRushPopup::SetUpPart(int part) {
    switch (static_cast<BoltRushPart>(part)) {
        case BoltRushPart::Main:
            OnShowMain();
            break;
        case BoltRushPart::Progress:
            // Progress and Result are the leaderboard with a block over it.
            ShowPanel(BoltRushPart::Main);
            OnShowProgress();
            break;
        case BoltRushPart::Reward:
            OnShowReward();
            break;
        case BoltRushPart::StartReward:
            // No panel of its own: a session is requested at once, and the leaderboard opens from
            // the callback.
            OnClickClaim();
            break;
        case BoltRushPart::Start:
            OnShowStartPopUp();
            break;
        case BoltRushPart::Result:
            ShowPanel(BoltRushPart::Main);
            OnShowResult();
            break;
        case BoltRushPart::StartInBanner:
            OnShowMainFromBanner();
            break;
        case BoltRushPart::Help:
            break;
    }
}

// Clears the earlier registration before adding the new one, so only the action of the part set up
// last is left waiting for the window to finish appearing.
void BoltRushPopup::WhenShown(std::function<void()> action) {
    RemoveEventShowCompelete(*this);
    AddEventShowCompelete(*this, [this, action = std::move(action)] {
        RemoveEventShowCompelete(*this);
        action();
    });
}

void BoltRushPopup::ShowProgressTable(bool shown, float bottomRoom) {
    progressTable->SetActive(shown);
    // Stretched: the size adds to the stretch, so the top moves down by the block's height and the
    // bottom up by the room asked for under the list.
    float room = shown ? progressTable->size.y + 10 : 0;
    // Half of the difference goes to the position and the whole sum comes off the height. With a
    // block 190 high, room is 200; with 70 asked for below, the centre moves by 65 and the height
    // shrinks by 270, so the top edge moves 200 down and the bottom edge 70 up.
    list_->position = {listPosition_.x, listPosition_.y + (room - bottomRoom) / 2};
    list_->size = {listSize_.x, listSize_.y - room - bottomRoom};
}

void BoltRushPopup::FirstTimeHelp() {
    Preferences& prefs = Device::Prefs();
    if (prefs.GetInt(kFirstHelp, 0) != 0) return;
    // Stored before the help opens, so the story appears by itself once per device even if the
    // player quits while reading it. OnShowMainFromBanner uses the same flag, so whichever comes
    // first uses it up.
    prefs.SetInt(kFirstHelp, 1);
    OnShowHelp();
}

// Start.

void BoltRushPopup::OnShowStartPopUp() {
    // Reopening the panel may find the endless sway still running; without this it would fight the
    // new spring over the same node.
    KillTweens(*popup_Ske);
    popup_Ske->scale = {0.2f, 0.2f};
    popup_Ske->rotation = 0;
    // "popup" once, then "idle": the diver springs in and then sways in the current.
    DoScale(*popup_Ske, 1.f, 0.6f).SetEase(Ease::OutBack).OnComplete([this] {
        popup_Ske->rotation = -4;
        DoRotate(*popup_Ske, 4.f, 1.6f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    });
    if (bg) bg->SetActive(false);
    BoltRushManager* manager = Manager();
    if (!manager) return;
    manager->OpenNewEvent();
    messText->Set(WithoutReturns(BoltRushTexts::StartMessage(manager->TimeEvent())));
    StartPartRoutine(StartCountDown(Ref<BoltRushPopup>(this)));
}

// Holds a Ref and resolves it anew on each pass, because the window can be destroyed during the
// one-second wait. The raw pointer must not be used after the co_await.
Routine BoltRushPopup::StartCountDown(Ref<BoltRushPopup> self) {
    while (BoltRushPopup* popup = self.TryGet()) {
        if (BoltRushManager* manager = Manager())
            popup->timeStartCountText->Set(EventBtn::CountDown(manager->RemainUntilClose()));
        co_await Seconds(1);
    }
}

void BoltRushPopup::OnClickStartPopup() {
    PlaySfx(SoundSfx::Click);
    if (!EventConnectionOrMessage()) return;
    Vibrator::Vibrate(VibrationStrength::Light);
    OnClickClaim();
}

void BoltRushPopup::OnClickClaim() {
    BoltRushManager* manager = Manager();
    if (!manager) return;
    Ref<BoltRushPopup> self(this);
    // Captures a Ref, not this: if the window is gone when the manager calls back, no panel is
    // touched and no join is logged.
    manager->CreatNewEvent([self] {
        BoltRushPopup* popup = self.TryGet();
        if (!popup) return;
        popup->ShowPart(static_cast<int>(BoltRushPart::Main));
        Device::LogEvent("BoltRush_Join");
    });
}

// The leaderboard.

void BoltRushPopup::OnShowMain() {
    StartPartRoutine(SessionCountDown(Ref<BoltRushPopup>(this)));
    ShowProgressTable(false);
    ShowList();
    WhenShown([this] { FirstTimeHelp(); });
}

Routine BoltRushPopup::SessionCountDown(Ref<BoltRushPopup> self) {
    while (BoltRushPopup* popup = self.TryGet()) {
        BoltRushManager* manager = Manager();
        if (!manager) co_return;
        auto remain = manager->RemainUntilEnd();
        // Exactly zero still counts as running; the first negative value writes the final text and
        // ends the routine, so a session started later needs a new one from OnShowMain.
        if (remain.count() < 0) {
            popup->eventTime->Set("Finished");
            co_return;
        }
        popup->eventTime->Set(EventBtn::CountDown(remain));
        co_await Seconds(1);
    }
}

void BoltRushPopup::ShowList() {
    BoltRushManager* manager = Manager();
    if (!manager) return;
    // Must come before the rank and the rows are read, so that both describe the same refreshed
    // order. A row's rank is its index plus one, and the row whose rank equals the player's is
    // marked as theirs.
    manager->UpdateLeaderboard();
    int mine = manager->MyPlayerRank();
    const std::vector<CollectiblePlayer>& rows = manager->Players();
    for (size_t i = 0; i < players.size(); ++i) {
        bool shown = i < rows.size();
        players[i]->GetNode().SetActive(shown);
        if (shown) players[i]->SetPlayerInform(static_cast<int>(i) + 1, rows[i], static_cast<int>(i) + 1 == mine);
    }
}

void BoltRushPopup::OnShowProgress() {
    ShowProgressTable(true);
    SetRank();
    SetGift();
    ShowList();
    WhenShown([this] { FirstTimeHelp(); });
}

void BoltRushPopup::SetRank() {
    if (BoltRushManager* manager = Manager()) rankText->Set("#" + std::to_string(manager->MyPlayerRank()));
}

// The cells show as many items as there are cells, and the box receives the full list: with three
// cells and five items, the last two appear only through the box.
void BoltRushPopup::SetGiftCells(const std::vector<BrennicRewardData>& items) {
    for (size_t i = 0; i < gifts.size(); ++i) {
        if (i < items.size())
            gifts[i]->Setup(items[i], 90, true, false);
        else
            // A tier with fewer items than cells leaves the rest empty.
            gifts[i]->GetNode().SetActive(false);
    }
    if (giftBoxs) giftBoxs->SetUp(RewardGiftData(items));
}

void BoltRushPopup::SetGift() {
    if (BoltRushManager* manager = Manager()) SetGiftCells(manager->Reward().ToBrennicData());
}

// The result.

void BoltRushPopup::OnShowResult() {
    BoltRushManager* manager = Manager();
    // Copied, so the page keeps its rank, prize and rows even if the manager's stored reward
    // changes while it is showing.
    result_ = manager ? manager->GetUnClaimReward() : std::nullopt;
    eventTime->Set("Finished");
    // The result's button sits on the panel's lower edge: the last row stops above it.
    ShowProgressTable(true, kContinueRoom);
    int finalRank = result_ ? result_->rank : 0;
    // Claim needs first rank and a non-empty stored prize. Without a stored result the rank is 0,
    // which passes the rank test, so the check on result_ is what turns the button to Continue.
    bool prize = finalRank <= 1 && result_ && result_->rewards && !result_->rewards->empty();
    rankText->Set("#" + std::to_string(finalRank));
    btnContinueText->Set(prize ? "Claim" : "Continue");
    // The winner's rank moves left to make room for the prize beside it; for other ranks the prize
    // is hidden and the rank sits in the middle.
    rankZone->position.x = finalRank == 1 ? -220.f : 0.f;
    rewardZone->SetActive(finalRank == 1);
    // The prize of the stored rank: once the window has closed the model has no rows to rank.
    std::vector<BrennicRewardData> items;
    if (result_ && result_->rewards)
        for (const ListProgressRW& item : *result_->rewards) items.push_back(item.ToBrennicData());
    else if (manager)
        items = TierOf(manager->Rewards(), finalRank).ToBrennicData();
    SetGiftCells(items);

    std::vector<CollectiblePlayer> rows;
    bool readable = false;
    if (result_) {
        // The final standings were saved as JSON text with the reward. Text that doesn't parse or
        // doesn't fit the player type throws; the rows are then all hidden, while rank, prize and
        // button keep working.
        try {
            rows = nlohmann::json::parse(result_->saveData).get<std::vector<CollectiblePlayer>>();
            readable = true;
        } catch (const std::exception& e) {
            kLog.Warn("the result's leaderboard does not read: {}", e.what());
        }
    }
    if (readable) {
        for (size_t i = 0; i < players.size(); ++i) {
            bool shown = i < rows.size();
            players[i]->GetNode().SetActive(shown);
            if (shown)
                players[i]->SetPlayerInform(static_cast<int>(i) + 1, rows[i], static_cast<int>(i) + 1 == finalRank);
        }
    } else {
        for (GoldenCupPlayerUI* row : players) row->GetNode().SetActive(false);
    }
    btnContinue->SetActive(true);
    mainBack->SetActive(false);
    mainHelp->SetActive(false);
}

void BoltRushPopup::OnClickContinue() {
    PlaySfx(SoundSfx::Click);
    // The label written by OnShowResult is the only record of which case applies, so changing or
    // translating the word there means changing this comparison too.
    if (btnContinueText->Value() == "Claim") {
        OnShowReward();
        return;
    }
    // No prize was paid, so the manager is told false, which selects the break for that case and
    // settles the stored result before the window closes.
    if (BoltRushManager* manager = Manager()) manager->OnClaimReward(false);
    OnClickClose();
}

// The chest.

void BoltRushPopup::OnShowReward() {
    BoltRushManager* manager = Manager();
    // The reward stored now: the one read by an earlier result of this window may have been claimed
    // since, and the chest must show what its press pays.
    if (manager) result_ = manager->GetUnClaimReward();
    ShowPanel(BoltRushPart::Reward);
    // The Continue button gets here without ShowPart, so the panel and the current part are both
    // set by hand.
    currentPart = static_cast<int>(BoltRushPart::Reward);

    int finalRank = result_ ? result_->rank : 0;
    winner.Show(finalRank);

    ChestRewardPart::Reward reward;
    reward.skin = EventChest::BoltRushSkin(finalRank);
    if (result_ && result_->rewards)
        for (const ListProgressRW& item : *result_->rewards)
            reward.gift.reward.push_back({item.rewardType, item.value, 0});
    // Paid and marked claimed together, at the press.
    reward.pay = [gift = reward.gift] {
        BoltRushManager* owner = Manager();
        if (!owner || !owner->HasUnclaimReward()) return false;
        for (const BrennicRewardData& item : gift.reward) UtilityManager::Receive(item);
        owner->OnClaimReward(true);
        return true;
    };
    reward.close = [self = Ref<BoltRushPopup>(this)] {
        if (BoltRushPopup* popup = self.TryGet()) popup->OnClickClose();
    };
    chestReward->Show(std::move(reward));
    // Drops a waiting WhenShown action, so the first-time help cannot open over the chest.
    RemoveEventShowCompelete(*this);
}

// Help.

void BoltRushPopup::OnShowMainFromBanner() {
    Preferences& prefs = Device::Prefs();
    if (prefs.GetInt(kFirstHelp, 0) != 0) return;
    prefs.SetInt(kFirstHelp, 1);
    OnShowHelp();
    if (bg) bg->SetActive(false);
}

void BoltRushPopup::OnCloseHelpPanel() {
    auto main = parts.find(static_cast<int>(BoltRushPart::Main));
    // Main being inactive means that the help has no leaderboard beneath it, so the whole window
    // closes; otherwise only the help does.
    if (main != parts.end() && main->second && !main->second->ActiveSelf()) {
        OnClickClose();
        return;
    }
    OnCloseHelp();
}

void BoltRushPopup::Increase10() {
    if (BoltRushManager* manager = Manager()) manager->UpdateProgress(100);
    // Called directly and not through ShowPart: the rows are read again and the rank block is
    // hidden, with no change of panel.
    OnShowMain();
}

}  // namespace cv
