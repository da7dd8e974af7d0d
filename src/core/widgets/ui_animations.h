#pragma once
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/object_color.h"
#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"
#include "engine/ui/pointer_handler.h"

namespace cv {

class Text;
class Rig;
class ParticleEmitter;

// The base of the small UI motions; its hooks do nothing.
class UIAnimationBase : public Component {};

// A button's bounce on click: down to 1/1.2 of its scale and back, 0.25 s each way. Clicks during the
// bounce are ignored; deactivation restores the start scale at once.
class UIAnimationClick : public UIAnimationBase, public PointerHandler {
public:
    Vec2 initScale{1, 1};
    bool isBusy = false;
    Tween doScale;

    void OnPressed();
    void OnClick(const PointerEvent&) override { OnPressed(); }
    void OnCreated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;
};

// Breathes between two scales while active: to `to`, back to `from`, then a pause, for ever.
class UIAnimationScaleLoop : public UIAnimationBase {
public:
    Vec2 from{1, 1}, to{1.1f, 1.1f};
    float timDelay = 0;
    float duraction = 0.3f;
    Ease ease = Ease::Linear;
    LoopType loopType = LoopType::Restart;
    Tween sequence;

    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;
};

// The home screen's play button: a pause, a swell to 1.1, a dip to 0.95, back to 1, a pause; for ever.
class PlayHomeButtonZoomAnimation : public Component {
public:
    Tween sequence;

    void OnActivated() override;
    void OnDeactivated() override;
};

// A zoom from `from` to `to`, once or looping, on unscaled time.
class CustomAnimation : public Component {
public:
    int typeAnim = 0;  // not consulted
    bool animatedWhenStart = false;
    Ease ease = Ease::Linear;
    LoopType loopType = LoopType::Yoyo;
    bool isLoop = false;
    float duration = 0.5f;
    float from = 1, to = 1.1f;
    Vec2 orgScale{0, 0};  // captured on first use of OrgScale

    void Zoom();
    void DoAnimation() { Zoom(); }
    // Starts the zoom too, as the game has always done; stopping is StopZoom.
    void StopAnimation() { Zoom(); }
    // Stops the zoom and puts back the original scale.
    void StopZoom();
    Vec2 OrgScale();

    void OnActivated() override;
    void OnDeactivated() override;
};

// Turns for ever, one turn every 4 s.
class SpinEfx : public Component {
public:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;
};

// The looping zoom of a widget (Zoom is its one kind).
class AnimNuvi : public Component {
public:
    enum class TypeAnimNuvi { Zoom = 0 };
    TypeAnimNuvi typeanim = TypeAnimNuvi::Zoom;
    bool loop = true;  // not consulted: the zoom always loops
    float duration = 0.5f, from = 1, to = 1.1f, delay = 0;
    Ease ease = Ease::InOutSine;
    Tween sequence;
    bool isPlaying = false;

    void Zoom();
    void Stop();
    void OnActivated() override;
    void OnDeactivated() override;
};

class ColorManager : public Component {
public:
    static ColorManager* Instance();
    // 20 entries: outlines green, purple, brown, yellow, orange at 0 to 4; 7 to 19 as ObjectColor.
    std::vector<Color> _colors = DefaultColors();

    // Throws std::out_of_range for an index the table lacks.
    Color GetColor(ObjectColor color) const { return GetColor(static_cast<int>(color)); }
    Color GetColor(int index) const;
    static std::vector<Color> DefaultColors();

    void OnCreated() override;
    void OnDestroyed() override;
};

// Gives a label its outline: a width of 0 means 0.2, in the outline units of the label's font size.
class TextOutlineHandler : public Component {
public:
    bool pickColor = false;
    Color outlineColor = Color::Clear();
    float outLineWidth = 0;
    Ref<Text> text;

    // Canvas units of outline per unit of width and of font size.
    static constexpr float kOutlineScale = 0.25f;

    void OnCreated() override;
    // Takes the colour from ColorManager (throws std::logic_error when there is none). Both colour
    // enumerations index the one table; the outline colours are 0 to 4.
    void ChangeOutlineColor(ObjectColor color) { ChangeOutlineColor(static_cast<int>(color)); }
    void ChangeOutlineColor(int colorIndex);
    bool IsPickColor() const { return pickColor; }

private:
    void ApplyWidth();
};

// Finds every label of the loaded scenes; those in the target font are logged ("find it").
class TextStyleNormalizer : public Component {
public:
    std::string targetFontAssetName = "MyCustomFont";
    std::vector<Ref<Text>> allTexts;
    void Handle();
};

// Plays a set of particle effects together.
class ObjectEffect : public Component {
public:
    std::vector<Ref<ParticleEmitter>> fx;
    void PlayEfx();
};

// No behaviour.
class DelayShow : public Component {};
class VipBtn : public Component {};

// An animation name the rig lacks.
class MissingAnimation : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Rig calls of the skeletal animations. A name the rig lacks throws MissingAnimation and changes nothing.
struct SkeletalAnimToolkit {
    // smooth: on track 0, mixing from what plays; not smooth: the rig starts over with it at once.
    static void SetAnimation(Rig& rig, std::string_view name, bool loop, bool smooth);
    // The clip's duration times the rig's time scale.
    static float GetAnimationDuration(const Rig& rig, std::string_view name);
    // The track mixes out to nothing: at once when instant, else over 0.2 s.
    static void StopAnimation(Rig& rig, int track, bool instant);
};

}  // namespace cv
