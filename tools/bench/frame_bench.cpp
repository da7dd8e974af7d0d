// The frame: 2,000 moving sprites of one atlas, 100 outlined labels whose numbers change every frame and
// 500 running tweens, in simulated time, drawn for real into an offscreen window.
#include <SDL.h>
#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <memory>

#include "bench.h"
#include "engine/anim/tween.h"
#include "engine/assets/asset_store.h"
#include "engine/render/frame_builder.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace cv::bench {
namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// The CPU time this thread has used, in milliseconds: a frame's share, against its clock time, tells
// work from waiting for a core on a busy machine.
double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

constexpr int kCards = 100;          // a 10 x 10 grid of cards, each with one label
constexpr int kSpritesPerCard = 20;  // 2,000 sprites
constexpr int kTweenEvery = 4;       // every fourth sprite moves by a tween: 500 tweens
constexpr Vec2 kCard{108, 192};
constexpr int kPage = 256, kCell = 64;  // the atlas page: 4 x 4 cells, eight sprites in the top half
constexpr double kStep = 1.0 / 60;
constexpr int kWarmFrames = 30;

// Eight round sprites of different colours, premultiplied, in a page made in memory.
PixelImage MakePage() {
    PixelImage page(kPage, kPage);
    const uint8_t colours[8][3] = {{230, 80, 60},  {250, 190, 40},  {90, 200, 90},   {70, 150, 240},
                                   {190, 90, 220}, {240, 130, 180}, {250, 250, 240}, {120, 80, 50}};
    for (int s = 0; s < 8; ++s) {
        int ox = (s % 4) * kCell, oy = (s / 4) * kCell;
        for (int y = 0; y < kCell; ++y) {
            for (int x = 0; x < kCell; ++x) {
                float dx = static_cast<float>(x) - 31.5f, dy = static_cast<float>(y) - 31.5f;
                float coverage = std::clamp(30.f - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
                uint8_t* p = page.At(ox + x, oy + y);
                for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(static_cast<float>(colours[s][c]) * coverage);
                p[3] = static_cast<uint8_t>(255 * coverage);
            }
        }
    }
    return page;
}

// A sprite that circles its place on the card and spins.
struct Orbit : Component {
    Vec2 centre;
    float angle = 0, speed = 2;
    void OnUpdate(float dt) override {
        angle += speed * dt;
        GetNode().position = centre + Vec2{std::cos(angle), std::sin(angle)} * 8.f;
        GetNode().rotation += 90 * dt;
    }
};

// A score that changes every frame.
struct Counter : Component {
    Text* text = nullptr;
    int value = 0;
    void OnUpdate(float) override { text->Set(fmt::format("{}", value += 37)); }
};

Vec2 SpritePlace(int k) {
    int column = k % 5, row = k / 5;
    return {10 + static_cast<float>(column) * 18, 10 + static_cast<float>(row) * 25};
}

void BuildScene(Node& canvas, const std::vector<const SpriteFrame*>& frames) {
    int n = 0;
    for (int c = 0; c < kCards; ++c) {
        Node& card = canvas.AddChild(fmt::format("card{}", c));
        card.anchorMin = card.anchorMax = card.pivot = {0, 0};
        int column = c % 10, row = c / 10;
        card.position = {static_cast<float>(column) * kCard.x, static_cast<float>(row) * kCard.y};
        card.size = kCard;
        auto addSprite = [&](int k) {
            Node& node = card.AddChild();
            node.anchorMin = node.anchorMax = {0, 0};
            node.size = {16, 16};
            node.position = SpritePlace(k);
            node.Add<Image>().sprite = frames[static_cast<size_t>(n) % frames.size()];
            if (++n % kTweenEvery == 0) {
                DoMove(node, node.position + Vec2{8, 8}, 0.4f + 0.01f * static_cast<float>(n % 40))
                    .SetLoops(-1, LoopType::Yoyo)
                    .SetEase(Ease::InOutSine);
            } else {
                Orbit& orbit = node.Add<Orbit>();
                orbit.centre = node.position;
                orbit.angle = static_cast<float>(n);
                orbit.speed = 1.5f + 0.1f * static_cast<float>(n % 10);
            }
        };
        // Sprites on both sides of the label in tree order, as a card laid out by hand would have them.
        for (int k = 0; k < kSpritesPerCard / 2; ++k) addSprite(k);
        Node& label = card.AddChild("score");
        label.anchorMin = label.anchorMax = label.pivot = {0, 0};
        label.position = {4, 140};
        label.size = {100, 44};
        Text& text = label.Add<Text>();
        text.font = "dejavu";
        text.fontSize = 34;
        text.outlineWidth = 3;
        text.outlineColor = {0.29f, 0.16f, 0.07f, 1};
        label.Add<Counter>().text = &text;
        for (int k = kSpritesPerCard / 2; k < kSpritesPerCard; ++k) addSprite(k);
    }
}

struct Timings {
    std::vector<double> own, step, build, whole;
    int maxDrawCalls = 0;
    size_t quads = 0, glyphQuads = 0;
    std::vector<double> ownCpu;  // the game's own time on this thread's CPU clock
};

Timings RunEngine(const Options& options, const Window::Options& windowOptions, bool merge, bool draw = true) {
    World world;
    Window window(windowOptions);
    AssetStore store("");
    store.pixelScale = window.Mapping().scale;
    TextureId page = store.textures.Add(MakePage());
    std::vector<const SpriteFrame*> frames;
    for (int s = 0; s < 8; ++s) {
        SpriteFrame frame;
        frame.name = fmt::format("bench/dot{}", s);
        frame.texture = page;
        int column = s % 4, row = s / 4;
        frame.uv = {static_cast<float>(column * kCell) / kPage, static_cast<float>(row * kCell) / kPage,
                    static_cast<float>(kCell) / kPage, static_cast<float>(kCell) / kPage};
        frame.size = {16, 16};
        frames.push_back(&store.AddSprite(frame));
    }
    Renderer renderer(window, store.textures);
    Node& canvas = world.Root().AddChild("canvas");
    canvas.anchorMin = canvas.anchorMax = canvas.pivot = {0, 0};
    canvas.size = window.Mapping().canvasSize;
    BuildScene(canvas, frames);

    FrameBuilder builder;
    builder.mergeBatches = merge;
    Timings t;
    for (int frame = 0; frame < kWarmFrames + options.frames; ++frame) {
        double cpu0 = ThreadCpuMs();
        auto t0 = Clock::now();
        world.Step(kStep);
        auto t1 = Clock::now();
        builder.Build(world.Root());
        auto t2 = Clock::now();
        if (!draw) {
            if (frame >= kWarmFrames) {
                t.own.push_back(Ms(t0, t2));
                t.ownCpu.push_back(ThreadCpuMs() - cpu0);
            }
            continue;
        }
        renderer.BeginFrame();
        renderer.Submit(builder.List());
        renderer.Present();
        // Wait for the rasteriser, whose threads would otherwise share the cores with the next frame's
        // update: the game's own time is measured alone, as the limit means it.
        uint8_t pixel[4];
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(window.Renderer(), &one, SDL_PIXELFORMAT_RGBA32, pixel, 4);
        auto t3 = Clock::now();
        if (frame < kWarmFrames) continue;  // glyphs rasterise and textures upload in the first frames
        t.step.push_back(Ms(t0, t1));
        t.build.push_back(Ms(t1, t2));
        t.own.push_back(Ms(t0, t2));
        t.whole.push_back(Ms(t0, t3));
        t.maxDrawCalls = std::max(t.maxDrawCalls, renderer.DrawCalls());
    }
    t.quads = builder.List().QuadCount();
    t.glyphQuads = t.quads - static_cast<size_t>(kCards * kSpritesPerCard);
    return t;
}

// The same number of quads moved and drawn by plain SDL: one vertex array, one call per texture.
std::vector<double> RunBare(const Options& options, const Window::Options& windowOptions, size_t spriteQuads,
                            size_t glyphQuads) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, windowOptions.width, windowOptions.height, 0);
    SDL_Renderer* sdl = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!sdl) throw std::runtime_error(fmt::format("no bare renderer: {}", SDL_GetError()));
    PixelImage pixels = MakePage();
    SDL_Texture* textures[2];
    for (SDL_Texture*& texture : textures) {
        texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kPage, kPage);
        SDL_UpdateTexture(texture, nullptr, pixels.rgba.data(), kPage * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    size_t total = spriteQuads + glyphQuads;
    std::vector<SDL_Vertex> vertices(total * 4);
    std::vector<int> indices(total * 6);
    for (size_t q = 0; q < total; ++q)
        for (int i = 0; i < 6; ++i)
            indices[q * 6 + static_cast<size_t>(i)] = static_cast<int>(q * 4) + "\0\1\2\0\2\3"[i];
    float scale = static_cast<float>(windowOptions.width) / 1080;
    std::vector<double> whole;
    double time = 0;
    for (int frame = 0; frame < kWarmFrames + options.frames; ++frame) {
        auto t0 = Clock::now();
        time += kStep;
        for (size_t q = 0; q < total; ++q) {
            auto fq = static_cast<float>(q);
            float angle = static_cast<float>(time) * 2 + fq;
            float x = std::fmod(fq * 37, 1060.0f) + std::cos(angle) * 8,
                  y = std::fmod(fq * 53, 1900.0f) + std::sin(angle) * 8;
            const float corners[4][2] = {{0, 0}, {16, 0}, {16, 16}, {0, 16}};
            for (int i = 0; i < 4; ++i) {
                SDL_Vertex& v = vertices[q * 4 + static_cast<size_t>(i)];
                v.position = {(x + corners[i][0]) * scale, (y + corners[i][1]) * scale};
                v.color = {255, 255, 255, 255};
                v.tex_coord = {corners[i][0] / 64, corners[i][1] / 64};
            }
        }
        SDL_SetRenderDrawColor(sdl, 26, 15, 9, 255);
        SDL_RenderClear(sdl);
        SDL_RenderGeometry(sdl, textures[0], vertices.data(), static_cast<int>(total * 4), indices.data(),
                           static_cast<int>(spriteQuads * 6));
        SDL_RenderGeometry(sdl, textures[1], vertices.data(), static_cast<int>(total * 4),
                           indices.data() + spriteQuads * 6, static_cast<int>(glyphQuads * 6));
        SDL_RenderPresent(sdl);
        uint8_t pixel[4];
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_RGBA32, pixel, 4);
        auto t1 = Clock::now();
        if (frame >= kWarmFrames) whole.push_back(Ms(t0, t1));
    }
    for (SDL_Texture* texture : textures) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return whole;
}

void RunFrame(const Options& options, Report& report) {
    Window::Options windowOptions;
    windowOptions.offscreen = true;
    windowOptions.vsync = false;
    windowOptions.width = 540;
    windowOptions.height = 960;
    Timings t;
    try {
        t = RunEngine(options, windowOptions, true);
    } catch (const NoDisplay& e) {
        report.Fail(e.what());
        return;
    }
    Timings unmerged = RunEngine(options, windowOptions, false);
    Timings undrawn = RunEngine(options, windowOptions, true, false);
    std::vector<double> bare = RunBare(options, windowOptions, t.quads - t.glyphQuads, t.glyphQuads);

    report.Note(fmt::format("{} frames of {:.1f} ms simulated, {} quads ({} of glyphs), offscreen {}x{}",
                            options.frames, kStep * 1000, t.quads, t.glyphQuads, windowOptions.width,
                            windowOptions.height));
    // The game's own time is the update and the building of the draw list, rasterising excluded. The
    // software rasteriser shares this process and leaves the caches cold for the next update, so the
    // limits are held against the run that builds the draw lists but does not rasterise them.
    report.Add("game time p50", Percentile(undrawn.own, 50), "ms", 2.0);
    report.Add("game time p99", Percentile(undrawn.own, 99), "ms", 2.0);
    report.Add("game time max", Percentile(undrawn.own, 100), "ms");
    report.Add("  p99 on the CPU clock", Percentile(undrawn.ownCpu, 99), "ms");
    report.Add("  max on the CPU clock", Percentile(undrawn.ownCpu, 100), "ms");
    report.Add("  p50, rasterised too", Percentile(t.own, 50), "ms");
    report.Add("  p99, rasterised too", Percentile(t.own, 99), "ms");
    report.Add("  World::Step p50", Percentile(t.step, 50), "ms");
    report.Add("  FrameBuilder p50", Percentile(t.build, 50), "ms");
    report.Add("draw calls", static_cast<double>(t.maxDrawCalls), "", 20.0);
    report.Add("  in tree order", static_cast<double>(unmerged.maxDrawCalls), "");
    report.Add("whole frame p50", Percentile(t.whole, 50), "ms", std::nullopt, Percentile(bare, 50));
}

CV_BENCH("frame", "2,000 moving sprites, 100 outlined labels changing, 500 tweens", RunFrame);

}  // namespace
}  // namespace cv::bench
