/*
 * Drives one bottle from the shelf to its slot and plays its rig's clips. A tap hands the bottle
 * to the board; DoMove then flies it to a new parent, or SetTo puts it there at once, and both
 * clear CanMove, which from then on marks it as placed. The verdict is not stored: a wrong
 * bottle's clip drains the liquid, and IsCorrect reads the liquid's pose back. Body clips share
 * track 0, so the triggers on the higher tracks can play over them.
 */
#include "events/mystic_brew/brew_ui.h"

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>

#include "core/prefs/device.h"
#include "core/sound/vibrator.h"
#include "engine/anim/rig.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "events/mystic_brew/mystic_brew_host.h"
#include "events/mystic_brew/mystic_brew_manager.h"
#include "events/mystic_brew/mystic_brew_ui.h"
#include "events/ui/event_rig.h"
#include "platform/log.h"
#include "platform/random.h"

namespace cv {

// Supplies the names SkinName passes to the rig as skins, so a new colour has to be added here as
// well as in the enum.
BOOST_DESCRIBE_ENUM(BrewUI::BrewSkin, rainbow, red, blue, yellow, green, orange, cyan, violet)

namespace {
constexpr LogTag kLog{"MysticBrew"};
constexpr int kLiquidTrack = 3;
}  // namespace

BrewUI& BrewUI::Make(Node& parent) {
    return Layouts::Instantiate(kLayout, parent).Add<BrewUI>();
}

void BrewUI::OnCreated() {
    canvas = &GetNode();
    tut = GetNode().FindById("hand");
    if (tut) tut->SetActive(false);
    preview = AttachEventRig(GetNode().FindById("preview"), kRig);
    if (Button* button = GetNode().Get<Button>()) button->OnClick(this, &BrewUI::OnClick);
}

// The end of DoMove's jump normally clears flying_. With the tweens killed that end may not come,
// so the flag is cleared here too, or the bottle would stay unclipped.
void BrewUI::OnDeactivated() {
    KillTweens(GetNode());
    flying_ = false;
    HideTut();
}

void BrewUI::EnterScope(DrawState& state, const Node&) const {
    if (flying_) state.clip = {};
}

void BrewUI::OnDestroyed() {
    KillTweens(GetNode());
    HideTut();
}

std::string BrewUI::SkinName(int brewId) {
    // Id 1 gives "red"; 8 or -1 falls back to "blue".
    if (brewId < 0 || brewId > 7) return "blue";
    return boost::describe::enum_to_string(static_cast<BrewSkin>(brewId), "blue");
}

std::string BrewUI::GetSkinName() const {
    return SkinName(id);
}

void BrewUI::SetUp(MysticBrewUI* board, int brewId) {
    controller = board ? Ref<MysticBrewUI>(board) : Ref<MysticBrewUI>();
    id = brewId;
    if (!fxLiquids.empty()) {
        int pick = Device::Rand().Range(0, static_cast<int32_t>(fxLiquids.size()));
        // The pick is kept in liquid_, so later SetSkin calls show the same variant until the next
        // SetUp.
        liquid_ = fxLiquids[static_cast<size_t>(pick)];
    }
    SetSkin();
}

void BrewUI::SetSkin() {
    if (!preview) return;
    try {
        // Old tracks and the old pose go first, so that liquid drained by an earlier "pop" or
        // "wrong" does not carry over to the new skin.
        preview->ClearTracks();
        preview->SetSkin(GetSkinName());
        preview->SetToSetupPose();
        if (!liquid_.empty() && preview->HasClip(liquid_)) preview->SetAnimation(kLiquidTrack, liquid_, false, 0);
        preview->SetAnimation(0, "idle", true, 0);
    } catch (const std::exception& e) {
        kLog.Warn("the bottle's rig: {}", e.what());
    }
}

void BrewUI::Trigger(int track, std::string_view clip) {
    if (!preview || !preview->HasClip(clip)) return;
    preview->SetAnimation(track, clip, false, 0);
}

void BrewUI::SetOrder(int brewId, bool isCorrect) {
    id = brewId;
    // SetSkin clears the tracks, so "pop" has to come after it.
    SetSkin();
    if (!isCorrect) Trigger(kAnimTrack, "pop");
    AppearAnim();
}

void BrewUI::AppearAnim() {
    GetNode().SetActive(true);
    GetNode().scale = {0, 0};
    DoScale(GetNode(), 1.f, 0.4f).SetEase(Ease::OutBack);
}

void BrewUI::OnClick() {
    if (!CanMove) return;
    MysticBrewUI* board = controller.TryGet();
    if (!board) return;
    Vibrator::Vibrate(100);
    board->SetPos(*this);
}

void BrewUI::DoMove(Node& parent, std::function<void()> onMoveComplete) {
    HideTut();
    // Cleared before the flight starts: a second tap is ignored, and IsReady already holds while
    // the bottle is in the air.
    CanMove = false;
    Node& node = GetNode();
    node.overrideSorting = true;
    node.sortingOrder = kMovingOrder;
    // An appear tween still running would fight the scale tween started below.
    KillTweens(node);
    flying_ = true;
    // The world position is read before the parent changes and put back after it, so the bottle
    // starts where it stood and the jump to local {0, 0} ends in the slot.
    Vec2 world = node.WorldPosition();
    node.SetParent(parent);
    node.SetWorldPosition(world);
    DoScale(node, 1.f, 0.5f);
    Node* self = &node;
    DoJump(node, {0, 0}, {0, -75}, 1, 0.5f).OnComplete([this, self, done = std::move(onMoveComplete)] {
        // The landing is settled before the callback, which therefore sees the bottle at rest in
        // its slot.
        flying_ = false;
        self->overrideSorting = false;
        self->sortingOrder = 0;
        self->position = {0, 0};
        if (done) done();
    });
}

void BrewUI::SetTo(Node& parent) {
    CanMove = false;
    Node& node = GetNode();
    KillTweens(node);
    flying_ = false;
    node.SetParent(parent);
    node.position = {0, 0};
}

void BrewUI::Correct(bool hasSound) {
    // Without sound nothing else plays either: no shake, no aura, no vibration.
    if (!hasSound) return;
    MysticBrewManager::PlaySFXCorrect();
    PushDownAnim();
    Trigger(kAuraTrack, "correct");
    Vibrator::Vibrate(100);
}

void BrewUI::Wrong() {
    MysticBrewManager::PlaySFXBottleBoke();
    Trigger(kAnimTrack, "wrong");
    Vibrator::Vibrate(100);
    // The break effect belongs to the window: chosen by the slot the bottle stands in.
    try {
        // Two steps up lead from the bottle through the hold to the slot.
        Node* hold = GetNode().Parent();
        Node* slot = hold ? hold->Parent() : nullptr;
        MysticBrewUI* board = controller.TryGet();
        MysticBrewHost* host = board ? board->Host() : nullptr;
        if (host && slot) host->PlayParticle(GetNode(), slot->SiblingIndex());
    } catch (const std::exception& e) {
        kLog.Debug("no break effect: {}", e.what());
    }
}

void BrewUI::PlayTingSound() {
    Start(DelayTingSound(Ref<BrewUI>(this)));
}

// Static and given a Ref because it outlives the call: the bottle may be gone after 0.3 seconds,
// and the second sound is then dropped.
Routine BrewUI::DelayTingSound(Ref<BrewUI> self) {
    MysticBrewManager::PlaySFXPropApper();
    co_await Seconds(0.3f);
    if (self.Alive()) MysticBrewManager::PlaySFXBottleShake();
}

void BrewUI::IdleAnim() {
    if (preview) preview->SetAnimation(0, "idle", true);
}

void BrewUI::PushDownAnim() {
    if (!preview) return;
    preview->SetAnimation(0, "shake", false);
    preview->AddAnimation(0, "idle", true);
}

void BrewUI::DoFillAnim(std::function<void()> ac) {
    // Here the callback is dropped without being run.
    if (id == 0 || !preview) return;
    preview->SetAnimation(0, "fly", false);
    preview->AddAnimation(0, "pour", false);
    auto once = std::make_shared<std::function<void()>>(std::move(ac));
    preview->onComplete.Connect(*this, [this, once](int track, std::string_view clip) {
        // The end of "fly" and of clips on other tracks arrives here too; only the end of "pour"
        // counts.
        if (track != 0 || clip != "pour" || !*once) return;
        // Moved to a local first, because disconnecting may destroy this lambda together with its
        // captures.
        std::function<void()> run = std::move(*once);
        *once = nullptr;
        preview->onComplete.Disconnect(*this);
        run();
    });
}

void BrewUI::DoScale0(std::function<void()> ac) {
    DoScale(GetNode(), 0.f, 0.3f).OnComplete(std::move(ac));
}

void BrewUI::ShowTut() {
    if (!tut) return;
    tut->SetActive(true);
    tut->position.y = -230;
    // The loop has no end of its own, so a second ShowTut must stop the first one's tween.
    handTween_.Kill();
    handTween_ = DoMoveY(*tut, -250, 0.4f).SetLoops(-1, LoopType::Yoyo);
}

void BrewUI::HideTut() {
    if (!tut) return;
    handTween_.Kill();
    tut->SetActive(false);
}

// Gives 1 when the rig or its "liquid" bone is missing, so such a bottle counts as right once it
// is placed.
float BrewUI::LiquidScaleX() const {
    if (!preview || !preview->HasData()) return 1;
    int bone = preview->Data().FindBone("liquid");
    if (bone < 0 || bone >= static_cast<int>(preview->Bones().size())) return 1;
    return preview->Bones()[static_cast<size_t>(bone)].scale.x;
}

bool BrewUI::IsCorrect() const {
    // The comparison is exact: a scale of 0.98, with the drain barely begun, already reads as
    // wrong.
    return !CanMove && LiquidScaleX() == 1.0f;
}

}  // namespace cv
