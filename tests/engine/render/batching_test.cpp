#include <gtest/gtest.h>

#include "engine/render/frame_builder.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

namespace cv {
namespace {

void Quad(DrawList& list, TextureId texture, BlendMode blend = BlendMode::Normal) {
    Vec2 corners[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    list.AddQuad(texture, corners, {0, 0, 1, 1}, Color::White(), blend);
}

TEST(Batching, OneCommandUntilTextureBlendOrClipChanges) {
    DrawList list;
    for (int i = 0; i < 500; ++i) Quad(list, {3});
    ASSERT_EQ(list.Commands().size(), 1u);
    EXPECT_EQ(list.Commands()[0].indexCount, 500u * 6);

    Quad(list, {4});                       // texture
    Quad(list, {4}, BlendMode::Additive);  // blend
    list.SetClip({{0, 0, 100, 100}, true});
    Quad(list, {4}, BlendMode::Additive);  // clip
    list.SetClip({});
    Quad(list, {4}, BlendMode::Additive);  // clip off again
    Quad(list, {4}, BlendMode::Additive);  // no change: joins
    const auto& commands = list.Commands();
    ASSERT_EQ(commands.size(), 5u);
    EXPECT_EQ(commands[1].texture, TextureId{4});
    EXPECT_EQ(commands[2].blend, BlendMode::Additive);
    EXPECT_TRUE(commands[3].clip.active);
    EXPECT_FALSE(commands[4].clip.active);
    EXPECT_EQ(commands[4].indexCount, 12u);
    // Commands cover the index buffer exactly, in order.
    uint32_t next = 0;
    for (const auto& command : commands) {
        EXPECT_EQ(command.firstIndex, next);
        next += command.indexCount;
    }
    EXPECT_EQ(next, list.Indices().size());
}

TEST(Batching, ManySpritesOfOnePageAreOneCommand) {
    World world;
    SpriteFrame a{"a", {1}, {0, 0, 0.5f, 0.5f}, {40, 40}}, b{"b", {1}, {0.5f, 0, 0.5f, 0.5f}, {40, 40}};
    SpriteFrame other{"c", {2}, {0, 0, 1, 1}, {40, 40}};
    for (int i = 0; i < 2000; ++i) {
        Node& node = world.Root().AddChild();
        node.size = {40, 40};
        node.position = {static_cast<float>(i % 50) * 20, static_cast<float>(i / 50) * 20};
        node.Add<Image>().sprite = i % 2 ? &a : &b;
    }
    FrameBuilder builder;
    builder.Build(world.Root());
    ASSERT_EQ(builder.List().Commands().size(), 1u);
    EXPECT_EQ(builder.List().QuadCount(), 2000u);

    // A sprite of another page in the middle splits the run in three.
    Node& odd = world.Root().AddChild();
    odd.size = {40, 40};
    odd.Add<Image>().sprite = &other;
    odd.SetSiblingIndex(1000);
    builder.Build(world.Root());
    EXPECT_EQ(builder.List().Commands().size(), 3u);
}

}  // namespace
}  // namespace cv
