// The tutorial of Zerevu Devi's window: the first visit's walk through the game, and the notice of the
// last play after the window has closed.
#include <algorithm>
#include <exception>
#include <memory>
#include <string>

#include "core/prefs/device.h"
#include "core/tutorial/tutorial_panel.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "events/mystic_brew/mystic_brew_config.h"
#include "events/mystic_brew/mystic_brew_manager.h"
#include "events/mystic_brew/mystic_brew_popup.h"
#include "events/mystic_brew/mystic_brew_ui.h"
#include "platform/preferences.h"

namespace cv {

namespace {

// The pointer stands one world unit below its target, and bobs half a unit.
constexpr float kPointerBelow = 1;
constexpr float kPointerBob = 0.5f;
// World units: the overlay's offsets are those of the world, a unit being 100 canvas units here.
constexpr float kUnit = 100;
// A tutorial whose player has no elixir left to finish his row cannot go on; it lets go after this.
constexpr float kStuckSeconds = 2;

Vec2 Down(float units) {
    return {0, units * kUnit};
}

Vec2 Up(float units) {
    return {0, -units * kUnit};
}

// One overlay step as the sequence sets them: no mirroring, outline 3, the event's tint. Their hand
// offsets (10 and 40 units below the target) put the overlay's own hand beyond the screen's edge: the
// hand the player sees is the window's bobbing pointer, or the board's. On a tall screen 10 units would
// land it on the floor pointing at nothing, so it is not shown at all.
TutorialStep Step(Node& target, std::string content, const SpriteFrame* box, Vec2 addPos, Vec2 addPosHand,
                  bool allowTab, std::shared_ptr<CancelToken> token, bool useAnimShow) {
    TutorialStep step;
    step.target = &target;
    step.content = std::move(content);
    step.overrideBox = box;
    step.addPos = addPos;
    step.addPosHand = addPosHand;
    step.allowTab = allowTab;
    step.token = std::move(token);
    step.useAnimShow = useAnimShow;
    step.autoRemoveHightligh = false;
    step.hasHand = false;
    step.dirHand = 1;
    step.dirBox = 1;
    step.outLine = 3;
    step.overridCol = kBrewTutColor;
    step.hideable = true;
    step.canClose = false;
    return step;
}

// Below a target means below its middle, whatever corner its pivot is on.
Vec2 Below(const Node& target) {
    return target.WorldMatrix().Apply(target.LocalRect().Center()) + Down(kPointerBelow);
}

bool Showing(Node* holder) {
    return holder && holder->ActiveInHierarchy();
}

}  // namespace

bool MysticBrewPopup::TutorialFits() const {
    const MysticBrewConfig* config = Config();
    if (!config) return false;
    return static_cast<int>(config->GetStage(data.currentStage).orderBrew.size()) >= kTutSlots;
}

void MysticBrewPopup::ShowTut() {
    Preferences& prefs = Device::Prefs();
    if (prefs.GetInt(kTutKey, 0) == 1) return;
    // A stage too short for the lesson of the swapped bottles brings no tutorial.
    if (!TutorialFits()) return;
    prefs.SetInt(kTutKey, 1);
    RunTut();
}

void MysticBrewPopup::RunTut() {
    tutRoutine_.Stop();
    tutRoutine_ = Start(RunShowTut(Ref<MysticBrewPopup>(this)));
}

void MysticBrewPopup::StopTut() {
    tutRoutine_.Stop();
    bool wasRunning = isShowTut;
    // A stopped sequence frees the window: nothing waits for its end any more.
    isShowTut = false;
    CancelToken();
    HideTut();
    if (MysticBrewUI* board = currentGame.TryGet()) {
        board->RemoveTutBrew();
        board->RemoveOnWrongOrder(*this);
    }
    if (wasRunning)
        if (TutorialPanel* panel = TutorialPanel::instace()) {
            for (Node* target : {gameplay, levelStage, elixirs})
                if (target) panel->RemoveHightligh(*target);
            panel->ForceClose();
        }
}

void MysticBrewPopup::CancelToken() {
    if (source && !source->cancelled) source->cancelled = true;
    source.reset();
}

bool MysticBrewPopup::IsCancelToken() const {
    return !source || source->cancelled;
}

void MysticBrewPopup::ShowTut(Vec2 worldPosition) {
    if (!tut) return;
    tut->SetActive(true);
    tut->SetWorldPosition(worldPosition);
    KillTweens(*tut);
    // The bob runs in the pointer's parent space: y down, so "lower" is a larger y.
    float y = tut->position.y;
    DoMoveY(*tut, y + kPointerBob * kUnit, 0.4f).SetLoops(-1, LoopType::Yoyo);
}

void MysticBrewPopup::HideTut() {
    if (!tut) return;
    KillTweens(*tut);
    tut->SetActive(false);
}

Routine MysticBrewPopup::RunShowTut(Ref<MysticBrewPopup> self) {
    MysticBrewPopup* popup = self.TryGet();
    if (!popup) co_return;
    World* world = &popup->GetWorld();
    popup->isShowTut = true;
    popup->tutStepDone_ = false;

    // 1. The help sheet, until the player closes it.
    popup->OnShowHelpSheet();
    Node* help = popup->parts.count(static_cast<int>(MysticPart::Help))
                     ? popup->parts.at(static_cast<int>(MysticPart::Help))
                     : nullptr;
    co_await Until([self, help] { return !self.TryGet() || !Showing(help); });
    if (!(popup = self.TryGet())) co_return;

    // 2. The bottles: until a first one is placed.
    popup->source = std::make_shared<struct CancelToken>();
    if (MysticBrewUI* board = popup->currentGame.TryGet())
        board->ShowTutBrew(popup->source, popup->overrideSpriteTut[0]);
    co_await Until([self] {
        MysticBrewPopup* p = self.TryGet();
        MysticBrewUI* board = p ? p->currentGame.TryGet() : nullptr;
        return !board || board->IsPlaying();
    });
    if (!(popup = self.TryGet())) co_return;

    // 3. The board, until the first wrong row has been explained.
    popup->CancelToken();
    if (MysticBrewUI* board = popup->currentGame.TryGet()) board->RemoveTutBrew();
    popup->source = std::make_shared<struct CancelToken>();
    TutorialPanel* panel = TutorialPanel::instace();
    if (panel && popup->gameplay)
        popup->Start(
            panel->SetUp(Step(*popup->gameplay, "", nullptr, Down(10), Down(10), false, popup->source, false)));
    if (MysticBrewUI* board = popup->currentGame.TryGet()) {
        board->AddOnWrongOrder(*popup, [self] {
            MysticBrewPopup* p = self.TryGet();
            if (!p) return;
            if (TutorialPanel* overlay = TutorialPanel::instace())
                if (p->gameplay) overlay->RemoveHightligh(*p->gameplay);
            p->CancelToken();
            MysticBrewUI* row = p->currentGame.TryGet();
            if (!row) {
                p->tutStepDone_ = true;
                return;
            }
            row->OnWrongOrderTut(p->overrideSpriteTut[0], [self] {
                if (MysticBrewPopup* q = self.TryGet()) q->tutStepDone_ = true;
            });
        });
    } else {
        popup->tutStepDone_ = true;
    }
    {
        // A player who runs out of elixirs before his row is full cannot reach the lesson: let go.
        double stuckSince = -1;
        co_await Until([self, world, &stuckSince] {
            MysticBrewPopup* p = self.TryGet();
            if (!p || p->tutStepDone_) return true;
            MysticBrewUI* board = p->currentGame.TryGet();
            if (!board) return true;
            bool stuck = board->BrewLeft() <= 0 && !board->IsCheckFinish() && !board->IsWon();
            if (!stuck) {
                stuckSince = -1;
                return false;
            }
            if (stuckSince < 0) stuckSince = world->time.time;
            return world->time.time - stuckSince >= kStuckSeconds;
        });
    }
    if (!(popup = self.TryGet())) co_return;

    // 4. The stage tip, for 3 s or until tapped; then the stage-reward list.
    popup->CancelToken();
    if (MysticBrewUI* board = popup->currentGame.TryGet()) board->RemoveOnWrongOrder(*popup);
    popup->source = std::make_shared<struct CancelToken>();
    popup->ShowTut(Below(*popup->levelStage));
    panel = TutorialPanel::instace();
    if (panel) {
        panel->isDone = false;
        popup->Start(panel->SetUp(Step(*popup->levelStage, "Find the correct formula and win amazing reward",
                                       popup->overrideSpriteTut[2], Up(1.7f), Down(40), true, popup->source, false)));
    }
    for (float t = 3; t > 0;) {
        TutorialPanel* overlay = TutorialPanel::instace();
        if (overlay && overlay->isDone) break;
        co_await NextFrame();
        t -= world->time.deltaTime;
    }
    if (!(popup = self.TryGet())) co_return;
    popup->CancelToken();
    popup->HideTut();
    if ((panel = TutorialPanel::instace())) {
        panel->RemoveHightligh(*popup->levelStage);
        panel->ForceClose();
    }
    popup->OnShowReward();
    co_await NextFrame();

    // 5. Until the list is closed.
    Node* list = popup->parts.count(static_cast<int>(MysticPart::Reward))
                     ? popup->parts.at(static_cast<int>(MysticPart::Reward))
                     : nullptr;
    co_await Until([self, list] { return !self.TryGet() || !Showing(list); });
    if (!(popup = self.TryGet())) co_return;

    // 6 and 7. The elixir tip: at least 0.5 s, then 1 s or until tapped.
    popup->source = std::make_shared<struct CancelToken>();
    popup->ShowTut(Below(*popup->elixirs));
    if ((panel = TutorialPanel::instace())) {
        panel->isDone = false;
        popup->Start(panel->SetUp(Step(*popup->elixirs, "Beat levels to\ncollect elixirs", popup->overrideSpriteTut[1],
                                       Down(3.5f), Down(40), false, popup->source, true)));
    }
    co_await Seconds(0.5f);
    for (float t = 1; t > 0;) {
        TutorialPanel* overlay = TutorialPanel::instace();
        if (overlay && overlay->isDone) break;
        co_await NextFrame();
        t -= world->time.deltaTime;
    }
    if (!(popup = self.TryGet())) co_return;

    // 8. The end.
    popup->CancelToken();
    popup->HideTut();
    if ((panel = TutorialPanel::instace())) {
        panel->RemoveHightligh(*popup->elixirs);
        panel->ForceClose();
    }
    popup->isShowTut = false;
}

Routine MysticBrewPopup::LastPlayNotice(Ref<MysticBrewPopup> self) {
    MysticBrewPopup* popup = self.TryGet();
    if (!popup || !popup->elixirs) co_return;
    popup->ShowTut(Below(*popup->elixirs));
    TutorialPanel* panel = TutorialPanel::instace();
    if (!panel) co_return;
    TutorialStep step = Step(*popup->elixirs, "Zerevu Devi is finished!\nBrew the remainning elixir now!",
                             popup->overrideSpriteTut[1], Down(3.5f), Down(40), true, nullptr, true);
    step.canClose = true;
    step.autoRemoveHightligh = true;
    step.act = [self] {
        if (MysticBrewPopup* p = self.TryGet()) p->HideTut();
    };
    co_await panel->SetUp(std::move(step));
}

}  // namespace cv
