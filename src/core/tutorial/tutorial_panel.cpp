#include "core/tutorial/tutorial_panel.h"

#include <cmath>

#include "core/sound/audio_manager.h"
#include "core/widgets/ui_animations.h"
#include "engine/anim/rig.h"
#include "engine/anim/rig_graphic.h"
#include "engine/anim/rig_library.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/text.h"
#include "platform/log.h"

namespace cv {

namespace {
constexpr LogTag kLog{"TutorialPanel"};
// How far the box's point stands out of its edge (the layout's resting place, on the top edge).
constexpr float kPointerOut = 34;

struct TutorialStatics {
    Ref<TutorialPanel> instance;
};

bool Blank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

bool Cancelled(const std::shared_ptr<CancelToken>& token) {
    return token && token->cancelled;
}
}  // namespace

TutorialPanel* TutorialPanel::instace() {
    return World::Current().Statics<TutorialStatics>().instance.TryGet();
}

void TutorialPanel::OnCreated() {
    Popup::OnCreated();
    World::Current().Statics<TutorialStatics>().instance = Ref<TutorialPanel>(this);
    Bgr = &Find<Image>("dim");
    BoxMess = &Find<Image>("box-image");
    hand = &GetNode().Require("hand");
    boxMesage = &GetNode().Require("box");
    boxMesageIcon = &GetNode().Require("box-pointer");
    contentTxt = &Find<Text>("message");
    tabBtn = &Find<Button>("tap-area");
    tabBtn->silent = true;
    tabBtn->OnClick(this, &TutorialPanel::DoneTut);
    normalBox_ = BoxMess->sprite;
    // The message's outline styles, by index: brown, dark blue, purple, green.
    textOutLines = {{{0.36f, 0.2f, 0.07f, 1}, 0},
                    {{0.08f, 0.27f, 0.55f, 1}, 5},
                    {{0.35f, 0.14f, 0.6f, 1}, 5},
                    {{0.13f, 0.41f, 0.05f, 1}, 5}};
}

Routine TutorialPanel::SetUp(TutorialStep step) {
    Ref<TutorialPanel> self(this);
    if (!step.target) throw std::invalid_argument("a tutorial step needs a target");
    Ref<Node> target(step.target);

    act = step.act;
    tabBtn->interactable = step.allowTab;
    BoxMess->sprite = step.overrideBox ? step.overrideBox : normalBox_;
    auto set = [](const Color& c) { return c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a >= 1e-10f; };
    if (set(step.overridCol)) contentTxt->color = step.overridCol;
    if (Node* handParent = hand->Parent()) handParent->scale = {static_cast<float>(step.dirHand), 1};
    boxMesageIcon->scale = {1.1f, static_cast<float>(step.dirBox)};
    hand->SetActive(false);
    boxMesage->SetActive(false);
    canvasGroup->interactable = false;
    // An earlier step's hide shrank the overlay to nothing: each step shows it at its full size.
    KillTweens(*root);
    root->scale = {1, 1};

    if (!step.useAnimShow) {
        canvasGroup->interactable = true;
        canvasGroup->alpha = 1;
        Show();
    } else {
        CanvasGroup* group = canvasGroup;
        DoFade(*group, 0.f, 0.f).OnComplete([this, group] {
            group->interactable = true;
            Show();
            DoFade(*group, 1.f, 0.5f);
        });
        // 300 ms of game time, cut short by the token.
        World* world = &GetWorld();
        double until = world->time.time + 0.3;
        std::shared_ptr<CancelToken> token = step.token;
        co_await Until([world, until, token] { return world->time.time >= until || Cancelled(token); });
        if (!self || Cancelled(step.token)) co_return;
    }
    if (!target) co_return;

    hand->SetActive(step.hasHand);
    boxMesage->SetActive(true);
    isDone = false;
    objectHigtLight = target;

    contentTxt->color = set(step.overridCol) ? step.overridCol : defaultTextColor;
    if (step.outLine >= 0 && step.outLine < static_cast<int>(textOutLines.size())) {
        contentTxt->outlineColor = textOutLines[static_cast<size_t>(step.outLine)].color;
        contentTxt->outlineWidth = textOutLines[static_cast<size_t>(step.outLine)].width;
    } else {
        kLog.Warn("no outline style {}", step.outLine);
    }
    contentTxt->Set(step.content);
    boxMesage->SetActive(!Blank(step.content));

    KillTweens(*hand);
    hand->scale = {0.9f, 0.9f};
    DoScale(*hand, 1.1f, 0.3f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);

    // From the target's middle, whatever corner its pivot is on.
    Vec2 at = target->WorldMatrix().Apply(target->LocalRect().Center());
    hand->SetWorldPosition(at + step.addPosHand);
    // A box below its target hangs from the point; one above stands on it, so that it covers neither
    // the target nor the words of a box that is lifted with it.
    float boxHeight = boxMesage->ComputedSize().y * boxMesage->scale.y;
    bool above = step.addPos.y < 0;
    Vec2 boxAt = at + step.addPos - Vec2{0, above ? boxHeight : 0};
    float canvasHeight = GetWorld().Root().ComputedSize().y;
    boxAt.y = std::clamp(boxAt.y, 20.f, std::max(20.f, canvasHeight - boxHeight - 20));
    boxMesage->SetWorldPosition(boxAt);
    // Kept on the screen: a target near an edge would push the box off it. Its point moves the other way,
    // so it still points at the target.
    float canvasWidth = GetWorld().Root().ComputedSize().x;
    float half = boxMesage->ComputedSize().x * boxMesage->scale.x / 2;
    float centre = boxMesage->WorldPosition().x;
    float shift = std::clamp(centre, half + 20, std::max(half + 20, canvasWidth - half - 20)) - centre;
    if (shift != 0) {
        boxMesage->SetWorldPosition(boxMesage->WorldPosition() + Vec2{shift, 0});
        boxMesageIcon->position.x -= shift;
    } else {
        boxMesageIcon->position.x = 0;
    }
    // The point faces the target: on the top edge of a box below it, on the bottom edge of one above.
    boxMesageIcon->position.y = above ? boxMesage->ComputedSize().y + kPointerOut : -kPointerOut;
    boxMesageIcon->scale.y = above ? -static_cast<float>(step.dirBox) : static_cast<float>(step.dirBox);

    if (!target->Get<Raycaster>()) target->Add<Raycaster>();
    Node& buttonRoot = step.btnTarget ? *step.btnTarget : *target;
    std::vector<Button*> buttons;
    buttonRoot.GetInChildren(buttons, true);
    canClose = step.canClose;
    // This step's button only: a step without one leaves an earlier step's link alone.
    Ref<Button> stepButton;
    if (!buttons.empty()) {
        stepButton = Ref<Button>(buttons.front());
        buttons.front()->OnClick(this, &TutorialPanel::DoneTut);
    } else if (step.hideable) {
        canClose = true;
    }
    target->overrideSorting = true;
    target->sortingOrder = kLiftedOrder;

    // The token cancels this wait too, not only the one of the fade.
    std::shared_ptr<CancelToken> stepToken = step.token;
    co_await Until([self, stepToken] { return !self || self->isDone || Cancelled(stepToken); });
    if (!self || Cancelled(step.token)) co_return;
    if (step.autoRemoveHightligh) {
        if (Button* button = stepButton.TryGet()) button->onClick.Disconnect(*this);
        if (target) RemoveHightligh(*target);
    }
}

void TutorialPanel::DoneTut() {
    isDone = true;
    if (!canClose) return;
    PlayHideAnimation([this] { Hide(); });
    if (act) act();
}

void TutorialPanel::DoFadeClose() {
    PlayHideAnimation([this] { Hide(); });
}

void TutorialPanel::ForceClose() {
    Hide();
}

void TutorialPanel::RemoveHightligh(Node& target) {
    if (Raycaster* receiver = target.Get<Raycaster>()) receiver->Destroy();
    target.overrideSorting = false;
}

void TutMasterPassPanel::OnCreated() {
    Popup::OnCreated();
    if (btnClose) {
        // Its close button hides it only once the delay allows.
        btnClose->onClick.Disconnect(*this);
        btnClose->OnClick(this, &TutMasterPassPanel::HidePup);
    }
    tutBg = GetNode().FindById("tut-bg");
    if (Node* holder = GetNode().FindById("ske")) {
        try {
            ske = &holder->Add<Rig>(RigLibrary::Of(GetWorld()).Get("tutorial_show"));
            holder->Add<RigGraphic>();
        } catch (const std::exception& e) {
            // Without its picture the how-to still tells and closes.
            kLog.Error("the how-to has no animation: {}", e.what());
        }
    }
}

Routine TutMasterPassPanel::CloseDelay() {
    Ref<TutMasterPassPanel> self(this);
    if (btnClose) btnClose->GetNode().SetActive(false);
    co_await Seconds(1.5);
    if (!self) co_return;
    if (btnClose) {
        Node& close = btnClose->GetNode();
        close.SetActive(true);
        close.scale = {0, 0};
        DoScale(close, 1.f, 0.5f).SetEase(Ease::OutBack);
    }
    canHide = true;
}

void TutMasterPassPanel::ShowPublic() {
    PlaySfx(SoundSfx::DailyChallengeTut);
    canHide = false;
    if (customPanel && tutBg) {
        tutBg->SetActive(true);
        Node* zoom = root;
        TweenTo(
            zoom, std::function<Vec2()>([zoom] { return zoom->scale; }), [zoom](Vec2 s) { zoom->scale = s; },
            Vec2{1, 1}, 0.f);
    }
    PlayShowAnimation([this] { Show(); });
    if (ske) SkeletalAnimToolkit::SetAnimation(*ske, "show", false, true);
    Start(CloseDelay());
}

void TutMasterPassPanel::HidePup() {
    if (!isShowing || !canHide) return;
    if (customPanel) {
        CustomPlayHideAnimation([this] { Hide(); });
    } else {
        PlayHideAnimation([this] { Hide(); });
    }
    OnClickClose();
    if (customPanel && tutBg) tutBg->SetActive(false);
}

}  // namespace cv
