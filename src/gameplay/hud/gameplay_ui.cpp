/*
 * Runs the in-level display. Attach puts the HUD components on the node tree and fills FlowLinks
 * with callbacks, through which the level flow sets titles, stage dots and the clock without
 * knowing this class. OnCreated caches the nodes that the other methods use unchecked, so it has
 * to run before them. The tutorial methods choose between two bubbles by tutType, which is read
 * once at creation, and move them with tweens that OnDestroyed stops.
 */
#include "gameplay/hud/gameplay_ui.h"

#include <charconv>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/game/game_manager.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/flow/flow_links.h"
#include "gameplay/hud/gameplay_ui_handle.h"
#include "gameplay/hud/level_links.h"
#include "gameplay/hud/level_progress.h"
#include "gameplay/hud/level_support.h"
#include "gameplay/hud/start_panel.h"
#include "gameplay/hud/warning_panel.h"
#include "services/fire_base_manager.h"

namespace cv {

namespace {

// Kept in the world's statics, so each world has its own HUD; the Ref lets Instance return null
// once that HUD is gone.
struct HudSlot {
    Ref<GameplayUI> hud;
};

// The tween reads and writes the colour's alpha through a raw pointer, so the Text has to outlive
// it. The tween is returned so that a caller can chain a completion step.
Tween FadeText(Text& text, float to, float seconds) {
    Text* target = &text;
    return TweenTo(
        target, std::function<float()>([target] { return target->color.a; }),
        [target](float a) { target->color.a = a; }, to, seconds);
}

// Gives null when the node or its Image is absent, so a layout without the extra frames still
// loads.
const SpriteFrame* SpriteOf(Node& root, std::string_view id) {
    Node* node = root.FindById(id);
    Image* image = node ? node->Get<Image>() : nullptr;
    return image ? image->sprite : nullptr;
}

}  // namespace

GameplayUI* GameplayUI::Instance() {
    World* world = World::TryCurrent();
    return world ? world->Statics<HudSlot>().hud.TryGet() : nullptr;
}

GameplayUI& GameplayUI::Attach(Node& hud) {
    // The clock goes on before GameplayUI, whose OnCreated looks up LevelProgress on this same
    // node.
    hud.Require("timer").Add<LevelProgress>();
    hud.Require("start-panel").Add<StartPanel>();
    hud.Require("warning-panel").Add<WarningPanel>();
    hud.Add<GameplayUIHandle>();
    auto& ui = hud.Add<GameplayUI>();
    // What the level flow drives in the HUD. The links hold a handle, so a HUD that is gone is skipped.
    FlowLinks& links = FlowLinks::Current();
    Ref<GameplayUI> self(&ui);
    links.setUpLevelStart = [self](int level, LevelType lastStageType, bool isLastStage) {
        if (GameplayUI* hud = self.TryGet()) hud->SetUpLevelStart(level, static_cast<int>(lastStageType), isLastStage);
    };
    links.setUpLevelStartText = [self](const std::string& text, bool hasSeveralStages, bool isLastStage) {
        if (GameplayUI* hud = self.TryGet()) hud->SetUpLevelStart(text, hasSeveralStages, isLastStage);
    };
    // Scales the clock to nothing but leaves its node active.
    links.resetLevelProgress = [self] {
        if (GameplayUI* hud = self.TryGet()) hud->levelProgress->GetNode().scale = {0, 0};
    };
    links.clearCountdown = [self] {
        if (GameplayUI* hud = self.TryGet()) hud->levelProgress->StageLoaded();
    };
    links.stopClock = [self] {
        if (GameplayUI* hud = self.TryGet()) hud->levelProgress->StageCleared();
    };
    return ui;
}

void GameplayUI::OnCreated() {
    World::Current().Statics<HudSlot>().hud = Ref<GameplayUI>(this);
    Node& node = GetNode();
    topGroup = &node.Require("top");
    boosterZone = &node.Require("boosters");
    txtLevelTitle = &Find<Text>("title");
    levelFrame = &Find<Image>("frame");
    hardFrame = SpriteOf(node, "frame-hard");
    superHardFrame = SpriteOf(node, "frame-super-hard");
    timeTutPopup = &Find<CanvasGroup>("time-tut");
    levelProgress = node.Require("timer").Get<LevelProgress>();
    stageGroup = &node.Require("stages");
    stageCompleted = {&node.Require("stage-1-on"), &node.Require("stage-2-on")};
    tutTransform = &node.Require("tut");
    tutTransformv1 = &node.Require("tut-v1");
    tutText = &Find<Text>("tut-text");
    // GetBooster addresses this array by position, so the order here and the indices there have to
    // change together.
    tutTextv1 = &Find<Text>("tut-text-v1");
    boosters = {&node.Require("booster-more-time"), &node.Require("booster-replay"), &node.Require("booster-unscrew"),
                &node.Require("booster-undo")};
    if (Node* cancel = node.FindById("unscrew-cancel"))
        if (auto* button = cancel->Get<Button>()) button->OnClick(this, &GameplayUI::OnDisableUnScrewBooster);
    // Without the remote service tutType keeps its default of 1, the second style of bubble.
    if (FireBaseManager* remote = FireBaseManager::Find())
        tutType = remote->GetConfigValue(ConfigName::Tutorial_Gameplay).IntegerValue;
}

// The delayed close and the bubble tweens hold raw pointers to this HUD or its nodes, so they are
// stopped before those go away.
void GameplayUI::OnDestroyed() {
    closeTimeTut_.Kill();
    for (Node* node : {tutTransform, tutTransformv1}) KillTweens(*node);
    KillTweens(*timeTutPopup);
}

// Level 2 hides the boosters and shows the top bar only when tutType is 0; level 3 shows both. The
// level number is logged with stage 2 for the last stage, otherwise 1, so a single-stage level
// loaded as its own last stage logs 2.
void GameplayUI::SetUpLevelStart(int level, int lastStageType, bool isLastStage) {
    LogLevel(std::to_string(level), isLastStage ? 2 : 1);
    boosterZone->SetActive(level > 2);
    topGroup->SetActive(level > 2 || tutType == 0);
    txtLevelTitle->Set("Level " + std::to_string(level));
    // This is the difficulty of the whole level, not of the stage now loaded. The first stage of a
    // hard level arrives as 1 with isLastStage false: it already shows the hard frame, with the
    // first dot lit, the second dark and replay hidden.
    bool twoStages = lastStageType != 0;
    stageGroup->SetActive(twoStages);
    levelFrame->GetNode().SetActive(false);
    // The replay booster restarts a whole level, so it is offered only once its last stage is reached.
    if (Node* replay = GetBooster(BoosterType::Replay)) replay->SetActive(isLastStage);
    if (twoStages) {
        levelFrame->sprite = lastStageType == 1 ? hardFrame : superHardFrame;
        levelFrame->GetNode().SetActive(true);
        ShowStageDots(true, isLastStage);
    }
}

// Takes the title as text, so a day such as "07" keeps its leading zero and reads "Day 07". The
// booster row, the top bar and the replay button are left as they were, and the frame is touched
// only in the daily challenge.
void GameplayUI::SetUpLevelStart(const std::string& levelText, bool hasSeveralStages, bool isLastStage) {
    LogLevel(levelText, isLastStage ? 2 : 1);
    GameManager* game = GameManager::Instance();
    bool daily = game && game->IsModeDailyChallenge();
    std::string prefix = "Level ";
    if (daily) {
        levelFrame->sprite = superHardFrame;
        levelFrame->GetNode().SetActive(true);
        prefix = "Day ";
    }
    txtLevelTitle->Set(prefix + levelText);
    stageGroup->SetActive(hasSeveralStages);
    if (hasSeveralStages) ShowStageDots(true, isLastStage);
}

void GameplayUI::ShowStageDots(bool on, bool lastStage) {
    stageCompleted[0]->SetActive(on);
    stageCompleted[1]->SetActive(lastStage);
}

void GameplayUI::LogLevel(const std::string& levelText, int stage) {
    if (LevelLinks::Current().IsTestScene()) return;
    GameManager* game = GameManager::Instance();
    if (game && game->IsModeDailyChallenge()) {
        // The daily challenge names its day and month, not the title's day alone.
        if (auto dayMonth = LevelLinks::Current().DailyDayMonth()) LogLevelEvent("DailyChallenge_Play_" + *dayMonth);
        return;
    }
    // The whole text has to be a number: "12" is parsed to its end and goes on, while "12a" stops
    // at the letter and logs nothing. An empty text fails with an error code and is dropped as
    // well.
    int level = 0;
    auto [end, error] = std::from_chars(levelText.data(), levelText.data() + levelText.size(), level);
    if (error != std::errc() || end != levelText.data() + levelText.size()) return;
    if (IsLoggedLevel(level)) LogLevelEvent(LevelEventName("Normal_Level_", level, stage));
}

// Kinds without a button give null, so callers check the result before using it.
Node* GameplayUI::GetBooster(BoosterType type) const {
    switch (type) {
        case BoosterType::MoreTime:
            return boosters[0];
        case BoosterType::Replay:
            return boosters[1];
        case BoosterType::Unscrew:
            return boosters[2];
        case BoosterType::Undo:
            return boosters[3];
        default:
            return nullptr;
    }
}

void GameplayUI::ShowEntryTut(int step) {
    tutTransform->SetActive(true);
    if (tutType == 0) {
        // The first style speaks through its own bubble under the board; the other bubble, active but
        // with nothing to say, stays folded rather than showing an empty panel over the screws.
        tutTransform->scale = {0, 0};
        // In this style only step 1 has a text here; ShowEntryTut2 later replaces it in the same
        // bubble.
        if (step != 1) return;
        tutTextv1->Set("TOUCH TO REMOVE SCREW");
        tutTransformv1->SetActive(true);
        tutTransformv1->scale = {0, 0};
        DoScale(*tutTransformv1, 1.f, 0.1f);
        return;
    }
    static constexpr const char* kSteps[] = {"Remove the screw to drop the wood!",
                                             "Remove the screws to drop\n all the wooden pieces!",
                                             "Complete before time runs out!"};
    // Steps count from 1 and the array from 0, so step 3 reads kSteps[2]. The check keeps any
    // other step from reading outside the array.
    if (step < 1 || step > 3) return;
    tutText->Set(kSteps[step - 1]);
    tutTransform->scale = {0, 0};
    DoScale(*tutTransform, 1.f, 0.15f);
}

void GameplayUI::ShowEntryTut2() {
    Text* text = tutTextv1;
    // The words change in the completion step, when the text is fully transparent, so the swap is
    // not seen.
    FadeText(*text, 0, 0.15f).OnComplete([text] {
        text->Set("TOUCH TO PLACE SCREWS");
        FadeText(*text, 1, 0.15f);
    });
}

// Both bubbles are switched off only when the shrink ends, since an inactive node would not show
// it.
void GameplayUI::HideEntryTut() {
    Node* bubble = tutTransform;
    Node* bubbleV1 = tutTransformv1;
    DoScale(*bubble, 0.f, 0.15f).OnComplete([bubble, bubbleV1] {
        bubble->SetActive(false);
        bubbleV1->SetActive(false);
    });
}

// The bubble fades in over 0.5 s, accepts input from 0.8 s and closes by itself at 5 s. The first
// tutorial style has no time bubble, so nothing happens there.
void GameplayUI::ShowTimeTut() {
    if (tutType == 0) return;
    CanvasGroup* bubble = timeTutPopup;
    bubble->GetNode().SetActive(true);
    bubble->interactable = false;
    bubble->alpha = 0;
    DoFade(*bubble, 1, 0.5f);
    levelProgress->ShowIndicator();
    DelayedCall(this, 0.8f, [this] { SetTimeTutInteractable(); });
    // Drops the timer of an earlier call. Shown again after 3 s, the bubble then closes at 8 s
    // instead of being cut off at 5 s.
    closeTimeTut_.Kill();
    closeTimeTut_ = DelayedCall(this, 5.f, [this] { CloseTimeTut(); });
}

void GameplayUI::SetTimeTutInteractable() {
    timeTutPopup->interactable = true;
}

void GameplayUI::CloseTimeTut() {
    // Reached from the timer or by a direct call; killing the timer keeps an early close from
    // being followed by a second one.
    closeTimeTut_.Kill();
    levelProgress->HideIndicator();
    DoScale(*tutTransform, 0.f, 0.2f);
    CanvasGroup* bubble = timeTutPopup;
    // Input stops at once, while the node stays active until the fade has finished.
    bubble->interactable = false;
    DoFade(*bubble, 0, 0.2f).OnComplete([bubble] { bubble->GetNode().SetActive(false); });
}

void GameplayUI::OnDisableUnScrewBooster() {
    PlayLevelSfx(SoundSfx::Click);
    MessageSystem::TriggerEvent(MessageKey::Booster::RecallUnScrewBooster);
}

// With no event system set, a temporary one over the world's root answers this single press and is
// then discarded.
bool GameplayUI::IsPointerOverUIObject(Vec2 press) const {
    if (eventSystem) return eventSystem->IsPointerOverUI(press);
    EventSystem probe(World::Current().Root());
    return probe.IsPointerOverUI(press);
}

}  // namespace cv
