/*
 * Runs the small motions of UI widgets and holds helpers for label outlines, particle effects and
 * skeletal clips. The looping motions start a tween in OnActivated and stop it in OnDeactivated,
 * so they cost nothing while hidden, and most put the scale back because a stopped tween leaves it
 * midway. ColorManager registers itself in the world's statics, where TextOutlineHandler looks it
 * up when a colour is chosen by index. The toolkit functions check the clip name before they touch
 * the rig.
 */
#include "core/widgets/ui_animations.h"

#include <fmt/format.h>

#include "engine/anim/particle_emitter.h"
#include "engine/anim/rig.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "platform/log.h"

namespace cv {
namespace {

constexpr LogTag kLog{"ui"};

struct ColorStatics {
    Ref<ColorManager> instance;
};

}  // namespace

// UIAnimationClick

void UIAnimationClick::OnCreated() {
    // This is the scale that bounces start from and return to, so a scale given to the node later
    // is undone by the next click.
    initScale = GetNode().scale;
}

void UIAnimationClick::OnPressed() {
    if (isBusy) return;
    isBusy = true;
    Node& node = GetNode();
    // From a scale of 1.2 the node goes down to 1.0 and back to 1.2, in 0.5 s altogether.
    doScale = Sequence(&node)
                  .Append(DoScale(node, initScale / 1.2f, 0.25f).SetEase(Ease::OutBack))
                  .Append(DoScale(node, initScale, 0.25f))
                  .OnComplete([this] { isBusy = false; });
}

void UIAnimationClick::OnDeactivated() {
    KillTweens(GetNode());
    doScale.Kill();
    // A bounce cut short must not leave isBusy set, or OnPressed would go on ignoring clicks after
    // the next activation.
    isBusy = false;
    GetNode().scale = initScale;
}

void UIAnimationClick::OnDestroyed() {
    // The completion callback holds a plain pointer to this component, so the sequence has to end
    // before the component does.
    KillTweens(GetNode());
    doScale.Kill();
}

// UIAnimationScaleLoop

void UIAnimationScaleLoop::OnActivated() {
    Node& node = GetNode();
    // Stops an earlier loop first, so that two sequences never drive the same scale.
    sequence.Kill();
    sequence = Sequence(&node)
                   .Append(DoScale(node, to, duraction).SetEase(ease))
                   .Append(DoScale(node, from, duraction).SetEase(ease))
                   .AppendInterval(timDelay)
                   .SetLoops(-1, loopType);
}

void UIAnimationScaleLoop::OnDeactivated() {
    KillTweens(GetNode());
    sequence.Kill();
    // The first step starts from the node's current scale, so this reset lets the next activation
    // begin at from.
    GetNode().scale = from;
}

void UIAnimationScaleLoop::OnDestroyed() {
    KillTweens(GetNode());
    sequence.Kill();
}

// PlayHomeButtonZoomAnimation

void PlayHomeButtonZoomAnimation::OnActivated() {
    Node& node = GetNode();
    sequence.Kill();
    // One round takes 2.3 s: 0.65 of pause, 0.25 + 0.25 + 0.15 of motion, then 1 of pause.
    sequence = Sequence(&node)
                   .AppendInterval(0.65f)
                   .Append(DoScale(node, 1.1f, 0.25f))
                   .Append(DoScale(node, 0.95f, 0.25f))
                   .Append(DoScale(node, 1.f, 0.15f))
                   .AppendInterval(1)
                   .SetLoops(-1, LoopType::Restart);
}

void PlayHomeButtonZoomAnimation::OnDeactivated() {
    // The shine effect of the original is a feature of a UI effect platform we do not have.
    sequence.Kill();
    // The loop may be stopped in mid-swell, so the scale is set back by hand.
    GetNode().scale = {1, 1};
}

// CustomAnimation

void CustomAnimation::OnActivated() {
    if (animatedWhenStart) Zoom();
}

void CustomAnimation::OnDeactivated() {
    KillTweens(GetNode());
}

void CustomAnimation::Zoom() {
    Node& node = GetNode();
    // Starting again replaces a running zoom and jumps back to from, rather than going on from the
    // current scale.
    KillTweens(node);
    node.scale = {from, from};
    Tween zoom = DoScale(node, to, duration).SetEase(ease).SetUnscaled();
    if (isLoop) zoom.SetLoops(-1, loopType);
}

void CustomAnimation::StopZoom() {
    KillTweens(GetNode());
    GetNode().scale = OrgScale();
}

Vec2 CustomAnimation::OrgScale() {
    // A scale of zero stands for "not captured yet". Once a reading is kept, later calls return it
    // even if the node has been scaled since.
    if (orgScale == Vec2{0, 0}) orgScale = GetNode().scale;
    return orgScale;
}

// SpinEfx

void SpinEfx::OnActivated() {
    Node& node = GetNode();
    // A full clockwise turn on screen, added to where it stands, restarting each time.
    DoRotate(node, node.rotation + 360, 4).SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart);
}

void SpinEfx::OnDeactivated() {
    // The rotation stays where it stopped, and the next activation adds its full turn to that
    // angle.
    KillTweens(GetNode());
}

void SpinEfx::OnDestroyed() {
    KillTweens(GetNode());
}

// AnimNuvi

void AnimNuvi::OnActivated() {
    if (typeanim == TypeAnimNuvi::Zoom) Zoom();
}

void AnimNuvi::OnDeactivated() {
    Stop();
}

void AnimNuvi::Zoom() {
    Node& node = GetNode();
    // Only the old sequence is stopped; the scale is left alone, so a repeated call carries on
    // from the current size.
    sequence.Kill();
    isPlaying = true;
    sequence = Sequence(&node)
                   .Append(DoScale(node, to, duration).SetEase(ease))
                   .Append(DoScale(node, from, duration).SetEase(ease))
                   .AppendInterval(delay)
                   .SetLoops(-1, LoopType::Yoyo);
}

void AnimNuvi::Stop() {
    isPlaying = false;
    sequence.Kill();
    // The widget returns to a scale of 1, whatever from is set to.
    GetNode().scale = {1, 1};
}

// ColorManager

ColorManager* ColorManager::Instance() {
    World* world = World::TryCurrent();
    return world ? world->Statics<ColorStatics>().instance.TryGet() : nullptr;
}

void ColorManager::OnCreated() {
    GetWorld().Statics<ColorStatics>().instance = Ref<ColorManager>(this);
}

void ColorManager::OnDestroyed() {
    auto& statics = GetWorld().Statics<ColorStatics>();
    // Only the registered manager clears the entry, so destroying an older one leaves its
    // successor in place.
    if (statics.instance == this) statics.instance.Reset();
}

Color ColorManager::GetColor(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _colors.size())
        throw std::out_of_range(fmt::format("the colour table has no entry {}", index));
    return _colors[static_cast<size_t>(index)];
}

std::vector<Color> ColorManager::DefaultColors() {
    // The order is the meaning: both colour enumerations are cast to an index into this table, so
    // an entry inserted in the middle would shift the colours after it.
    const char* hex[20] = {
        "#2e7d32", "#6a1b9a", "#6d4c41", "#f9a825", "#ef6c00",  // outlines
        "#37474f", "#ffffff",                                   // unnamed
        "#ff9800", "#4caf50", "#8d6e63", "#e53935", "#1abc9c", "#ec407a", "#1e88e5",
        "#fdd835", "#b71c1c", "#8e24aa", "#5d4037", "#fb8c00", "#e65100",
    };
    std::vector<Color> colors;
    for (const char* h : hex) {
        Color color;
        Color::Parse(h, color);
        colors.push_back(color);
    }
    return colors;
}

// TextOutlineHandler

void TextOutlineHandler::OnCreated() {
    if (outLineWidth == 0) outLineWidth = 0.2f;
    if (!text) text = Ref<Text>(GetNode().Get<Text>());
    // Without pickColor the label's outline is left untouched until ChangeOutlineColor is called.
    if (pickColor && text) {
        ApplyWidth();
        text->outlineColor = outlineColor;
    }
}

void TextOutlineHandler::ApplyWidth() {
    // The width grows with the font: 0.2 at font size 36 gives 0.2 * 36 * 0.25 = 1.8 canvas units.
    // It is worked out when called, so a later change of font size does not alter the outline by
    // itself.
    if (Text* label = text.TryGet()) label->outlineWidth = outLineWidth * label->fontSize * kOutlineScale;
}

void TextOutlineHandler::ChangeOutlineColor(int colorIndex) {
    if (outLineWidth == 0) outLineWidth = 0.2f;
    ApplyWidth();
    ColorManager* colors = ColorManager::Instance();
    if (!colors) throw std::logic_error("ChangeOutlineColor needs a ColorManager in the scene");
    // The lookup comes before the label test, so a bad index throws even when there is no label.
    Color color = colors->GetColor(colorIndex);
    if (Text* label = text.TryGet()) label->outlineColor = color;
}

// TextStyleNormalizer

void TextStyleNormalizer::Handle() {
    // The list is rebuilt on each call, so labels are not listed twice.
    allTexts.clear();
    std::vector<Text*> found;
    GetWorld().Root().GetInChildren(found, true);
    for (Text* label : found) {
        allTexts.emplace_back(label);
        // Our labels have no bold or italic styles to clear; the font is what is looked for.
        if (label->font == targetFontAssetName) kLog.Error("find it");
    }
}

// ObjectEffect

void ObjectEffect::PlayEfx() {
    for (auto& effect : fx)
        if (ParticleEmitter* e = effect.TryGet()) e->Play();
}

// SkeletalAnimToolkit

namespace {

// Both callers run this first, which is how a missing name leaves the rig as it was. The message
// gives the node's path, to find the rig in the scene.
void RequireClip(const Rig& rig, std::string_view name) {
    if (!rig.HasData() || !rig.HasClip(name))
        throw MissingAnimation(fmt::format("{} has no animation '{}'", rig.GetNode().Path(), name));
}

}  // namespace

void SkeletalAnimToolkit::SetAnimation(Rig& rig, std::string_view name, bool loop, bool smooth) {
    RequireClip(rig, name);
    if (smooth) {
        rig.SetAnimation(0, name, loop);
        return;
    }
    // The tracks and the pose are reset before the clip starts with no mixing; otherwise bones
    // that the new clip does not move would keep the old clip's pose.
    rig.ClearTracks();
    rig.SetToSetupPose();
    rig.SetAnimation(0, name, loop, 0);
}

float SkeletalAnimToolkit::GetAnimationDuration(const Rig& rig, std::string_view name) {
    RequireClip(rig, name);
    return rig.Duration(name) * rig.timeScale;
}

void SkeletalAnimToolkit::StopAnimation(Rig& rig, int track, bool instant) {
    rig.SetEmpty(track, instant ? 0.f : 0.2f);
}

}  // namespace cv
