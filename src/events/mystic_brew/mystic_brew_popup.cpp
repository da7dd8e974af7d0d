/*
 * Runs the brewing event's window, a page with sheets laid over it, and carries a stage from its
 * board to its reward. Open takes a part number from the message bus, SetUp switches the page and
 * SetUpPart fills it. On the main page the saved record picks the stage, BoardRoutine makes the
 * board, and the board calls back on a win, a loss or a wrong row. A win is saved and paid first;
 * the pour, the cauldron, the flying gift and the page turn only show it. Flags such as
 * winPending_, pourPending_ and turnPending_ mark a step that is still open.
 */
#include "events/mystic_brew/mystic_brew_popup.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/prefs/device.h"
#include "core/sound/audio_manager.h"
#include "core/sound/vibrator.h"
#include "core/tutorial/tutorial_panel.h"
#include "core/util/time_extension.h"
#include "core/util/utility_manager.h"
#include "core/widgets/reward_icons.h"
#include "core/windows/placement.h"
#include "engine/anim/particle_presets.h"
#include "engine/anim/rig.h"
#include "engine/anim/tween.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "events/mystic_brew/book_flip.h"
#include "events/mystic_brew/brew_reward_box.h"
#include "events/mystic_brew/mystic_brew_config.h"
#include "events/mystic_brew/mystic_brew_manager.h"
#include "events/mystic_brew/mystic_brew_ui.h"
#include "events/ui/event_chest.h"
#include "events/ui/event_rig.h"
#include "home/buttons/tooltip_btn.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "rewards/gift_group.h"
#include "services/root/master_control.h"
#include "shop/profile/frame_data.h"

namespace cv {

namespace {

constexpr LogTag kLog{"MysticBrewPopup"};
constexpr int kHelpSounds = 4;
// Local y the previous board slides to as the next one comes.
constexpr float kBoardLeaveY = -1500;
constexpr float kBoardFadeSeconds = 0.45f;
// A won stage that has not reached its next board in this time lets the window close again: the stage
// is paid and saved already, so closing then loses nothing.
constexpr float kWinWatchSeconds = 12;
// The longest a row takes to pour: its bottles fly and pour together.
constexpr float kPourWatchSeconds = 3;
// The final prize's small cells beside the elixirs and on the invitation.
constexpr float kBoxScale = 0.8f;
// Their icons are drawn within a square of this side, whatever the picture's own size: a coin's
// picture is twice a booster's, and at their own sizes the cells overlapped.
constexpr float kBoxIconSide = 100;

// Lives in the World's statics and not in a global, and holds a Ref, so Instance() gives null when
// there is no world or the popup is gone.
struct PopupStatics {
    Ref<MysticBrewPopup> instance;
};

// Zero and negative spans both read as "Finished", so a countdown that has run past its end shows
// no negative time.
std::string Remain(std::chrono::duration<double> span) {
    if (span.count() <= 0) return "Finished";
    return TimeExtension::ToMyString(span, "d", "h", "m", "s");
}

// Sets the items alone and leaves the gift's other fields at their defaults; a caller that needs
// other flags sets them on the result, as OnClickClaimReward does.
RewardGiftData GiftOf(const std::vector<BrennicRewardData>& items) {
    RewardGiftData gift;
    gift.reward = items;
    return gift;
}

// Keeps a reward icon within its square: the cell sets the picture's own size at every fill.
class FitIcon : public Component {
public:
    explicit FitIcon(float side) : side_(side) {}
    void OnLateUpdate(float) override {
        Node& icon = GetNode();
        // The smaller ratio wins, so the whole picture fits and keeps its shape: with a side of
        // 100, a 200 by 150 icon gets min(0.5, 0.67) = 0.5 and is drawn 100 by 75. A 50 by 50 icon
        // is enlarged by 2. A picture that has no size yet keeps scale 1, which avoids a division
        // by zero.
        float fit = icon.size.x > 0 && icon.size.y > 0 ? std::min(side_ / icon.size.x, side_ / icon.size.y) : 1;
        icon.scale = {fit, fit};
    }

private:
    float side_;
};

// Builds a cell in code for the gift boxes, which get this function as their giftIconPref. The
// icon and quantity references must be set before the cell is returned, since the box receives
// only the GiftIcon. Neither picture nor label is a raycast target, so they do not catch taps
// meant for what lies behind.
GiftIcon& MakeSmallCell(Node& where) {
    Node& cell = where.AddChild("GiftIcon");
    cell.size = {130, 150};
    GiftIcon& gift = cell.Add<GiftIcon>();
    Node& iconNode = cell.AddChild("icon");
    iconNode.position = {0, -20};
    Image& icon = iconNode.Add<Image>();
    icon.raycastTarget = false;
    iconNode.Add<FitIcon>(kBoxIconSide);
    gift.icon = Ref<Image>(&icon);
    Node& label = cell.AddChild("quantity");
    label.position = {0, 48};
    label.size = {160, 52};
    Text& text = label.Add<Text>();
    text.fontSize = 42;
    text.outlineWidth = 4;
    text.outlineColor = Color{0.18f, 0.08f, 0.3f, 1};
    text.raycastTarget = false;
    gift.quantiy = Ref<Text>(&text);
    return gift;
}

Text* TextOf(Node& root, const std::string& id) {
    Node* node = root.FindById(id);
    return node ? node->Get<Text>() : nullptr;
}

// A layout without the node, or with a node that has no Button, is skipped silently, so an
// optional control needs no check at the call.
void Bind(Node& root, const std::string& id, Object& owner, std::function<void()> click) {
    if (Node* node = root.FindById(id))
        if (Button* button = node->Get<Button>()) button->OnClick(owner, std::move(click));
}

}  // namespace

MysticBrewPopup* MysticBrewPopup::Instance() {
    World* world = World::TryCurrent();
    return world ? world->Statics<PopupStatics>().instance.TryGet() : nullptr;
}

MysticBrewManager* MysticBrewPopup::Manager() const {
    return MysticBrewManager::instance();
}

// Null means that there is no manager or that no stages are loaded. Callers test for it and leave
// out what depends on the stages, so the window can still open and close.
const MysticBrewConfig* MysticBrewPopup::Config() const {
    MysticBrewManager* manager = Manager();
    if (!manager || manager->brewConfig.stageDatas.empty()) return nullptr;
    return &manager->brewConfig;
}

void MysticBrewPopup::OnCreated() {
    Node& node = GetNode();
    // The event's own help story, in place of the shared one.
    helpAnim = AttachEventRig(node.FindById("help-anim"), kHelpRig);
    EventPopup::OnCreated();
    GetWorld().Statics<PopupStatics>().instance = Ref<MysticBrewPopup>(this);
    helpPart = static_cast<int>(MysticPart::Help);
    helpSounds = kHelpSounds;
    // Main and FinishLastPlay name the same node, since the last play uses the ordinary board
    // page. SetUp has to allow for two keys with one panel.
    BindParts({{static_cast<int>(MysticPart::Main), "part-main"},
               {static_cast<int>(MysticPart::Help), "part-help"},
               {static_cast<int>(MysticPart::Start), "part-start"},
               {static_cast<int>(MysticPart::End), "part-end"},
               {static_cast<int>(MysticPart::Reward), "part-reward"},
               {static_cast<int>(MysticPart::FinalReward), "part-final"},
               {static_cast<int>(MysticPart::Finish), "part-finish"},
               {static_cast<int>(MysticPart::FinishLastPlay), "part-main"}});

    if (Text* text = TextOf(node, "main-time")) endTimeTexts.push_back(text);
    startTime = TextOf(node, "start-time");
    if (startTime) closeTimeTexts.push_back(startTime);
    cauIdron = AttachEventRig(node.FindById("cauldron"), kCauldronRig);
    witchAnim = AttachEventRig(node.FindById("witch"), kWitchRig);
    book = AttachEventRig(node.FindById("book-anim"), kBookRig);
    // The scenery of the other pages moves as the attic does.
    for (const char* id : {"start-cauldron", "end-cauldron"})
        if (Rig* rig = AttachEventRig(node.FindById(id), kCauldronRig)) rig->SetAnimation(0, "idle", true);
    for (const char* id : {"start-witch", "finish-witch"})
        if (Rig* rig = AttachEventRig(node.FindById(id), kWitchRig)) rig->SetAnimation(0, "idle", true);
    bg = &Find<Image>("main-bg");
    // The conditional at the end of the loop stores the first row in boxGift and the second in
    // boxGift2, which relies on boxGift starting out null. Keep the order of the ids: OnShowStart
    // fills boxGift, the row of the start page.
    for (const char* id : {"start-gifts", "main-gift-row"}) {
        Node& row = node.Require(id);
        BoxContainGIft& box = row.Add<BoxContainGIft>();
        box.giftIconPref = MakeSmallCell;
        (boxGift ? boxGift2 : boxGift) = &box;
    }
    gameplay = &node.Require("gameplay");
    gameplayParent = &node.Require("game-parent");
    fillPos = &node.Require("fill-pos");
    progressBar = &node.Require("progress-bar");
    stageLabel = TextOf(node, "stage-label");
    brewLeftText = &Find<Text>("brew-left");
    levelStage = &node.Require("level-stage");
    elixirs = &node.Require("elixirs");
    toolBtn = &elixirs->Add<TooltipBtn>();
    Bind(node, "elixirs", *this, [this] { toolBtn->OnClickToolTip(); });
    flipController = &node.Require("book").Add<BookFlipController>();
    previewGift = &node.Require("preview-gift").Add<GiftItem>();
    filterWin = &node.Require("filter-win");
    filterText = &Find<Text>("filter-text");
    bgSprites = {"events/mystic_brew/background_1", "events/mystic_brew/background_2",
                 "events/mystic_brew/background_3"};
    tut = &node.Require("tut");
    rewardContent = &node.Require("reward-content");
    titleRW = &node.Require("title-rw");
    rwAnim = &node.Require("rw-anim").Add<EventChest>();
    claimRwBtn = &Find<Button>("claim-rw");
    closeFinalRw = &node.Require("close-final-rw");
    Node& gifts = node.Require("gift-box");
    // The ids must run from item-0 without a gap, because the loop stops at the first one it
    // cannot find. The items get their components before the GiftGroup is added to their parent.
    for (int i = 0; Node* item = gifts.FindById("item-" + std::to_string(i)); ++i) item->Add<GiftItem>();
    giftBox = &gifts.Add<GiftGroup>();

    // The effects: a burst of violet and emerald shards per slot, sparkles on the book.
    AssetStore* store = AssetStore::Find();
    const SpriteFrame* spark = store ? store->TrySprite("events/mystic_brew/sparkle") : nullptr;
    // The emitter for slot i comes from node break-i, again up to the first missing number, so an
    // index into particles is the slot's number. Each has its own seed, counted from 1, so that
    // the bursts do not all start from the same one.
    for (int i = 0; Node* at = node.FindById("break-" + std::to_string(i)); ++i) {
        ParticleEmitter& burst = at->Add<ParticleEmitter>();
        burst.settings = particle_presets::Sparks();
        // Violet, emerald and gold shards.
        burst.settings.palette = {Color{0.73f, 0.55f, 0.96f, 1}, Color{0.49f, 0.95f, 0.71f, 1},
                                  Color{1, 0.9f, 0.54f, 1}};
        burst.playOnStart = false;
        burst.seed = static_cast<uint64_t>(i) + 1;
        particles.push_back(&burst);
    }
    bookEfx = &node.Require("book-efx").Add<ParticleEmitter>();
    bookEfx->settings = particle_presets::Sparks();
    bookEfx->playOnStart = false;
    if (spark) bookEfx->sprites.push_back(spark);
    if (store) {
        overrideSpriteTut[0] = store->TrySprite("events/mystic_brew/tut_board");
        overrideSpriteTut[1] = store->TrySprite("events/mystic_brew/tut_elixir");
        overrideSpriteTut[2] = store->TrySprite("events/mystic_brew/tut_stage");
    }

    // The tutorial needs the overlay; a screen that has none gets one over this window.
    if (!TutorialPanel::instace()) {
        try {
            Layouts::Instantiate("tutorial/overlay", node).Add<TutorialPanel>();
        } catch (const std::exception& e) {
            kLog.Warn("the tutorial runs without its overlay: {}", e.what());
        }
    }

    // Every page's close, and the buttons.
    std::vector<Button*> buttons;
    node.GetInChildren(buttons, true);
    // These buttons are silent because OnClickClose plays the click itself, after its checks, so a
    // refused tap plays no click there. btnClose is passed over here and only silenced further
    // down.
    for (Button* button : buttons) {
        const std::string& id = button->GetNode().id;
        if ((id == "close" || id == "close-finish" || id == "close-end") && button != btnClose) {
            button->silent = true;
            button->OnClick(*this, [this] { OnClickClose(); });
        }
    }
    if (btnClose) btnClose->silent = true;
    Bind(node, "start", *this, [this] { OnClickStart(); });
    Bind(node, "help-btn", *this, [this] { OnClickHelpBtn(); });
    Bind(node, "book", *this, [this] { OnClickShowReward(); });
    Bind(node, "level-stage", *this, [this] { OnClickProgress(); });
    Bind(node, "close-reward", *this, [this] { OnCloseReward(); });
    // Its help closes with a click, as the list's close does.
    helpCloseClicks = true;
    claimRwBtn->OnClick(*this, [this] { OnClickClaimReward(); });
    Bind(node, "close-final-rw", *this, [this] { OnClickCloseFinalReward(); });
    // The debug controls exist only in the test build.
    MasterControl* control = MasterControl::Instance();
    // Without a MasterControl the build counts as a normal one: the two controls are hidden and
    // their clicks stay unbound.
    bool testBuild = control && control->ControlState() == MasterControlState::Unlock;
    addBrew_ = node.FindById("cheat-brew");
    nextStage_ = node.FindById("cheat-next");
    for (Node* cheat : {addBrew_, nextStage_})
        if (cheat) cheat->SetActive(testBuild);
    if (testBuild) {
        Bind(node, "cheat-brew", *this, [this] { Add10Brew(); });
        Bind(node, "cheat-next", *this, [this] { NextStageTool(); });
    }

    // The reward list: one row per stage, then the final prize.
    if (const MysticBrewConfig* config = Config()) {
        // Row i in boxRws stands for stage i, and OnShowReward looks rewards up by that index. The
        // final prize's row is instantiated after the loop so that it follows the stages in the
        // list.
        for (int i = 0; i < config->TotalStage(); ++i) {
            Node& row = Layouts::Instantiate(std::string(kRowLayout), *rewardContent);
            boxRws.push_back(&row.Add<BrewRewardBox>());
        }
    }
    Node& last = Layouts::Instantiate(std::string(kRowLayout), *rewardContent);
    lastRw = &last.Add<BrewRewardBox>();
    if (Node* picture = last.FindById("stage-img")) {
        // The final row shows the chest over its medallion.
        Node& chest = picture->AddChild("chest");
        chest.size = {120, 110};
        chest.position = {70, 10};
        Image& image = chest.Add<Image>();
        image.preserveAspect = true;
        image.raycastTarget = false;
        try {
            image.SetSprite("events/shared/chest_mystical_closed");
        } catch (const std::exception& e) {
            kLog.Warn("the final row's chest: {}", e.what());
        }
    }
}

void MysticBrewPopup::OnActivated() {
    HideTut();
    // Listens only while the window is active. OnDeactivated must name the same key, owner and
    // method to end it.
    MessageSystem::StartListening(MysticBrewManager::keyShowPopup, this, &MysticBrewPopup::Open);
}

void MysticBrewPopup::OnDeactivated() {
    MessageSystem::StopListening(MysticBrewManager::keyShowPopup, this, &MysticBrewPopup::Open);
    StopTut();
    // The routines end with the object: a won stage (already paid and saved) no longer holds the window.
    winPending_ = false;
    pourPending_ = false;
    // Tweens are stopped node by node, so a scale that is half done does not carry on after the
    // window is off. OnShowFinalReward puts the title and the claim button back to full scale. The
    // cast gives the conditional a common type, so the list is one of Node pointers.
    for (Node* node : {static_cast<Node*>(claimRwBtn ? &claimRwBtn->GetNode() : nullptr), closeFinalRw, titleRW})
        if (node) KillTweens(*node);
    if (cauIdron) KillTweens(cauIdron->GetNode());
}

void MysticBrewPopup::OnDestroyed() {
    CancelToken();
    EventPopup::OnDestroyed();
    auto& statics = GetWorld().Statics<PopupStatics>();
    // Clears the slot only while it still points here. If a newer popup has registered in the
    // meantime, its entry stays.
    if (statics.instance.TryGet() == this) statics.instance.Reset();
}

void MysticBrewPopup::OnFixedUpdate(float) {
    if (!brewLeftText) return;
    // The counter polls the board's live number and not the saved record, so an elixir spent or
    // returned shows without any message. It reads 0 while no board stands.
    MysticBrewUI* board = currentGame.TryGet();
    brewLeftText->Set(std::to_string(board ? board->BrewLeft() : 0));
}

void MysticBrewPopup::Open(int part) {
    // The number comes from a message, so it is checked before the cast. FinishLastPlay is taken
    // as the highest part: one placed after it would be refused until this bound moves.
    if (part < 0 || part > static_cast<int>(MysticPart::FinishLastPlay)) {
        kLog.Warn("no part {} to open", part);
        return;
    }
    SetUp(static_cast<MysticPart>(part));
}

void MysticBrewPopup::SetUp(MysticPart part) {
    // Everything left from the previous opening is stopped before Show(), which starts the label
    // routine through StartPartRoutine. In the other order StopPartRoutines would end that new
    // routine too, and the countdowns would stand still.
    StopPartRoutines();
    StopTut();
    winWatch_.Stop();
    pourPending_ = false;
    // A win cut short by the new opening is already paid and saved: the new opening shows what follows.
    winPending_ = false;
    Show();
    PlaySfx(SoundSfx::OpenPopup);
    if (bg) bg->GetNode().SetActive(true);
    if (EventPopup::bg) EventPopup::bg->SetActive(true);
    int value = static_cast<int>(part);
    // For these two sheets currentPart stays as it is, so the page underneath is still the current
    // one.
    if (part == MysticPart::Reward || part == MysticPart::Help) {
        // Laid over what shows.
        if (auto it = parts.find(value); it != parts.end() && it->second) it->second->SetActive(true);
    } else {
        Node* holder = parts.count(value) ? parts.at(value) : nullptr;
        // Compares panels and not keys, because Main and FinishLastPlay share a node. By key, the
        // second of the pair could switch off the panel that the first had just switched on.
        for (auto& [key, panel] : parts)
            if (panel) panel->SetActive(panel == holder);
        currentPart = value;
    }
    SetUpPart(value);
}

void MysticBrewPopup::Show() {
    StartPartRoutine(LabelRefresh(Ref<MysticBrewPopup>(this)));
    EventPopup::Show();
}

void MysticBrewPopup::SetUpPart(int part) {
    // The sheets laid over the last play keep it; any other part ends it.
    if (part != static_cast<int>(MysticPart::Reward) && part != helpPart) lastPlay_ = false;
    switch (static_cast<MysticPart>(part)) {
        case MysticPart::Main:
            OnShowMain();
            break;
        case MysticPart::Help:
            OnShowHelpSheet();
            break;
        case MysticPart::Start:
            OnShowStart();
            break;
        case MysticPart::End:
            BrewMiniGameData::Clear();
            break;
        case MysticPart::Reward:
            OnShowReward();
            break;
        case MysticPart::FinalReward:
            OnShowFinalReward();
            break;
        case MysticPart::FinishLastPlay:
            OnShowFinishLastPlay();
            break;
        case MysticPart::Finish:
            break;
    }
}

Routine MysticBrewPopup::LabelRefresh(Ref<MysticBrewPopup> self) {
    // The Ref is resolved again on every pass, so the loop ends at the first tick after the window
    // is destroyed. The first pass does not wait, so the labels are right as soon as the window
    // opens.
    while (MysticBrewPopup* popup = self.TryGet()) {
        if (MysticBrewManager* manager = popup->Manager()) {
            for (Text* text : popup->endTimeTexts) text->Set(Remain(manager->RemainUntilEnd()));
            for (Text* text : popup->closeTimeTexts) text->Set(Remain(manager->RemainUntilClose()));
        }
        co_await Seconds(1);
    }
}

// Refuses to close while the tutorial shows, while a won stage is on its way to the next board or
// chest, and while the board is checking a row. winPending_ is released by CreatNewLevel,
// OnShowFinalReward and WinWatch, and also by a new SetUp or by deactivation.
bool MysticBrewPopup::CanClose() const {
    if (isShowTut || winPending_) return false;
    MysticBrewUI* board = currentGame.TryGet();
    return !(board && board->IsCheckFinish());
}

void MysticBrewPopup::OnClickClose() {
    // A tap during the hide animation gets no further once isShowing is false, and a blocked close
    // leaves everything as it was, including lastPlay_.
    if (!CanClose() || !isShowing) return;
    PlaySfx(SoundSfx::Click);
    if (lastPlay_) {
        // The last play ends as the window starts to close.
        lastPlay_ = false;
        if (MysticBrewManager* manager = Manager()) manager->ClearData();
    }
    PlayHideAnimation([this] {
        // SaveList must run before ReleaseBoard, which destroys the board and empties currentGame;
        // after that there would be nothing left to save from. Both wait for the hide animation,
        // so the board stays visible while the window leaves.
        if (MysticBrewUI* board = currentGame.TryGet()) board->SaveList();
        StopPartRoutines();
        Hide();
        ReleaseBoard();
    });
}

// Removes the board at once, without the slide. BoardRoutine calls this before CreatNewLevel, so a
// fresh opening brings its board in directly, while NextBoard leaves the old one in place for
// CreatNewLevel to slide away. ClearEvent comes first so that the board's callbacks are dropped
// before its node goes.
void MysticBrewPopup::ReleaseBoard() {
    if (MysticBrewUI* board = currentGame.TryGet()) {
        board->ClearEvent();
        board->GetNode().Destroy();
    }
    currentGame.Reset();
}

void MysticBrewPopup::OnShowStart() {
    Device::LogEvent("MysticalBrew_Show");
    if (const MysticBrewConfig* config = Config())
        if (boxGift && boxGift->GetNode().ActiveInHierarchy()) boxGift->SetUp(GiftOf(config->FinishReward), kBoxScale);
}

void MysticBrewPopup::OnClickStart() {
    // Without a connection the session is not created. The text travels in the Action handed over
    // with ShowWindows, so the receiver decides when to run it and the message is not sent ahead
    // of its window.
    if (!MasterControl::IsConnectInternet()) {
        MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::MessagePopup, Action([] {
                                        MessageSystem::TriggerEvent(
                                            MessageKey::Popup::ShowMessage,
                                            std::string("You need an internet connection to continue"));
                                    }));
        return;
    }
    Vibrator::Vibrate(VibrationStrength::Light);
    PlaySfx(SoundSfx::Click);
    MysticBrewManager* manager = Manager();
    if (!manager) return;
    // The callback may come after the window has gone, hence the Ref. The main page opens from
    // inside it because the page needs the new session's record.
    Ref<MysticBrewPopup> self(this);
    manager->CreatNewEvent([self] {
        if (MysticBrewPopup* popup = self.TryGet()) popup->SetUp(MysticPart::Main);
    });
}

void MysticBrewPopup::OnShowMain() {
    filterWin->SetActive(false);
    const MysticBrewConfig* config = Config();
    if (config) {
        // A box fills itself by a routine: the one on a hidden page is filled when its page opens.
        for (BoxContainGIft* box : {boxGift, boxGift2})
            if (box && box->GetNode().ActiveInHierarchy()) box->SetUp(GiftOf(config->FinishReward), kBoxScale);
    }
    // Removing first keeps a second opening from stacking another listener. The handler also
    // removes itself before it shows the tutorial, so it runs once for each opening.
    RemoveEventShowCompelete(*this);
    AddEventShowCompelete(*this, [this] {
        RemoveEventShowCompelete(*this);
        ShowTut();
    });
    if (cauIdron) {
        // The cauldron pops in once the window stands.
        Node& pot = cauIdron->GetNode();
        KillTweens(pot);
        cauIdron->SetToSetupPose();
        // A pop-in that was stopped at its very start leaves the scale at 0. Taking that as the
        // resting size would keep the cauldron invisible, so 0.85 is used then.
        Vec2 rest = pot.scale.x > 0 ? pot.scale : Vec2{0.85f, 0.85f};
        pot.scale = {0, 0};
        DoScale(pot, rest, 0.5f).SetEase(Ease::OutBack).SetDelay(0.5f);
    }
    CreatStagePlay();
}

void MysticBrewPopup::CreatStagePlay() {
    const MysticBrewConfig* config = Config();
    if (!config) {
        kLog.Error("the stages are missing: the attic opens without a board");
        return;
    }
    // A stored record resumes its stage and elixirs. Without one, a record at stage 0 with the
    // configured startBrew is saved at once, and the tried rows kept in the preferences are
    // deleted, since they belong to an earlier game and would otherwise be replayed on this board.
    if (std::optional<BrewMiniGameData> stored = BrewMiniGameData::Load()) {
        data = *stored;
    } else {
        data = BrewMiniGameData(config->startBrew, 0);
        data.Save();
        Device::Prefs().DeleteKey(MysticBrewUI::kTriedKey);
    }
    // The board itself comes at least a frame later. The book and the preview below depend only on
    // data, which is complete by now, so they need not wait for it.
    boardRoutine_ = Start(BoardRoutine(Ref<MysticBrewPopup>(this)));
    // A reward still flying from a win before this opening must not turn the new page: the set-up below
    // shows the saved stage already.
    KillTweens(previewGift->GetNode());
    turnPending_ = false;
    if (book) book->onEvent.Disconnect(*this);
    SetReward();
}

Routine MysticBrewPopup::BoardRoutine(Ref<MysticBrewPopup> self) {
    co_await NextFrame();
    // The wait also ends when the window is gone; without that test the condition would use a null
    // pointer. The popup is then fetched anew, because no pointer from before a wait may be
    // trusted to be alive after it.
    co_await Until([self] { return !self.TryGet() || !self.TryGet()->IsSpawning; });
    MysticBrewPopup* popup = self.TryGet();
    if (!popup) co_return;
    popup->ReleaseBoard();
    popup->CreatNewLevel();
}

void MysticBrewPopup::SetBar(float width) {
    progressBar->size = {width, progressBar->size.y};
    // At stage 0 the width is 0 and the bar is hidden altogether.
    progressBar->SetActive(width > 0);
}

void MysticBrewPopup::CreatNewLevel() {
    const MysticBrewConfig* config = Config();
    MysticBrewManager* manager = Manager();
    if (IsSpawning || !config || !manager) return;
    // Blocks a second call while the board is being made, and BoardRoutine waits on it. Both ways
    // out below must clear it, or no later board could be made.
    IsSpawning = true;
    // The cast gives access to the manager's own stage and not to a copy. The game needs a formula
    // it can write to, because the tutorial rewrites it for the rest of the run.
    StageData& stage = const_cast<StageData&>(manager->brewConfig.GetStage(data.currentStage));
    if (MysticBrewUI* old = currentGame.TryGet()) {
        // The brewed stage slides up and away as the next one comes.
        old->ClearEvent();
        Node& oldNode = old->GetNode();
        KillTweens(oldNode);
        // The slide lasts 1.5 seconds and the node may be destroyed with the window before that,
        // so the completion goes through a Ref.
        Ref<Node> leaving(&oldNode);
        DoMoveY(oldNode, kBoardLeaveY, 1.5f).OnComplete([leaving] {
            if (Node* node = leaving.TryGet()) node->Destroy();
        });
        // It fades as it goes, and takes no more taps: sliding up, it would cross the title and the
        // close button above it.
        CanvasGroup* fade = oldNode.Get<CanvasGroup>();
        if (!fade) fade = &oldNode.Add<CanvasGroup>();
        fade->interactable = false;
        fade->blocksRaycasts = false;
        // The fade takes 0.45 of the 1.5 seconds, so the board is invisible for most of its way
        // up.
        DoFade(*fade, 0.f, kBoardFadeSeconds);
        // From here on the leaving board belongs to its tween alone. ReleaseBoard, CanClose and
        // the elixir counter no longer see it, and currentGame is free for the new board.
        currentGame.Reset();
    }
    MysticBrewUI* board = nullptr;
    try {
        board = &MysticBrewUI::Make(*gameplayParent);
    } catch (const std::exception& e) {
        kLog.Error("the board cannot be made: {}", e.what());
    }
    // The bar counts finished stages while the label counts from 1. With currentStage 2 of 10, the
    // bar is two steps wide and the label reads "Stage 3/10". The min keeps a record that is
    // already past the end at "Stage 10/10".
    SetBar(kBarPerStage * static_cast<float>(data.currentStage));
    if (stageLabel)
        stageLabel->Set(
            fmt::format("Stage {}/{}", std::min(data.currentStage + 1, config->TotalStage()), config->TotalStage()));
    if (!board) {
        // Without a board the page stays free to close.
        IsSpawning = false;
        winPending_ = false;
        return;
    }
    if (cauIdron) {
        try {
            // The skin's name is the brew's number. If the rig has no such skin, the warning is
            // logged and the cauldron plays on with the skin it had.
            cauIdron->SetSkin(std::to_string(stage.Brew));
        } catch (const std::exception& e) {
            kLog.Warn("no cauldron for brew {}: {}", stage.Brew, e.what());
        }
        cauIdron->SetToSetupPose();
        cauIdron->SetAnimation(0, "cool", false);
        cauIdron->AddAnimation(0, "idle", true);
    }
    if (witchAnim) witchAnim->SetAnimation(0, "idle", true);
    if (bg && !bgSprites.empty()) {
        // BG counts from 1, so 2 picks the second picture at index 1. The clamp holds other values
        // within the list: with three pictures, 0 gives index 0 and 9 gives index 2.
        size_t index = static_cast<size_t>(std::clamp(stage.BG - 1, 0, static_cast<int>(bgSprites.size()) - 1));
        try {
            bg->SetSprite(bgSprites[index]);
        } catch (const std::exception& e) {
            kLog.Warn("background {}: {}", stage.BG, e.what());
        }
    }
    currentGame = Ref<MysticBrewUI>(board);
    board->OnCreatNewGame(
        stage.orderBrew, stage.spawnBrew, data, [this] { OnWin(); }, [this] { OnLose(); }, [this] { OnWrong(); });
    board->Add3TimeShowAc(*this, [this] { ShowTooltipNoBrew(); });
    board->GetNode().SetSiblingIndex(1);
    IsSpawning = false;
    // The next board stands: a won stage has arrived.
    winPending_ = false;
    winWatch_.Stop();
}

void MysticBrewPopup::SetReward() {
    const MysticBrewConfig* config = Config();
    if (!config || data.currentStage >= config->TotalStage()) return;
    const StageData& stage = config->GetStage(data.currentStage);
    // On the last stage this index equals TotalStage(), one past the final stage, so GetStage has
    // to accept it. The guard above stops a finished record before it gets here, and the book
    // keeps its pages.
    const StageData& next = config->GetStage(data.currentStage + 1);
    flipController->SetUp(data.currentStage + 1, stage.reward, &next.reward);
    previewGift->Setup(stage.reward, 80, true, false);
    previewGift->GetNode().SetActive(false);
}

// Pads the number to two digits: stage 3 ends the name in "03", stage 12 in "12".
std::string MysticBrewPopup::StageEvent(std::string_view prefix, int stage) {
    return fmt::format("{}{:02}", prefix, stage);
}

// The first clip replaces whatever is playing, the others queue behind it and idle loops at the
// end. So {"lose", "idle2"} plays lose, then idle2, then idle for good. A clip the rig lacks is
// only logged, as the witch has no part in the rules.
void MysticBrewPopup::PlayWitch(std::initializer_list<std::string_view> clips) {
    if (!witchAnim) return;
    try {
        bool first = true;
        for (std::string_view clip : clips) {
            if (first)
                witchAnim->SetAnimation(0, clip, false);
            else
                witchAnim->AddAnimation(0, clip, false);
            first = false;
        }
        witchAnim->AddAnimation(0, "idle", true);
    } catch (const std::exception& e) {
        kLog.Warn("the witch: {}", e.what());
    }
}

void MysticBrewPopup::OnWin() {
    const MysticBrewConfig* config = Config();
    MysticBrewUI* board = currentGame.TryGet();
    if (!config) return;
    kLog.Warn("Win");
    // The tried rows belong to the stage just won and must not be replayed on the next one.
    if (board) board->DeleteList();
    const int played = data.currentStage;
    if (played >= config->TotalStage()) {
        // Every stage and the final chest were paid with the save that finished them: a record already
        // past the last stage has nothing more to give.
        kLog.Error("a win on a finished record (stage {} of {}) pays nothing", played + 1, config->TotalStage());
        return;
    }
    const StageData& stage = config->GetStage(played);
    // Closing waits for the next board or the chest; should the flow stall, the watch lets it go.
    winPending_ = true;
    winWatch_ = Start(WinWatch(Ref<MysticBrewPopup>(this)));

    // The stage, the elixirs and the reward in one save: nothing between them can pay twice or lose.
    data.currentStage = played + 1;
    data.brewLeft = board ? board->BrewLeft() : data.brewLeft;
    data.Save();
    ClaimReward(stage.reward);
    // currentStage has already moved on, so this is true for the last stage: winning index 9 of 10
    // makes it 10, and the final items are paid together with the stage's own. OnNextAnimation
    // makes the same test later to choose between the chest and a new board.
    if (data.currentStage >= config->TotalStage())
        for (const BrennicRewardData& item : config->FinishReward) ClaimReward(item);

    if (MysticBrewManager* manager = Manager()) manager->PlaySFXPour();
    Vibrator::Vibrate(400);
    Device::LogEvent(StageEvent("MysticalBrew_Win_", played + 1));
    Ref<MysticBrewPopup> self(this);
    // Set before OnDrop is called, because PourDone ignores a report that arrives while the flag
    // is clear.
    pourPending_ = true;
    if (board) {
        board->OnDrop(*fillPos, [self] {
            if (MysticBrewPopup* popup = self.TryGet()) popup->PourDone();
        });
        // A row with no bottle to pour (the test build's win) never says it has poured.
        StartPartRoutine(PourWatch(self));
    } else {
        PourDone();
    }
}

void MysticBrewPopup::PourDone() {
    // The board's callback and PourWatch both end here. Whichever comes first clears the flag and
    // the other returns, so the animation starts once for a win.
    if (!pourPending_) return;
    pourPending_ = false;
    OnNextAnimation();
}

Routine MysticBrewPopup::PourWatch(Ref<MysticBrewPopup> self) {
    co_await Seconds(kPourWatchSeconds);
    if (MysticBrewPopup* popup = self.TryGet()) popup->PourDone();
}

void MysticBrewPopup::OnNextAnimation() {
    MysticBrewManager::PlaySFXCauIdron();
    if (witchAnim) {
        witchAnim->SetAnimation(0, "win", false);
        witchAnim->AddAnimation(0, "win", true);
    }
    Vibrator::Vibrate(400);
    if (cauIdron) {
        cauIdron->onEvent.Disconnect(*this);
        // The board is swapped at the rig's "replace" event, not when the animations are queued,
        // so the change matches the picture. The handler disconnects itself first, or a repeated
        // event would ask for a second board. currentStage already counts the won stage, so
        // reaching TotalStage() means that the chest comes next.
        cauIdron->onEvent.Connect(*this, [this](int, std::string_view name) {
            if (name != "replace") return;
            cauIdron->onEvent.Disconnect(*this);
            const MysticBrewConfig* config = Config();
            if (config && data.currentStage >= config->TotalStage())
                FinishEvent(true);
            else
                StartPartRoutine(NextBoard(Ref<MysticBrewPopup>(this)));
        });
        cauIdron->SetAnimation(0, "shaking", false);
        cauIdron->AddAnimation(0, "cool", false);
        cauIdron->AddAnimation(0, "replace", false);
        cauIdron->AddAnimation(0, "idle", true);
    } else {
        // Without a cauldron there is no event to wait for, so the same choice is made at once.
        const MysticBrewConfig* config = Config();
        if (config && data.currentStage >= config->TotalStage())
            FinishEvent(true);
        else
            StartPartRoutine(NextBoard(Ref<MysticBrewPopup>(this)));
    }
    // Runs alongside the cauldron's clips, not after them; neither chain waits for the other.
    OnFlyReward();
}

Routine MysticBrewPopup::WinWatch(Ref<MysticBrewPopup> self) {
    co_await Seconds(kWinWatchSeconds);
    // Only lets the window close again: it makes no board and leaves the record alone.
    // CreatNewLevel and OnShowFinalReward stop the watch when the win has arrived, since an old
    // one could otherwise clear the flag of a later win within the same twelve seconds.
    if (MysticBrewPopup* popup = self.TryGet()) popup->winPending_ = false;
}

Routine MysticBrewPopup::NextBoard(Ref<MysticBrewPopup> self) {
    // The frame's wait takes the call out of the cauldron's own event, where NextBoard is started,
    // because CreatNewLevel sets a new skin and new clips on that same rig.
    co_await NextFrame();
    if (MysticBrewPopup* popup = self.TryGet()) popup->CreatNewLevel();
}

// The gift rises and grows after 0.6 seconds and stands at 1.3, jumps down for 0.6, rests for 1
// and then shrinks into the book for 0.6, so the page turns about 3.5 seconds after the start.
// Each step is started by the one before and looks the popup up again, so a window destroyed on
// the way ends the chain.
void MysticBrewPopup::OnFlyReward() {
    Node& gift = previewGift->GetNode();
    Ref<MysticBrewPopup> self(this);
    KillTweens(gift);
    gift.scale = {0, 0};
    gift.position = {0, -750};
    gift.SetActive(true);
    DelayedCall(this, 0.7f, [] { MysticBrewManager::PlaySFXShowItemWin(); });
    DoMoveY(gift, -900, 0.6f).SetDelay(0.6f);
    DoScale(gift, 1.f, 0.7f).SetDelay(0.6f).SetEase(Ease::OutBack).OnComplete([self] {
        MysticBrewPopup* popup = self.TryGet();
        if (!popup) return;
        Node& flying = popup->previewGift->GetNode();
        Vibrator::Vibrate(100);
        MysticBrewManager::PlayJumpSfx();
        DoJump(flying, Vec2{0, -200}, Vec2{0, -100}, 1, 0.6f).OnComplete([self] {
            MysticBrewPopup* popup = self.TryGet();
            if (!popup) return;
            Node& flying = popup->previewGift->GetNode();
            DelayedCall(popup, 0.6f, [] { MysticBrewManager::PlaySFXReward(); });
            Node* target = popup->flipController->curGiftItem();
            if (target && flying.Parent()) {
                // Into the book's page, in the flying gift's own parent space.
                Vec2 world = target->WorldMatrix().Apply(target->LocalRect().Center());
                Vec2 local = flying.Parent()->WorldMatrix().Inverse().Apply(world);
                DoJump(flying, local, Vec2{0, -150}, 1, 0.5f).SetDelay(1.f);
            }
            // The page turn hangs on the shrink because it ends last, at 1.6 seconds against 1.5
            // for the jump. If there is no target the gift shrinks where it is, and the page still
            // turns.
            DoScale(flying, 0.f, 0.6f).SetDelay(1.f).OnComplete([self] {
                if (MysticBrewPopup* popup = self.TryGet()) popup->TurnPage();
            });
        });
    });
}

void MysticBrewPopup::TurnPage() {
    previewGift->GetNode().SetActive(false);
    if (bookEfx) bookEfx->Play();
    MysticBrewManager::PlaySFXCorrect();
    if (witchAnim) witchAnim->SetAnimation(0, "idle", true);
    const MysticBrewConfig* config = Config();
    // After the last stage there is no further page, so only the sparkle, the sound and the idle
    // witch remain.
    if (!config || data.currentStage >= config->TotalStage()) return;
    Vibrator::Vibrate(100);
    MysticBrewManager::PlaySFXBookFlip();
    if (book) {
        book->onEvent.Disconnect(*this);
        turnPending_ = true;
        // The new rewards are set at the flip's "reset" event, so the old page keeps its contents
        // until then. turnPending_ tells FinishTurn that this is still owed, in case a tap on the
        // book cuts the flip short.
        book->onEvent.Connect(*this, [this](int, std::string_view name) {
            if (name != "reset") return;
            FinishTurn(false);
            book->SetAnimation(0, "idle", true, 0);
        });
        book->SetAnimation(0, "idle", true);
        book->AddAnimation(0, "flip", false, 0.2f);
    } else {
        SetReward();
    }
    flipController->DoFlipToNextPage(0.8f);
}

void MysticBrewPopup::FinishTurn(bool cut) {
    // The event and a tap can both ask for the end of the turn; the first one does the work and
    // the second finds the flag clear. SetReward reads currentStage, which the win has already
    // moved on.
    if (!turnPending_) return;
    turnPending_ = false;
    if (book) book->onEvent.Disconnect(*this);
    // A turn cut short stops folding its pages, or the set-up below would be folded away again.
    if (cut) KillTweens(*flipController);
    SetReward();
}

// Only shows and logs the loss. The record, the board and the window stay as they are.
void MysticBrewPopup::OnLose() {
    kLog.Warn("Lose");
    PlayWitch({"idle2", "lose"});
    Device::LogEvent(StageEvent("MysticalBrew_Lose_", data.currentStage + 1));
}

void MysticBrewPopup::OnWrong() {
    PlayWitch({"lose", "idle2"});
    MysticBrewManager* manager = Manager();
    MysticBrewUI* board = currentGame.TryGet();
    if (!manager || !board) return;
    // The end of the event's time does not stop a game by itself: while BrewLeft() is at least
    // BrewNeed(), play may go on. With a need of 2, an overdue game ends at 1 elixir but not at 2.
    if (manager->RemainUntilEnd().count() <= 0 && board->BrewLeft() < board->BrewNeed()) {
        FinishEvent(false);
        filterText->Set("<color=#FFD558>Magic Cauldron</color> has finished! \r\nBetter luck next time!");
        filterWin->SetActive(true);
    }
}

void MysticBrewPopup::FinishEvent(bool win) {
    kLog.Warn("Finish event {}", win ? "Win" : "Lose");
    if (MysticBrewManager* manager = Manager()) manager->EndEvent();
    PlaySfx(SoundSfx::Click);
    // After a loss only the event is ended here; OnWrong writes its own text over the page. After
    // a win the board is hidden and not destroyed, and filterWin stays up until OnShowMain hides
    // it at the next opening of the page.
    if (!win) return;
    const MysticBrewConfig* config = Config();
    if (MysticBrewUI* board = currentGame.TryGet()) board->GetNode().SetActive(false);
    SetBar(kBarFull);
    filterText->Set("Congratulations! \r\nYou completed all the formulas!");
    filterWin->SetActive(true);
    // OnWin has stored this value already, so for a win that came through it the save repeats the
    // same record.
    if (config) data.currentStage = config->TotalStage();
    data.Save();
    OnShowFinalReward();
}

void MysticBrewPopup::OnShowFinalReward() {
    KillTweens(*titleRW);
    // OnClickClaimReward shrinks the title and the claim button to 0, so a second showing has to
    // restore both after stopping their tweens.
    titleRW->scale = {1, 1};
    titleRW->SetActive(true);
    // FinishEvent calls this directly and not through SetUp, so the panel is switched on here. On
    // that path the main page stays active behind it.
    if (auto it = parts.find(static_cast<int>(MysticPart::FinalReward)); it != parts.end()) it->second->SetActive(true);
    Node& claim = claimRwBtn->GetNode();
    KillTweens(claim);
    KillTweens(*closeFinalRw);
    claim.scale = {1, 1};
    claim.SetActive(true);
    closeFinalRw->SetActive(false);
    giftBox->SetAtStartPosOfAnimation();
    claimRwBtn->interactable = false;
    rwAnim->SetSkin("mystical");
    if (rwAnim->rig) rwAnim->rig->SetToSetupPose();
    rwAnim->PlayStart();
    claimRwBtn->interactable = true;
    chestOpened_ = false;
    // Drops a listener still waiting for the window to stand, so that the tutorial does not start
    // over the chest.
    RemoveEventShowCompelete(*this);
    PlaySfx(SoundSfx::goalComplete);
    // The chest stands: the won stage has arrived.
    winPending_ = false;
    winWatch_.Stop();
}

void MysticBrewPopup::OnClickClaimReward() {
    // The button shrinks for 0.4 seconds after the tap; this flag keeps a second tap in that time
    // from opening the chest again. OnShowFinalReward resets it.
    if (chestOpened_) return;
    chestOpened_ = true;
    claimRwBtn->interactable = false;
    const MysticBrewConfig* config = Config();
    // With no stages loaded the gift is empty, but the chest still opens and the close button
    // still comes, so the player is not held on the page.
    RewardGiftData gift = config ? GiftOf(config->FinishReward) : RewardGiftData{};
    gift.allowX2 = false;
    gift.mustBuyCanReceive = false;
    gift.hasGiftRandom = false;
    // The gift was paid with the save that finished the last stage: the chest only shows it.
    giftBox->Setup(gift);
    DoScale(*titleRW, 0.f, 0.4f).SetEase(Ease::InBack);
    DoScale(claimRwBtn->GetNode(), 0.f, 0.4f);
    Ref<MysticBrewPopup> self(this);
    rwAnim->PlayOpen([self] {
        MysticBrewPopup* popup = self.TryGet();
        if (!popup) return;
        PlaySfx(SoundSfx::Reward2);
        popup->giftBox->DoAnimation(85, 669, 0.5f, 0);
        popup->StartPartRoutine(CloseButtonLater(self));
    });
}

Routine MysticBrewPopup::CloseButtonLater(Ref<MysticBrewPopup> self) {
    co_await Seconds(1.25f);
    MysticBrewPopup* popup = self.TryGet();
    if (!popup) co_return;
    Node& close = *popup->closeFinalRw;
    // Scaled to 0 before it is switched on, so the button is not seen at full size for a moment
    // before it grows.
    close.scale = {0, 0};
    close.SetActive(true);
    DoScale(close, 1.f, 0.5f).SetEase(Ease::OutBack);
}

void MysticBrewPopup::OnClickCloseFinalReward() {
    // Only the panel is hidden; the window stays open and currentPart is unchanged.
    if (auto it = parts.find(static_cast<int>(MysticPart::FinalReward)); it != parts.end())
        it->second->SetActive(false);
}

void MysticBrewPopup::ClaimReward(const BrennicRewardData& reward) {
    int type = static_cast<int>(reward.rewardType);
    // Types outside 1 to 20 are ignored without a message, so 0 gives nothing. Avatars and frames
    // are unlocked by idIcon, and the other types in the range go to UtilityManager::Receive.
    if (type <= 0 || type > 20) return;
    switch (reward.rewardType) {
        case BrennicRewardType::SkinAvata:
            AvataData::SetUnlock(reward.idIcon);
            return;
        case BrennicRewardType::SkinFrame:
            FrameData::addFrame(reward.idIcon);
            return;
        default:
            UtilityManager::Receive(reward);
            return;
    }
}

void MysticBrewPopup::OnClickShowReward() {
    // A tap while the page turns cuts the flip, and with it the event that sets the new pages: the page
    // is turned at once instead.
    FinishTurn(true);
    if (!book) {
        OnShowReward();
        return;
    }
    // A second tap before the clip ends replaces the listener instead of adding one, so the list
    // opens once. The name is checked because the queued idle clip reports to the same signal.
    book->onComplete.Disconnect(*this);
    book->onComplete.Connect(*this, [this](int, std::string_view clip) {
        if (clip != "touch") return;
        book->onComplete.Disconnect(*this);
        OnShowReward();
    });
    book->SetAnimation(0, "touch", false);
    book->AddAnimation(0, "idle", true);
}

void MysticBrewPopup::OnClickProgress() {
    OnShowReward();
}

void MysticBrewPopup::OnShowReward() {
    if (auto it = parts.find(static_cast<int>(MysticPart::Reward)); it != parts.end()) it->second->SetActive(true);
    const MysticBrewConfig* config = Config();
    if (config) {
        // Rows and stages are counted from 0 here but passed on from 1: with currentStage 2, the
        // third row gets number 3 and the current number is 3 as well.
        for (size_t i = 0; i < boxRws.size(); ++i)
            boxRws[i]->SetUp(config->GetStage(static_cast<int>(i)).reward, static_cast<int>(i) + 1,
                             data.currentStage + 1);
        // The final row shows just the first of the final items, and front() needs a list that is
        // not empty.
        if (!config->FinishReward.empty())
            lastRw->SetUp(config->FinishReward.front(), static_cast<int>(boxRws.size()), data.currentStage + 1);
    }
    rewardContent->position = {0, 0};
    PlaySfx(SoundSfx::OpenPopup);
}

void MysticBrewPopup::OnCloseReward() {
    PlaySfx(SoundSfx::Click);
    if (auto it = parts.find(static_cast<int>(MysticPart::Reward)); it != parts.end()) it->second->SetActive(false);
}

void MysticBrewPopup::OnClickHelpBtn() {
    PlaySfx(SoundSfx::Click);
    // Goes past SetUp, so the page below keeps its routines and a last play stays a last play.
    OnShowHelpSheet();
}

void MysticBrewPopup::OnShowHelpSheet() {
    OnShowHelp();
}

void MysticBrewPopup::OnShowFinishLastPlay() {
    OnShowMain();
    // This flag makes OnClickClose call ClearData on the manager as the window starts to close.
    lastPlay_ = true;
    Ref<MysticBrewPopup> self(this);
    // The notice waits for the window to stand; the main part's tutorial check runs first.
    AddEventShowCompelete(*this, [self] {
        MysticBrewPopup* popup = self.TryGet();
        if (!popup) return;
        popup->RemoveEventShowCompelete(*popup);
        popup->ShowTut();
        popup->StartPartRoutine(LastPlayNotice(self));
    });
}

void MysticBrewPopup::Add10Brew() {
    if (MysticBrewUI* board = currentGame.TryGet()) board->Add10Brew();
}

void MysticBrewPopup::NextStageTool() {
    if (MysticBrewUI* board = currentGame.TryGet()) board->OnNextStage();
}

void MysticBrewPopup::NextStage() {
    // Makes a new board for the stage in the record; it does not move the record on itself.
    StartPartRoutine(NextBoard(Ref<MysticBrewPopup>(this)));
}

void MysticBrewPopup::PreviousStage() {
    StepStage(-1);
}

void MysticBrewPopup::NextStaage() {
    StepStage(1);
}

// Moves the saved stage without paying a reward or changing the elixirs. At either end the number
// stays put, so a step of -1 at stage 0 just makes that stage's board again.
void MysticBrewPopup::StepStage(int by) {
    const MysticBrewConfig* config = Config();
    if (!config || IsSpawning) return;
    // Within the stages: a record before the first or past the last would not read back as a stage.
    data.currentStage = std::clamp(data.currentStage + by, 0, config->TotalStage() - 1);
    data.Save();
    CreatNewLevel();
    SetReward();
}

void MysticBrewPopup::ShowEffect() {
    if (bookEfx) bookEfx->Play();
}

void MysticBrewPopup::ShowTooltipNoBrew() {
    // The hint of where elixirs come from, on the elixir counter.
    if (toolBtn && !toolBtn->onShow) toolBtn->OnClickToolTip();
}

void MysticBrewPopup::PlayParticle(Node& target, int index) {
    // A slot without a burst node is passed over. The emitter is moved to the target's world
    // position before it plays, so the burst appears there wherever its own node was laid out.
    if (index < 0 || static_cast<size_t>(index) >= particles.size()) return;
    ParticleEmitter* burst = particles[static_cast<size_t>(index)];
    Node& at = burst->GetNode();
    at.SetWorldPosition(target.WorldPosition());
    burst->Play();
}

}  // namespace cv
