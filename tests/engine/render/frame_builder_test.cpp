#include <gtest/gtest.h>

#include "engine/render/frame_builder.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

namespace cv {
namespace {

TEST(SortingLayers, ALowerLayerDrawsAndTakesPressesUnderEveryBandOfAHigherOne) {
    World world;
    world.Root().size = {1080, 1920};
    // A board piece with a high order on the world's layer, and a window at a lower order above it.
    Node& boardWorld = world.Root().AddChild("world");
    boardWorld.sortingLayer = -1;
    Node& screw = boardWorld.AddChild("screw");
    screw.overrideSorting = true;
    screw.sortingOrder = 101;
    screw.size = {100, 100};
    auto& screwImage = screw.Add<Image>();
    screwImage.raycastTarget = true;
    Node& window = world.Root().AddChild("window");
    window.overrideSorting = true;
    window.sortingOrder = 100;
    window.size = {100, 100};
    auto& windowImage = window.Add<Image>();
    windowImage.raycastTarget = true;
    world.Step(1.0 / 60);

    FrameBuilder frame;
    frame.Build(world.Root());
    ASSERT_EQ(frame.Drawn().size(), 2u);
    EXPECT_EQ(frame.Drawn()[0].graphic, &screwImage);
    EXPECT_EQ(frame.Drawn()[1].graphic, &windowImage);
    const HitEntry* hit = frame.Pick(window.WorldMatrix().Apply({0, 0}));
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->graphic, &windowImage);

    // Without the layer the board's order wins the tie, as it did.
    boardWorld.sortingLayer.reset();
    frame.Build(world.Root());
    EXPECT_EQ(frame.Drawn()[1].graphic, &screwImage);
}

}  // namespace
}  // namespace cv
