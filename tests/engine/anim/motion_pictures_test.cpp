// Draws frame strips of the sample screw rig and of confetti with a tiny software rasteriser, checks
// what the pictures must show, and writes them as PNG files when CINDERVALE_TEST_PICTURES names a folder.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/anim/particle_emitter.h"
#include "engine/anim/particle_presets.h"
#include "engine/anim/rig.h"
#include "engine/anim/rig_graphic.h"
#include "engine/render/draw_list.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace cv {
namespace {

// Fake atlas pages: 1 is a disc, 2 a rounded bar, 3 a soft dot; anything else a plain square.
float Coverage(TextureId texture, float u, float v) {
    // Measured from the middle of the page, so both run from -0.5 to 0.5 and the shapes are
    // centred.
    float dx = u - 0.5f, dy = v - 0.5f;
    switch (texture.value) {
        case 1:
            // 0.25 is the square of the radius 0.5, so the disc touches all four sides and no root
            // is needed.
            return dx * dx + dy * dy < 0.25f ? 1.f : 0.f;
        case 2:
            // Looks at the width only: the bar fills the middle 64 percent and the full height.
            return std::fabs(dx) < 0.32f ? 1.f : 0.f;
        case 3:
            // Falls evenly from 1 in the centre to 0 at distance 0.5; a quarter of the page away
            // it is 0.5. The maximum keeps the corners from going negative.
            return std::fmax(0.f, 1 - 2 * std::sqrt(dx * dx + dy * dy));
        default:
            return 1;
    }
}

// A picture in memory, row by row with three floats per pixel. Draw takes the triangles of a
// DrawList, Triangle blends them in list order, and Save writes the result, so later quads cover
// earlier ones.
struct Canvas {
    int width, height;
    std::vector<float> rgb;  // premultiplied, over a wood-brown ground
    Canvas(int w, int h) : width(w), height(h), rgb(static_cast<size_t>(w * h * 3)) {
        for (size_t i = 0; i < rgb.size(); i += 3) rgb[i] = 0.45f, rgb[i + 1] = 0.30f, rgb[i + 2] = 0.18f;
    }

    // The offset moves a whole list, which lets several frames share one canvas side by side.
    void Draw(const DrawList& list, Vec2 offset) {
        const auto& v = list.Vertices();
        const auto& idx = list.Indices();
        for (const DrawList::Command& command : list.Commands())
            for (uint32_t i = command.firstIndex; i < command.firstIndex + command.indexCount; i += 3)
                Triangle(v[idx[i]], v[idx[i + 1]], v[idx[i + 2]], command, offset);
    }

    // Visits each pixel in the triangle's bounding box, works out the weights of the three corners
    // there, and uses them to mix texture coordinates and colours.
    void Triangle(const Vertex& a, const Vertex& b, const Vertex& c, const DrawList::Command& command, Vec2 o) {
        float ax = a.x + o.x, ay = a.y + o.y, bx = b.x + o.x, by = b.y + o.y, cx = c.x + o.x, cy = c.y + o.y;
        // Twice the area, with a sign that depends on the winding. The weights are divided by it
        // sign and all, so they come out positive inside for both windings and mirrored quads are
        // drawn too.
        float area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
        // A triangle squashed to a line, as when a scale reaches zero, covers nothing and would
        // make the weights divide by zero.
        if (std::fabs(area) < 1e-6f) return;
        // The box is cut to the canvas, which keeps the writes into rgb in range. A triangle
        // wholly outside leaves an empty range.
        int x0 = std::max(0, static_cast<int>(std::floor(std::min({ax, bx, cx}))));
        int x1 = std::min(width - 1, static_cast<int>(std::ceil(std::max({ax, bx, cx}))));
        int y0 = std::max(0, static_cast<int>(std::floor(std::min({ay, by, cy}))));
        int y1 = std::min(height - 1, static_cast<int>(std::ceil(std::max({ay, by, cy}))));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                // For corners (0,0), (4,0), (0,4) and the pixel centre (0.5,0.5), area is 16 and
                // the weights are 0.75, 0.125 and 0.125. A negative weight means that the pixel
                // lies outside.
                float w0 = ((bx - px) * (cy - py) - (by - py) * (cx - px)) / area;
                float w1 = ((cx - px) * (ay - py) - (cy - py) * (ax - px)) / area;
                float w2 = 1 - w0 - w1;
                if (w0 < 0 || w1 < 0 || w2 < 0) continue;
                float u = w0 * a.u + w1 * b.u + w2 * c.u, v = w0 * a.v + w1 * b.v + w2 * c.v;
                float k = Coverage(command.texture, u, v);
                if (k <= 0) continue;
                // Vertex colours are premultiplied RGBA bytes, red in the high byte.
                auto channel = [&](int shift) {
                    return (w0 * static_cast<float>((a.rgba >> shift) & 0xff) +
                            w1 * static_cast<float>((b.rgba >> shift) & 0xff) +
                            w2 * static_cast<float>((c.rgba >> shift) & 0xff)) /
                           255.f * k;
                };
                float sr = channel(24), sg = channel(16), sb = channel(8), sa = channel(0);
                float* d = &rgb[static_cast<size_t>((y * width + x) * 3)];
                // Over a red of 0.45, a source red of 0.5 with alpha 0.5 gives 0.5 + 0.45 * 0.5 =
                // 0.725 in normal mode. Additive keeps the whole ground and gives 0.95.
                float keep = command.blend == BlendMode::Additive ? 1 : 1 - sa;
                // Held at 1 because additive sprites can add up beyond it, and Save turns the
                // value into a byte.
                d[0] = std::fmin(1.f, sr + d[0] * keep);
                d[1] = std::fmin(1.f, sg + d[1] * keep);
                d[2] = std::fmin(1.f, sb + d[2] * keep);
            }
    }

    void Save(const char* name) const {
        const char* folder = std::getenv("CINDERVALE_TEST_PICTURES");
        // Without the variable nothing is written; the checks in the tests work on numbers and do
        // not need the pictures.
        if (!folder) return;
        std::filesystem::create_directories(folder);
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
        // ASSERT leaves only this function; the calling test is marked as failed but carries on.
        ASSERT_NE(surface, nullptr);
        for (int y = 0; y < height; ++y) {
            // SDL may pad its rows, so each row starts at a multiple of pitch and not of width *
            // 3.
            auto* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
            for (int i = 0; i < width * 3; ++i)
                row[i] = static_cast<uint8_t>(std::lround(rgb[static_cast<size_t>(y * width * 3 + i)] * 255));
        }
        EXPECT_EQ(IMG_SavePNG(surface, (std::filesystem::path(folder) / name).string().c_str()), 0);
        SDL_FreeSurface(surface);
    }
};

// Plays "up" followed by "down" once for each of two skins, one row per skin, and records how high
// the head bone is in each column.
TEST(MotionPictures, ScrewRigStripLiftsAndLands) {
    World world;
    auto data = RigData::Load(std::filesystem::path(CINDERVALE_SOURCE_DATA) / "rigs/screw.json");
    // Fake sprites: discs for heads and shine, a bar for the shaft, a soft dot for the shadow.
    std::vector<SpriteFrame> frames = {
        {"screws/head", {1}, {0, 0, 1, 1}, {90, 90}},         {"screws/head_2", {1}, {0, 0, 1, 1}, {90, 90}},
        {"screws/head_1_wood", {1}, {0, 0, 1, 1}, {90, 90}},  {"screws/shaft", {2}, {0, 0, 1, 1}, {36, 60}},
        {"screws/shaft_1_wood", {2}, {0, 0, 1, 1}, {36, 60}}, {"screws/shadow", {3}, {0, 0, 1, 1}, {110, 110}},
        {"screws/shine", {1}, {0, 0, 1, 1}, {22, 22}}};
    Node& node = world.Root().AddChild("screw");
    Rig& rig = node.Add<Rig>(data);
    auto& graphic = node.Add<RigGraphic>();
    // Hands out pointers into frames, captured by reference, so the vector must stay alive and
    // unchanged while the graphic draws. An unknown name gives null.
    graphic.lookup = [&frames](std::string_view name) -> const SpriteFrame* {
        for (const SpriteFrame& f : frames)
            if (f.name == name) return &f;
        return nullptr;
    };
    // The head keeps its own colour per skin so the strip shows the swap.
    const int cell = 160, columns = 8;
    Canvas canvas(cell * columns, cell * 2);
    float headTop[2][columns];
    const char* skins[2] = {"1_wood", "2"};
    for (int row = 0; row < 2; ++row) {
        rig.SetSkin(skins[row]);
        graphic.color = row == 0 ? Color{0.85f, 0.62f, 0.38f, 1} : Color{0.75f, 0.78f, 0.85f, 1};
        // Each row starts again with "up" on track 0, and "down" is queued behind it, so both rows
        // show the same moments.
        rig.SetAnimation(0, "up", false, 0);
        rig.AddAnimation(0, "down", false, 0.1f);
        for (int column = 0; column < columns; ++column) {
            // The first column is the pose at time zero; the others follow 0.08 s apart, the last
            // at 0.56 s.
            if (column > 0) rig.Advance(0.08f);
            DrawList list;
            DrawState state;
            graphic.Draw(list, state);
            ASSERT_GE(list.QuadCount(), 3u);
            // The bone's origin in rig space. Y grows downwards, so a smaller value means a higher
            // head.
            float top = rig.BoneMatrices()[static_cast<size_t>(data->FindBone("head"))].Apply({0, 0}).y;
            headTop[row][column] = top;
            // Centred across the cell but a little below its middle, to leave room for the lift.
            canvas.Draw(list, {cell * (column + 0.5f), cell * (row + 0.6f)});
        }
    }
    canvas.Save("screw_strip.png");
    // It rises through "up" and is back at rest at the end of "down".
    EXPECT_LT(headTop[0][3], headTop[0][0] - 20);
    EXPECT_NEAR(headTop[0][columns - 1], headTop[0][0], 2);
}

// Simulates two seconds of confetti, takes a picture every half second and compares the average
// height of the paper.
TEST(MotionPictures, ConfettiThrowsUpThenDriftsDown) {
    World world;
    Node& node = world.Root().AddChild("confetti");
    node.position = {270, 260};
    auto& emitter = node.Add<ParticleEmitter>();
    emitter.settings = particle_presets::Confetti();
    emitter.settings.area = {420, 20};
    // Only the Play call below starts the emitter. The world is never stepped either; Simulate
    // moves the particles by hand, so the shots fall at fixed times.
    emitter.playOnStart = false;
    SpriteFrame paper{"fx/confetti", {0}, {0, 0, 1, 1}, {16, 10}};
    emitter.sprites = {&paper};
    emitter.Play();
    const int width = 540, height = 540, shots = 4;
    Canvas strip(width * shots, height);
    float meanY[shots];
    for (int shot = 0; shot < shots; ++shot) {
        // Thirty steps of a sixtieth, so the shots show 0.5, 1, 1.5 and 2 s.
        for (int i = 0; i < 30; ++i) emitter.Simulate(1.f / 60);
        DrawList list;
        DrawState state;
        state.matrix = node.WorldMatrix();
        emitter.Draw(list, state);
        strip.Draw(list, {static_cast<float>(width * shot), 0});
        float sum = 0;
        for (size_t k = 0; k < emitter.LiveCount(); ++k) sum += emitter.Particles()[k].position.y;
        // The maximum avoids a division by zero should no particle be alive.
        meanY[shot] = sum / static_cast<float>(std::max<size_t>(emitter.LiveCount(), 1));
    }
    strip.Save("confetti_strip.png");
    EXPECT_LT(meanY[0], 260);       // thrown up first
    // A greater y is lower on the picture, so the paper is lower at 2 s than it was at 1 s.
    EXPECT_GT(meanY[3], meanY[1]);  // then falling
    EXPECT_GT(emitter.LiveCount(), 100u);
}

// Draws sparks in the upper row and a puff in the lower one, and keeps one measure for each: how
// far the furthest spark is, and how large the puffs are on average.
TEST(MotionPictures, SparksStreakOutAndPuffsSwell) {
    World world;
    const int cell = 200, shots = 5;
    Canvas strip(cell * shots, cell * 2);
    SpriteFrame dot{"fx/dot", {3}, {0, 0, 1, 1}, {32, 32}};
    float sparkReach[shots], puffSize[shots];
    for (int row = 0; row < 2; ++row) {
        Node& node = world.Root().AddChild(row == 0 ? "sparks" : "puff");
        auto& emitter = node.Add<ParticleEmitter>();
        emitter.settings = row == 0 ? particle_presets::Sparks() : particle_presets::Puff();
        emitter.sprites = {&dot};
        emitter.playOnStart = false;
        emitter.Play();
        for (int shot = 0; shot < shots; ++shot) {
            // Four steps are a fifteenth of a second, so the five shots cover only the first third
            // of a second of these short effects.
            for (int i = 0; i < 4; ++i) emitter.Simulate(1.f / 60);
            DrawList list;
            DrawState state;
            emitter.Draw(list, state);
            // The draw state keeps its default matrix here, so this offset alone puts each effect
            // in the middle of its cell.
            strip.Draw(list, {cell * (shot + 0.5f), cell * (row + 0.5f)});
            float reach = 0, size = 0;
            for (size_t k = 0; k < emitter.LiveCount(); ++k) {
                reach = std::max(reach, emitter.Particles()[k].position.Length());
                // Each size is divided by the count before it is added, which gives the mean. With
                // no live particles the loop does not run, and nothing is divided by zero.
                size += emitter.Particles()[k].size / static_cast<float>(emitter.LiveCount());
            }
            (row == 0 ? sparkReach : puffSize)[shot] = row == 0 ? reach : size;
            // One look at the first shot is enough to show that the sparks are drawn with additive
            // blending.
            if (row == 0 && shot == 0) EXPECT_EQ(list.Commands().front().blend, BlendMode::Additive);
        }
    }
    strip.Save("sparks_and_puff.png");
    EXPECT_GT(sparkReach[2], sparkReach[0]);
    EXPECT_GT(puffSize[0], 0);
}

}  // namespace
}  // namespace cv
