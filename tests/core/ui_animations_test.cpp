/*
 * Runs the scale, spin, outline and skeletal animation helpers against a real scene world and
 * checks the numbers they leave on their nodes. Each case builds its own World, adds the component
 * under test to a child node, lets time pass in frames of a sixtieth of a second, and reads scale,
 * rotation or text fields back. Deactivating a node halfway is the recurring check: the node must
 * be back at its rest state as soon as SetActive(false) returns. The SkeletalAnimToolkit case
 * works on a rig parsed from a small JSON text.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/widgets/ui_animations.h"
#include "engine/anim/rig.h"
#include "engine/anim/rig_data.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

namespace cv {
namespace {

// The 1e-4 slack absorbs float error in the running sum, so 0.25 s gives 15 frames and not a
// sixteenth.
void Advance(World& world, float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 1.f / 60) world.Step(1.0 / 60);
}

TEST(UIAnimationClick, ASecondClickDuringTheBounceDoesNothingAndDeactivationRestores) {
    World world;
    Node& button = world.Root().AddChild("button");
    button.scale = {2, 2};
    auto& click = button.Add<UIAnimationClick>();
    EXPECT_EQ(click.initScale, (Vec2{2, 2}));
    click.OnPressed();
    EXPECT_TRUE(click.isBusy);
    Advance(world, 0.25f);
    // The low point of the bounce is the initial scale divided by 1.2: 2 / 1.2 is about 1.67.
    EXPECT_NEAR(button.scale.x, 2 / 1.2f, 0.02f);
    click.OnPressed();  // ignored: the bounce goes on
    // 0.55 s after the first click the bounce must be over. Had the second click restarted it, the
    // button would be only 0.3 s in and still busy.
    Advance(world, 0.3f);
    EXPECT_FALSE(click.isBusy);
    EXPECT_NEAR(button.scale.x, 2, 1e-4);

    click.OnPressed();
    Advance(world, 0.1f);
    button.SetActive(false);
    // No frame runs between SetActive and this check, so the restore has to happen inside the
    // deactivation itself.
    EXPECT_EQ(button.scale, (Vec2{2, 2}));
    EXPECT_FALSE(click.isBusy);
    button.SetActive(true);
    click.OnPressed();
    EXPECT_TRUE(click.isBusy);
    Advance(world, 0.1f);
    EXPECT_LT(button.scale.x, 2);
}

TEST(UIAnimationScaleLoop, LoopsAndDeactivationPutsItAtFrom) {
    World world;
    Node& icon = world.Root().AddChild("icon");
    // Kept inactive while the fields are set, so the activation below already finds the chosen
    // range, duration and delay.
    icon.SetActive(false);
    auto& loop = icon.Add<UIAnimationScaleLoop>();
    loop.from = {1, 1};
    loop.to = {1.5f, 1.5f};
    loop.duraction = 0.3f;
    loop.timDelay = 0.2f;
    icon.SetActive(true);
    Advance(world, 0.3f);
    EXPECT_NEAR(icon.scale.x, 1.5f, 0.02f);
    // Brings the total to 1.1 s: up until 0.3, back until 0.6, pause until 0.8, and at the top
    // again at 1.1.
    Advance(world, 0.3f + 0.2f + 0.3f);  // back, pause, and up again
    EXPECT_NEAR(icon.scale.x, 1.5f, 0.03f);
    Advance(world, 0.1f);
    icon.SetActive(false);
    EXPECT_EQ(icon.scale, (Vec2{1, 1}));
}

TEST(PlayHomeButtonZoomAnimation, DeactivatedMidwayShowsScaleOne) {
    World world;
    Node& play = world.Root().AddChild("play");
    play.Add<PlayHomeButtonZoomAnimation>();
    Advance(world, 0.65f);
    EXPECT_NEAR(play.scale.x, 1, 1e-3);  // the first pause
    Advance(world, 0.25f);
    EXPECT_NEAR(play.scale.x, 1.1f, 0.02f);
    play.SetActive(false);
    EXPECT_EQ(play.scale, (Vec2{1, 1}));
    // Time goes on after the deactivation to show that no leftover tween still writes the scale.
    Advance(world, 0.5f);
    EXPECT_EQ(play.scale, (Vec2{1, 1}));
}

TEST(CustomAnimation, OneZoomStaysAtTheEndAndRunsWhileTimeStandsStill) {
    World world;
    Node& node = world.Root().AddChild("claim");
    auto& zoom = node.Add<CustomAnimation>();
    zoom.from = 0.5f;
    zoom.to = 1.2f;
    zoom.duration = 0.5f;
    // With a time scale of 0 the zoom can only move if it runs on unscaled time.
    world.time.timeScale = 0;
    zoom.StopAnimation();  // starts the zoom, as it always has
    EXPECT_EQ(node.scale, (Vec2{0.5f, 0.5f}));
    Advance(world, 0.6f);
    EXPECT_NEAR(node.scale.x, 1.2f, 1e-4);
    // A loop or a way back would show in this extra half second; a single zoom stays at its end
    // value.
    Advance(world, 0.5f);
    EXPECT_NEAR(node.scale.x, 1.2f, 1e-4);
}

TEST(CustomAnimation, StopZoomBeforeAnyZoomCapturesTheCurrentScale) {
    World world;
    Node& node = world.Root().AddChild("claim");
    node.scale = {0.8f, 0.8f};
    auto& zoom = node.Add<CustomAnimation>();
    zoom.isLoop = true;
    // Nothing has captured a scale yet, so StopZoom must take the current 0.8 as the original
    // before it restores. Otherwise the node would jump to whatever orgScale held.
    zoom.StopZoom();
    EXPECT_EQ(zoom.orgScale, (Vec2{0.8f, 0.8f}));
    EXPECT_EQ(node.scale, (Vec2{0.8f, 0.8f}));
    zoom.Zoom();
    Advance(world, 1.3f);
    zoom.StopZoom();
    EXPECT_EQ(node.scale, (Vec2{0.8f, 0.8f}));
    Advance(world, 0.2f);
    EXPECT_EQ(node.scale, (Vec2{0.8f, 0.8f}));
}

TEST(SpinEfx, TurnsOnceEveryFourSeconds) {
    World world;
    Node& node = world.Root().AddChild("spin");
    node.rotation = 10;
    node.Add<SpinEfx>();
    Advance(world, 2);
    // Two of four seconds is half a turn, 10 + 180 = 190. One frame turns 1.5 degrees, so the
    // tolerance of 1 is less than a frame.
    EXPECT_NEAR(node.rotation, 190, 1);
    node.SetActive(false);
    float stopped = node.rotation;
    Advance(world, 1);
    EXPECT_EQ(node.rotation, stopped);
}

TEST(AnimNuvi, ZoomsWhileActiveAndStopPutsScaleOne) {
    World world;
    Node& node = world.Root().AddChild("nuvi");
    auto& nuvi = node.Add<AnimNuvi>();
    nuvi.to = 1.3f;
    nuvi.Zoom();
    EXPECT_TRUE(nuvi.isPlaying);
    Advance(world, 0.25f);
    EXPECT_GT(node.scale.x, 1.01f);
    node.SetActive(false);
    EXPECT_FALSE(nuvi.isPlaying);
    EXPECT_EQ(node.scale, (Vec2{1, 1}));
}

TEST(TextOutlineHandler, WidthZeroMeansPointTwoAndColoursComeFromTheTable) {
    World world;
    Node& label = world.Root().AddChild("label");
    label.SetActive(false);
    Text& text = label.Add<Text>();
    text.fontSize = 40;
    auto& outline = label.Add<TextOutlineHandler>();
    outline.pickColor = true;
    outline.outlineColor = Color{1, 0, 0, 1};
    label.SetActive(true);
    EXPECT_FLOAT_EQ(outline.outLineWidth, 0.2f);
    // The width is relative to the font size: 0.2 * 40 = 8, times the scale constant. The 0.2 is
    // written back to outLineWidth because the field was left at zero.
    EXPECT_FLOAT_EQ(text.outlineWidth, 0.2f * 40 * TextOutlineHandler::kOutlineScale);
    EXPECT_EQ(text.outlineColor, (Color{1, 0, 0, 1}));

    EXPECT_THROW(outline.ChangeOutlineColor(ObjectColor::Blue1), std::logic_error);  // no ColorManager
    auto& colors = world.Root().AddChild("colors").Add<ColorManager>();
    ASSERT_EQ(colors._colors.size(), 20u);
    // The ObjectColor overload maps the name to a table index, here 13, while the integer overload
    // below uses its argument as the index directly.
    outline.ChangeOutlineColor(ObjectColor::Blue1);
    EXPECT_EQ(text.outlineColor, colors.GetColor(13));
    outline.ChangeOutlineColor(3);  // an outline colour: yellow
    EXPECT_EQ(text.outlineColor, colors.GetColor(3));
    EXPECT_THROW((void)colors.GetColor(20), std::out_of_range);
}

// The smallest rig that can play: one bone, no slots, an empty skin and two clips that differ in
// length.
const char* kRig = R"({
  "bones": [{"name": "root"}],
  "slots": [],
  "skins": {"default": {}},
  "clips": {"idle": {"duration": 2}, "jump": {"duration": 0.5}}
})";

TEST(SkeletalAnimToolkit, SmoothChangesTrackZeroOnlyAndMissingNamesThrow) {
    World world;
    Rig& rig = world.Root().AddChild("rig").Add<Rig>(RigData::Parse(nlohmann::ordered_json::parse(kRig), "test"));
    rig.SetAnimation(1, "idle", true);
    SkeletalAnimToolkit::SetAnimation(rig, "jump", true, true);
    EXPECT_EQ(rig.Current(0), "jump");
    EXPECT_EQ(rig.Current(1), "idle");
    // The name is checked before any track is touched, so a failed call leaves "jump" playing on
    // track 0.
    EXPECT_THROW(SkeletalAnimToolkit::SetAnimation(rig, "fly", true, true), MissingAnimation);
    EXPECT_EQ(rig.Current(0), "jump");
    SkeletalAnimToolkit::SetAnimation(rig, "idle", false, false);  // starts over
    EXPECT_EQ(rig.Current(0), "idle");
    // With both flags false the other tracks are cleared too, where the call with both true left
    // track 1 alone.
    EXPECT_EQ(rig.Current(1), "");
    rig.timeScale = 2;
    EXPECT_FLOAT_EQ(SkeletalAnimToolkit::GetAnimationDuration(rig, "idle"), 4);
    EXPECT_THROW((void)SkeletalAnimToolkit::GetAnimationDuration(rig, "fly"), MissingAnimation);
    SkeletalAnimToolkit::StopAnimation(rig, 0, true);
    rig.Advance(0.01f);
    EXPECT_EQ(rig.Current(0), "");
}

}  // namespace
}  // namespace cv
