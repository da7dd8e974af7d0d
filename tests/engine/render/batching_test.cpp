/*
 * Checks how a DrawList groups quads into commands, each a stretch of the index buffer drawn with
 * one texture, blend mode and clip. Adding a quad extends the last command or opens a new one.
 * MergeNonOverlapping then joins separated commands by reordering quads, which it may do only
 * where no overlapping pair changes its order. The tests go from plain adding, through a whole
 * scene built by FrameBuilder, to small hand-made layouts and random piles. They read the result
 * back from the indices, at six indices and four vertices a quad.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/render/frame_builder.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

namespace cv {
namespace {

// Every quad lands on the same spot, so only the texture, blend mode or clip can start a new
// command here.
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
    // This quad has the same state as commands[2], yet it opens a fifth command: adding compares
    // only with the last command, which is the clipped one. Reaching further back is left to
    // MergeNonOverlapping, not called here.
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
    // The running sum goes 3000, 3006, 3012, 3018 and ends at 3030, so a gap or an overlap between
    // commands shows at the first wrong firstIndex.
    for (const auto& command : commands) {
        EXPECT_EQ(command.firstIndex, next);
        next += command.indexCount;
    }
    EXPECT_EQ(next, list.Indices().size());
}

TEST(Batching, ManySpritesOfOnePageAreOneCommand) {
    World world;
    // Two different sprites share texture 1 and differ only in their uv rectangles, so alternating
    // between them must not break the run.
    SpriteFrame a{"a", {1}, {0, 0, 0.5f, 0.5f}, {40, 40}}, b{"b", {1}, {0.5f, 0, 0.5f, 0.5f}, {40, 40}};
    SpriteFrame other{"c", {2}, {0, 0, 1, 1}, {40, 40}};
    for (int i = 0; i < 2000; ++i) {
        Node& node = world.Root().AddChild();
        node.size = {40, 40};
        // Rows of 50 at a spacing of 20 with sprites of 40, so neighbours overlap. They still make
        // one command, since nothing of another texture comes between them.
        node.position = {static_cast<float>(i % 50) * 20, static_cast<float>(i / 50) * 20};
        node.Add<Image>().sprite = i % 2 ? &a : &b;
    }
    FrameBuilder builder;
    builder.Build(world.Root());
    ASSERT_EQ(builder.List().Commands().size(), 1u);
    EXPECT_EQ(builder.List().QuadCount(), 2000u);

    // A sprite of another page in the middle, lying under sprites drawn after it, splits the run in three.
    Node& odd = world.Root().AddChild();
    odd.size = {40, 40};
    odd.position = {200, 500};  // where sprites 1250 and on lie
    odd.Add<Image>().sprite = &other;
    // Moves the odd sprite from last to between sprites 999 and 1000. The sprites from 1000 on are
    // then drawn after it, among them those it overlaps, and these may not be pulled in front of
    // it.
    odd.SetSiblingIndex(1000);
    builder.Build(world.Root());
    EXPECT_EQ(builder.List().Commands().size(), 3u);
    // Away from everything drawn after it, the rest of the run passes it by.
    odd.position = {-1000, -1000};
    builder.Build(world.Root());
    EXPECT_EQ(builder.List().Commands().size(), 2u);
    // The odd sprite is still out of the way, so the third command comes back only because merging
    // is off.
    builder.mergeBatches = false;
    builder.Build(world.Root());
    EXPECT_EQ(builder.List().Commands().size(), 3u);
}

void QuadAt(DrawList& list, TextureId texture, Rect r, BlendMode blend = BlendMode::Normal) {
    // NextItem is called before each quad, unlike in Quad, so that every quad begins an item of
    // its own.
    list.NextItem();
    Vec2 corners[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    list.AddQuad(texture, corners, {0, 0, 1, 1}, Color::White(), blend);
}

// The quads in drawing order after merging, by the order they were added.
std::vector<uint32_t> DrawnOrder(const DrawList& list) {
    std::vector<uint32_t> order;
    // Works because merging leaves the vertices in the order they were added and moves only
    // indices. Quad 2 owns vertices 8 to 11, so any of its indices divided by 4 gives 2.
    for (size_t i = 0; i < list.Indices().size(); i += 6) order.push_back(list.Indices()[i] / 4);
    return order;
}

TEST(Batching, MergesAcrossTexturesOnlyWhatDoesNotOverlap) {
    struct Case {
        const char* what;
        std::vector<std::pair<uint32_t, Rect>> quads;  // texture, rectangle
        size_t commands;
        std::vector<uint32_t> order;
    };
    // In the touching case the middle quad spans x from 10 to 20 and the last starts at 20; the
    // shared edge alone keeps them in order. In the labels case both labels end at y 30 and the
    // last card starts at 40, so all three cards can go ahead of the labels.
    const Case cases[] = {
        {"interleaved apart", {{1, {0, 0, 10, 10}}, {2, {100, 0, 10, 10}}, {1, {200, 0, 10, 10}}}, 2, {0, 2, 1}},
        {"the middle one covers the last",
         {{1, {0, 0, 10, 10}}, {2, {5, 5, 10, 10}}, {1, {8, 8, 10, 10}}},
         3,
         {0, 1, 2}},
        {"the middle one covers only the first",
         {{1, {0, 0, 10, 10}}, {2, {5, 5, 10, 10}}, {1, {50, 0, 10, 10}}},
         2,
         {0, 2, 1}},
        {"touching edges count as overlapping",
         {{1, {0, 0, 10, 10}}, {2, {10, 0, 10, 10}}, {1, {20, 0, 10, 10}}},
         3,
         {0, 1, 2}},
        {"labels between cards",
         {{1, {0, 0, 10, 10}}, {2, {0, 20, 10, 10}}, {1, {50, 0, 10, 10}}, {2, {50, 20, 10, 10}}, {1, {0, 40, 10, 10}}},
         2,
         {0, 2, 4, 1, 3}},
    };
    for (const Case& c : cases) {
        DrawList list;
        for (const auto& [texture, rect] : c.quads) QuadAt(list, {texture}, rect);
        list.MergeNonOverlapping();
        EXPECT_EQ(list.Commands().size(), c.commands) << c.what;
        EXPECT_EQ(DrawnOrder(list), c.order) << c.what;
    }

    // Blend and clip are part of what a command shares, however far apart the quads lie.
    DrawList list;
    QuadAt(list, {1}, {0, 0, 10, 10});
    QuadAt(list, {2}, {100, 0, 10, 10});
    // Shares texture 1 with the first quad but not its blend mode, so the two stay apart. The last
    // quad likewise matches the second in all but the clip.
    QuadAt(list, {1}, {200, 0, 10, 10}, BlendMode::Additive);
    list.SetClip({{0, 0, 500, 500}, true});
    QuadAt(list, {2}, {300, 0, 10, 10});
    list.MergeNonOverlapping();
    EXPECT_EQ(list.Commands().size(), 4u);
}

// Random piles of quads on three pages: every overlapping pair keeps its order, nothing is lost, and the
// commands still cover the index buffer in order.
TEST(Batching, MergingKeepsTheOrderOfEveryOverlappingPair) {
    // The fixed seed repeats the same layouts on every run with a given standard library, so a
    // failing round can be run again.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> at(0, 1000), extent(2, 120);
    for (int round = 0; round < 40; ++round) {
        DrawList list;
        std::vector<Rect> rects;
        std::vector<TextureId> textures;
        for (int i = 0; i < 300; ++i) {
            Rect r{at(random), at(random), extent(random), extent(random)};
            rects.push_back(r);
            textures.push_back({static_cast<uint32_t>(random() % 3)});
            // About one quad in eight is additive, which breaks up runs of a texture by blend mode
            // as well.
            QuadAt(list, textures.back(), r, random() % 8 ? BlendMode::Normal : BlendMode::Additive);
        }
        size_t before = list.Commands().size();
        list.MergeNonOverlapping();
        EXPECT_LE(list.Commands().size(), before);
        std::vector<uint32_t> order = DrawnOrder(list);
        // Must stop the test on failure, because the pair check below needs a position for every
        // quad.
        ASSERT_EQ(order.size(), rects.size());
        std::vector<size_t> position(rects.size());
        // Turns the order inside out: for an order of 0, 2, 1, quad 2 gets position 1.
        for (size_t p = 0; p < order.size(); ++p) position[order[p]] = p;
        // Uses <= so that touching edges count as overlap, the same rule as in the table of cases
        // above.
        auto overlap = [](Rect a, Rect b) {
            return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
        };
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j)
                if (overlap(rects[i], rects[j])) ASSERT_LT(position[i], position[j]) << i << " and " << j;
        uint32_t next = 0;
        for (const auto& command : list.Commands()) {
            EXPECT_EQ(command.firstIndex, next);
            for (uint32_t k = command.firstIndex; k < command.firstIndex + command.indexCount; k += 6)
                EXPECT_EQ(textures[list.Indices()[k] / 4], command.texture);  // each quad in a command of its page
            next += command.indexCount;
        }
        EXPECT_EQ(next, list.Indices().size());
    }
}

}  // namespace
}  // namespace cv
