// The outline cache, traced from the plates' own sprites: each outline's SVG source is drawn with the
// baker's code, and its alpha is traced (marching squares, then simplified) into the plate's path.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "command.h"
#include "gameplay/authoring/layout_text.h"
#include "gameplay/authoring/shape_polygon_cacher.h"
#include "gameplay/board/shape.h"
#include "platform/log.h"
#include "svg_alpha.h"
#include "tool_scene.h"

namespace cv::levels {
namespace {

// The art is drawn at the canvas's scale of the 10.125-unit-wide board frame; traced at twice that,
// so the edge is found to a fifth of a canvas pixel.
constexpr float kArtPixelsPerUnit = 1080.f / 10.125f;
constexpr int kOversample = 2;

std::optional<AlphaImage> ReadSprite(const std::filesystem::path& source, const std::string& sprite) {
    std::filesystem::path file = source / "art" / "sprites" / (sprite + ".svg");
    if (sprite.empty() || !std::filesystem::exists(file)) return std::nullopt;
    SvgAlpha picture = RenderSvgAlpha(file.string(), kOversample);
    AlphaImage alpha;
    alpha.width = picture.width;
    alpha.height = picture.height;
    alpha.pixelsPerUnit = kArtPixelsPerUnit * kOversample;
    alpha.alpha = std::move(picture.alpha);
    return alpha;
}

float Round4(float value) {
    float rounded = std::round(value * 10000.f) / 10000.f;
    return rounded == 0 ? 0 : rounded;
}

// The farthest any point of one path lies from the other, both ways.
float Distance(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
    float worst = 0;
    for (Vec2 p : a) worst = std::max(worst, DistanceToPath(p, b));
    for (Vec2 p : b) worst = std::max(worst, DistanceToPath(p, a));
    return worst;
}

int Cache(const std::vector<std::string>& given) {
    UseConsoleLog();
    auto args = given;
    auto out = TakeOption(args, "--out");
    auto tolerance = TakeOption(args, "--tolerance");
    auto sourceText = TakeOption(args, "--source");
    bool check = TakeFlag(args, "--check");
    if (!args.empty()) throw std::runtime_error("cache [--out FILE] [--check [--tolerance UNITS]] [--source DIR]");
    // Another source tree's sprites and cache (a branch being drawn), or this build's own.
    std::filesystem::path source = sourceText ? std::filesystem::path(*sourceText) : SourceFolder();
    // Read before the tracing, which takes a while: a mistyped option should not wait for it.
    float limit = tolerance ? ParseFloat(*tolerance, "--tolerance") : 0.03f;
    std::error_code error;
    if (!std::filesystem::is_directory(source / "art" / "sprites", error))
        throw std::runtime_error("no outline sprites under " + (source / "art" / "sprites").string() +
                                 " (--source names a copy of the source tree)");

    ToolScene tool(LevelsFolder());
    if (sourceText) tool.catalogues = BoardCatalogues::Load(source / "data" / "board");
    Shape& plate = tool.Builder().CreateShape();
    plate.layer = PhysicalLayer::Layer_1;
    ShapePolygonData traced;
    ShapePolygonCacher& cacher = tool.scene.node->AddChild("ShapePolygonCacher").Add<ShapePolygonCacher>();
    cacher.shape = &plate;
    cacher.shapePolygonData = &traced;
    cacher.untypedShapes = tool.catalogues.outlines.untypedDictionary;
    int missing = 0;
    cacher.readSprite = [&missing, &source](const std::string& sprite) {
        auto pixels = ReadSprite(source, sprite);
        missing += !pixels;
        return pixels;
    };
    cacher.DoCacheTypedShape();
    cacher.DoCacheUntypedShape();
    for (auto* paths : {&traced.typedPaths, &traced.untypedPaths})
        for (auto& entry : *paths)
            for (Vec2& p : entry.path) p = {Round4(p.x), Round4(p.y)};

    if (!check) {
        std::filesystem::path file = out ? std::filesystem::path(*out) : BuildFolder() / "outlines.json";
        if (auto failure = WriteTextFile(file, board_json::Write(traced).dump() + "\n"))
            throw std::runtime_error(*failure);
        std::printf("%s: %zu outlines traced, %d without a sprite\n", file.string().c_str(),
                    traced.typedPaths.size() + traced.untypedPaths.size(), missing);
        // An outline left empty cannot be played: a cache with one is not finished.
        return missing ? 1 : 0;
    }

    // Each drawn outline against the shipped cache: they must not drift apart.
    const ShapePolygonData& shipped = tool.catalogues.outlines;
    int compared = 0, drifted = 0;
    float worst = 0;
    auto compare = [&](const std::string& name, const std::vector<Vec2>& ours, const std::vector<Vec2>* theirs) {
        if (ours.empty()) return;  // no sprite drawn yet
        ++compared;
        if (!theirs || theirs->empty()) {
            ++drifted;
            std::printf("%-12s drawn, but the shipped cache has no outline for it\n", name.c_str());
            return;
        }
        float apart = Distance(ours, *theirs);
        worst = std::max(worst, apart);
        if (apart <= limit) return;
        ++drifted;
        std::printf("%-12s traced path is %.3f from the shipped one (at most %.3f)\n", name.c_str(), apart, limit);
    };
    for (int i = 0; i < kShapeTypeCount; ++i)
        compare(std::string(ShapeTypeName(static_cast<ShapeType>(i))), traced.typedPaths[static_cast<size_t>(i)].path,
                shipped.Typed(static_cast<ShapeType>(i)));
    for (size_t i = 0; i < traced.untypedPaths.size(); ++i)
        compare(traced.untypedDictionary[i], traced.untypedPaths[i].path, shipped.Untyped(traced.untypedDictionary[i]));
    std::printf("%d drawn outlines compared with the shipped cache, %d drifted; the farthest apart by %.3f\n", compared,
                drifted, worst);
    return drifted || compared == 0 ? 1 : 0;
}

const Register cache{"cache", "[--out FILE] [--check] [--source DIR]",
                     "trace every outline from its sprite into a cache, or check the shipped one against them", &Cache};

}  // namespace
}  // namespace cv::levels
