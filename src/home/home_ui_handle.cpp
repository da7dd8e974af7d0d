/*
 * Runs the home screen from its making to the entry into play: it draws the level path, answers
 * the buttons and steps through the entrance chain. OnCreated gathers nodes and player data and
 * starts SetupViewLevelSelect, which lets Play respond once the home state is Home. The chain is
 * separate: SetCurrentEntranceHomePopup records a step and starts EntranceStep for it, and
 * SetNextHomeViewPopup moves to the one after. Windows and scene changes are requested through
 * MessageSystem events. The instance and two flags live in the world's statics, so static calls
 * reach them without a handle.
 */
#include "home/home_ui_handle.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/game/game_manager.h"
#include "core/prefs/device.h"
#include "core/prefs/key_utils.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "core/save/player_live_data.h"
#include "core/save/player_live_offer_data.h"
#include "core/save/player_screw_challenge_data.h"
#include "core/scene/scene_name.h"
#include "core/sound/audio_manager.h"
#include "core/windows/placement.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "gameplay/board/board_enums.h"
#include "gameplay/flow/level_catalogue.h"
#include "home/entrance/entrance_links.h"
#include "home/entrance/show_pop_up_handle.h"
#include "home/icons/home_icon_anim.h"
#include "home/path/level_select_display.h"
#include "home/path/tag_play_handler.h"
#include "rewards/currency_kinds.h"

namespace cv {

namespace {

// Heard by the Ror Izev panel while it exists.
constexpr std::string_view kUpdateWinStreak = "UpdateWinStreak";

struct HomeSlot {
    Ref<HomeUIHandle> instance;
    // Kept across scene changes for the whole run.
    bool isUpdateGift = false;
    // When false, the next SetEventViewPopup call is skipped and sets it back to true.
    bool canShowEventPopup = true;
};

HomeSlot& Slot() {
    return World::Current().Statics<HomeSlot>();
}

}  // namespace

// Uses TryCurrent rather than Slot(), so a caller gets null when no world is current as well as
// when no home screen lives.
HomeUIHandle* HomeUIHandle::Instance() {
    World* world = World::TryCurrent();
    return world ? world->Statics<HomeSlot>().instance.TryGet() : nullptr;
}

bool& HomeUIHandle::isUpdateGift() {
    return Slot().isUpdateGift;
}

bool& HomeUIHandle::canShowEventPopup() {
    return Slot().canShowEventPopup;
}

void HomeUIHandle::OnCreated() {
    Slot().instance = Ref<HomeUIHandle>(this);
    playerLiveData = &DataPlayer::GetModule<PlayerLiveData>();
    playerLevelData = &DataPlayer::GetModule<PlayerLevelData>();
    playerScrewChallengeData = &DataPlayer::GetModule<PlayerScrewChallengeData>();

    Node& screen = GetNode();
    home = &screen.Require("home");
    rayCast = &Find<Image>("touch-blocker");
    btnPlay = &Find<Button>("play");
    btnShop = &Find<Button>("shop");
    btnSkin = &Find<Button>("skin");
    txtPlayLevel = &btnPlay->GetNode().Find<Text>("label");
    levelScrollRect = &Find<ScrollView>("path");
    contentLevels = &screen.Require("path-content");
    contentRef_ = Ref<Node>(contentLevels);
    progressLine = &Find<Image>("path-line");
    tagPlayHandler = screen.Require("play-tag").Get<TagPlayHandler>();
    levelSelectDisplays.clear();
    // The order of this list matters: DrawPath derives each node's level from its index here.
    contentLevels->GetInChildren(levelSelectDisplays, true);

    btnPlay->OnClick(*this, [this] { OnClickPlay(); });
    btnShop->OnClick(*this, [this] { OnClickShop(); });
    btnSkin->OnClick(*this, [this] { OnClickSkin(); });

    // The start of the visit, done as the screen is made so that its first frame already shows the
    // player's level rather than the layout's.
    canclick = false;
    // DrawPath, the path shift and EnterPlay all work from this stored number, so it must be read
    // before the set-up routine starts.
    levelCurrent = playerLevelData->GetLevelCurrent();
    GameManager::SetState(GameState::Home);
    txtPlayLevel->Set("Level " + std::to_string(levelCurrent));
    Start(SetupViewLevelSelect(Ref<HomeUIHandle>(this)));
    if (AudioManager* audio = AudioManager::Instance()) audio->SwitchMusicTo(true);
}

// The flag outlives this screen. Left set, it would make the IconEfx step of the next visit run
// the fly-in again.
void HomeUIHandle::OnDeactivated() {
    isUpdateGift() = false;
}

void HomeUIHandle::OnDestroyed() {
    auto& slot = Slot();
    // Cleared only if it still points here, so a newer screen that has already registered itself
    // stays registered.
    if (slot.instance == this) slot.instance.Reset();
    // The path's content may already be gone with the screen; its tweens go with it then.
    if (Node* content = contentRef_.TryGet()) KillTweens(*content);
}

DifficultyType HomeUIHandle::GetDifficultyType(LevelType levelType) {
    switch (levelType) {
        case LevelType::SuperHard:
            return DifficultyType::SuperHard;
        case LevelType::Hard:
            return DifficultyType::Hard;
        // Level types other than the two hard ones get the easy look.
        default:
            return DifficultyType::Easy;
    }
}

void HomeUIHandle::DrawPath() {
    LevelCatalogue& catalogue = LevelCatalogue::Of(GetWorld());
    int maxLevel = catalogue.GetMaxLevel();
    // The path starts one level below the current one, so the level just won stays in sight.
    int offset = levelCurrent > 1 ? 1 : 0;
    for (size_t i = 0; i < levelSelectDisplays.size(); ++i) {
        LevelSelectDisplay& node = *levelSelectDisplays[i];
        if (static_cast<int>(i) == offset) node.DoScaleLevelDisplay();
        // At level 7 the offset is 1, so node 0 shows level 6 and node 1 level 7; at level 1 the
        // offset is 0 and node 0 shows level 1.
        int level = levelCurrent - offset + static_cast<int>(i);
        node.maxLevel = maxLevel;
        node.UpdateView(level, levelCurrent, GetDifficultyType(catalogue.GetLevelType(level)));
    }
    // The tag follows the level to be played, not the one drawn in the lowest node.
    if (tagPlayHandler) tagPlayHandler->ChangeState(*playerScrewChallengeData, catalogue.GetLevelType(levelCurrent));
}

// Takes a Ref because the screen can be destroyed while the routine is suspended; self is checked
// again after each wait before it is used.
Routine HomeUIHandle::SetupViewLevelSelect(Ref<HomeUIHandle> self) {
    self->DrawPath();
    // The canvas takes the screen's shape on the first frame; the path is placed in the view it has then.
    co_await NextFrame();
    if (!self) co_return;
    // Scroll view position 1 is its bottom: the lowest nodes in sight.
    self->levelScrollRect->SetNormalizedPosition({0, 1});

    // Twice: a window that closes may be followed at once by one that queues its state on that frame.
    co_await Until([self] { return !self || self->homeState() == HomeState::Home; });
    if (!self) co_return;
    co_await Until([self] { return !self || self->homeState() == HomeState::Home; });
    if (!self) co_return;

    HomeUIHandle& handle = *self;
    Image* line = handle.progressLine;
    // Emptied first so that the line grows from nothing to 0.24 of its length, after half a
    // second's delay.
    line->fillAmount = 0;
    TweenTo(
        line, [line] { return line->fillAmount; }, [line](float v) { line->fillAmount = v; }, 0.24f, 2.5f)
        .SetEase(Ease::OutCubic)
        .SetDelay(0.5f);

    // At level 1 there is no finished level below the current one, so the path keeps its place.
    if (handle.levelCurrent > 1) {
        Node& content = *handle.contentLevels;
        // Canvas y grows downwards: the path moving down brings the level above into the low slot.
        float target = content.position.y + kPathShift;
        GameManager* game = GameManager::Instance();
        // With a new level the shift is animated; otherwise the path jumps to the same height at
        // once.
        if (game && game->IsHaveNewLevel) {
            DoMoveY(content, target, 0.25f).SetEase(Ease::Linear).SetDelay(0.35f);
        } else {
            content.position = {0, target};
        }
    }
    // Set without waiting for the tweens above, so Play already responds while the path is still
    // moving.
    handle.canclick = true;
}

void HomeUIHandle::OnClickPlay() {
    // Clicks that come before the set-up routine has finished are dropped, without a sound.
    if (!canclick) return;
    PlaySfx(SoundSfx::Click);
    if (HasALife()) {
        EnterPlay();
        return;
    }
    ShowMoreLives();
}

// A running offer counts as a life: with 0 lives left and the offer in use, Play still enters the
// level.
bool HomeUIHandle::HasALife() {
    return DataPlayer::GetModule<PlayerLiveData>().GetLiveCurrent() > 0 ||
           DataPlayer::GetModule<PlayerLiveOfferData>().GetIsUsing();
}

// The second event is sent by the action, so it goes out when the receiver of ShowWindows runs it.
void HomeUIHandle::ShowMoreLives() {
    MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::MoreLivesPopup,
                                Action([] { MessageSystem::TriggerEvent(MessageKey::Popup::ShowMoveLives); }));
}

void HomeUIHandle::EnterPlay() {
    // With 200 levels in the catalogue, level 200 still plays and 201 brings the completion popup
    // instead of a scene change.
    if (levelCurrent > LevelCatalogue::Of(GetWorld()).GetMaxLevel()) {
        MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::GameCompletePopup, Action([] {
                                        MessageSystem::TriggerEvent(MessageKey::Popup::ShowCompletedAllLevel);
                                    }));
        return;
    }
    // The preference and the game mode are written before the scene change is requested, so they
    // are in place even if it is handled at once.
    Device::Prefs().SetInt(KeyUtils::PlayerPlayRandomLevel, 0);
    if (GameManager* game = GameManager::Instance()) game->gameMode = GameMode::Normal;
    MessageSystem::TriggerEvent(MessageKey::SceneManager::ChangeScene, SceneName::Gameplay);
}

void HomeUIHandle::OnClickShop() {
    PlaySfx(SoundSfx::Click);
    // Set before the window is requested, so a set-up routine still waiting for the Home state
    // holds back until the shop is closed.
    SetHomeState(HomeState::Shop);
    MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::ShopPanel, Action([] {
                                    MessageSystem::TriggerEvent(MessageKey::UI::ShowShopGroup, ShopGroup::Bundles);
                                }));
}

void HomeUIHandle::OnClickSkin() {
    PlaySfx(SoundSfx::Click);
    SetHomeState(HomeState::Skin);
    MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::SkinShopPanel, Action());
}

// Leaves the view given as obj: the currency event goes out while that view is still active, then
// it is hidden and the home node shown.
void HomeUIHandle::OnBackHome(Node& obj) {
    PlaySfx(SoundSfx::Click);
    SetHomeState(HomeState::Home);
    MessageSystem::TriggerEvent(MessageKey::UI::CurrencyResetParent);
    obj.SetActive(false);
    home->SetActive(true);
}

void HomeUIHandle::SetTouchBlocker(bool on) {
    if (rayCast) rayCast->raycastTarget = on;
}

void HomeUIHandle::SetCurrentEntranceHomePopup(HomePopupOrder popup) {
    // Stored before the step starts, because a step may call SetNextHomeViewPopup, which counts on
    // from this value.
    homePopupOrder = popup;
    Start(EntranceStep(Ref<HomeUIHandle>(this), popup));
}

Routine HomeUIHandle::EntranceStep(Ref<HomeUIHandle> self, HomePopupOrder popup) {
    const EntranceLinks& links = EntranceLinks::Of(self->GetWorld());
    switch (popup) {
        case HomePopupOrder::Start:
            break;
        case HomePopupOrder::IconEfx:
            self->SetTouchBlocker(true);
            // With no gift progress to show, the chain passes straight on to WinStreak.
            if (!isUpdateGift()) {
                self->SetNextHomeViewPopup();
                break;
            }
            // The fly-in moves the chain on when it is over.
            co_await Until([] { return HomeIconAnim::Instance() != nullptr; });
            if (HomeIconAnim* anim = HomeIconAnim::Instance()) anim->OnRunAddProgressAnim();
            break;
        case HomePopupOrder::WinStreak:
            self->SetTouchBlocker(true);
            // Both conditions are needed to stop here; if either fails the chain goes on at once.
            // When they hold, the chain stays at this step with the blocker on until the action
            // runs.
            if (EntranceLinks::Ask(links.skyRiseActive) && EntranceLinks::Number(links.winStreakView) == 2) {
                // The Ror Izev panel shows the lost streak and runs this when it is closed.
                Action next = [self] {
                    // The action may run after the home screen is gone; the Ref then yields null
                    // and nothing happens.
                    if (HomeUIHandle* home = self.TryGet()) home->SetNextHomeViewPopup();
                };
                MessageSystem::TriggerEvent(kUpdateWinStreak, next);
            } else {
                self->SetNextHomeViewPopup();
            }
            break;
        // This step does not move the chain on itself; it ends by giving touch back, and
        // EventUnlockPopup has to be started by another call.
        case HomePopupOrder::CheerPopup:
            co_await Until([] { return ShowPopUpHandle::Instance() != nullptr; });
            if (!self) co_return;
            ShowPopUpHandle::Instance()->ShowCheerPopup();
            // The offer may wait on a window; the screen is the player's again after this.
            co_await Seconds(self->wfs2);
            if (!self) co_return;
            self->SetTouchBlocker(false);
            break;
        case HomePopupOrder::EventUnlockPopup:
            self->SetTouchBlocker(false);
            // The link is optional; with nothing connected the step only lifts the blocker.
            if (links.setupIntroEvent) links.setupIntroEvent();
            break;
        case HomePopupOrder::End:
            // Switches off the blocker's whole node, where the other steps only toggle whether it
            // catches touches.
            if (self->rayCast) self->rayCast->GetNode().SetActive(false);
            break;
    }
}

void HomeUIHandle::SetNextHomeViewPopup() {
    // End is the last value, so adding one would leave the enum. From WinStreak, 2, the step below
    // gives 3, CheerPopup.
    if (homePopupOrder == HomePopupOrder::End) return;
    SetCurrentEntranceHomePopup(static_cast<HomePopupOrder>(static_cast<int>(homePopupOrder) + 1));
}

// Jumps to the event step from wherever the chain stands, unless the flag asks for this one call
// to be skipped.
void HomeUIHandle::SetEventViewPopup() {
    bool& canShow = canShowEventPopup();
    if (!canShow) {
        canShow = true;
        return;
    }
    SetCurrentEntranceHomePopup(HomePopupOrder::EventUnlockPopup);
    // Written after the call above, which stores EventUnlockPopup. Later SetNextHomeViewPopup
    // calls then do nothing, and the End case of EntranceStep is not run by this path.
    homePopupOrder = HomePopupOrder::End;
}

}  // namespace cv
