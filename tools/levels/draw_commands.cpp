// Pictures of layouts, drawn by the game's own board code: one layout, or a contact sheet of many with
// their numbers. Faults show as the check leaves them: plates of one layer that cross are red, screws
// at one place glow.
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "command.h"
#include "engine/anim/rig_graphic.h"
#include "engine/assets/asset_store.h"
#include "engine/render/frame_builder.h"
#include "engine/render/pixel_image.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tool_scene.h"

namespace cv::levels {
namespace {

constexpr float kStep = 1.f / 60;

// A picture counts as valid until Paint finds its layout missing or at fault; Draw and Sheet turn
// the flag into their exit codes.
struct Picture {
    PixelImage image;
    bool valid = true;
};

// One offscreen window, drawn into once for each layout.
class Painter {
public:
    // Opens the window and finds the baked assets once for all layouts. It throws when there are
    // none, so a Painter that exists has a non-empty asset path.
    Painter(int width, int height) {
        Window::Options options;
        options.offscreen = true;
        options.width = width;
        options.height = height;
        options.vsync = false;
        window_ = std::make_unique<Window>(options);
        assets_ = AssetStore::Locate();
        if (assets_.empty())
            throw std::runtime_error("no baked assets: build the cv_assets target or set CINDERVALE_ASSETS");
    }

    // Each layout gets a fresh scene, asset store and renderer, and only the window is shared, so
    // nothing placed in one layout's world carries over to the next picture.
    Picture Paint(const LayoutName& layout) {
        Picture picture;
        // Declared before the scene so that it is destroyed after it: the world's sprite lookup
        // keeps a raw pointer to this store. The scene's setup callback fills it.
        std::unique_ptr<AssetStore> store;
        ToolScene tool(layout.folder, window_->CanvasSize(), [&](World& world) {
            store = std::make_unique<AssetStore>(assets_);
            store->Attach(world);
            store->LoadAtlas();
            store->pixelScale = window_->Mapping().scale;
            RigGraphic::SetDefaultLookup(
                world, [raw = store.get()](std::string_view sprite) { return raw->TrySprite(sprite); });
            // The backdrop the board sits on in the game.
            Node& backdrop = world.Root().AddChild("backdrop");
            backdrop.anchorMin = {0, 0};
            backdrop.anchorMax = {1, 1};
            backdrop.sortingLayer = -2;  // under the board, which draws under every canvas
            backdrop.Add<Image>().color = {0.2f, 0.45f, 0.5f, 1};
        });
        World& world = *tool.world;
        std::string title = layout.Name();
        // A missing layout is still painted, with only the backdrop and a title that says so,
        // which keeps its cell on a sheet.
        if (!tool.Load(layout)) {
            title += " is missing";
            picture.valid = false;
        } else {
            LevelBuilder& builder = tool.Builder();
            // The order matters: levelData is checked for null before it is dereferenced. The
            // verdict is also reached before the calls below work on the level, so it judges the
            // layout as loaded.
            picture.valid =
                builder.IsValidLevel() && builder.levelData && !LayoutProblem(*builder.levelData, tool.catalogues);
            // The holes as the game cuts them, with the plates held where they were authored.
            Level& level = *builder.level;
            level.RemoveNullObjects();
            level.CorrectingColliders();
            level.CreateHoles();
            title += fmt::format("  {}  {} plates, {} screws", boost::describe::enum_to_string(builder.levelType, "?"),
                                 level.shapes.size(), level.screws.size());
            if (!picture.valid) title += "  <color=#ff5050>FAULTS</color>";
        }
        Node& label = world.Root().AddChild("title");
        label.anchorMin = {0, 0};
        label.anchorMax = {1, 0};
        label.pivot = {0.5f, 0};
        label.size = {-40, 110};
        label.position = {0, 16};
        label.overrideSorting = true;
        label.sortingOrder = 500;
        Text& text = label.Add<Text>();
        text.fontSize = 64;
        text.outlineColor = {0, 0, 0, 0.8f};
        text.outlineWidth = 4;
        text.Set(title);
        // A few frames: pieces start, the fault glow comes up.
        for (int i = 0; i < 12; ++i) world.Step(kStep);

        // Made after the store, whose textures it uses, and destroyed before it, since locals go
        // in reverse order.
        Renderer renderer(*window_, store->textures);
        FrameBuilder frame;
        frame.Build(world.Root());
        renderer.BeginFrame();
        renderer.Submit(frame.List());
        // The pixels are read back into the picture here, while the scene and the store still
        // exist; the caller needs neither afterwards.
        picture.image = renderer.ReadPixels();
        return picture;
    }

private:
    std::unique_ptr<Window> window_;
    std::string assets_;
};

// Takes the option out of the caller's list, so it has to run before the remaining words are read
// by position.
std::optional<std::filesystem::path> FolderOf(std::vector<std::string>& args) {
    auto folderText = TakeOption(args, "--folder");
    return folderText ? std::optional<std::filesystem::path>(*folderText) : std::nullopt;
}

std::vector<LayoutName> LayoutsOf(const std::vector<std::string>& args,
                                  const std::optional<std::filesystem::path>& folder) {
    std::vector<LayoutName> layouts;
    layouts.reserve(args.size());
    for (const std::string& arg : args) layouts.push_back(ParseLayoutName(arg, folder));
    return layouts;
}

// Writes the picture even when the layout has faults, so they can be looked at, and reports them
// through exit code 1.
int Draw(const std::vector<std::string>& given) {
    UseConsoleLog();
    auto args = given;
    auto size = TakeOption(args, "--width");
    // The options first: the picture's file is the last word that is not one of them.
    auto folder = FolderOf(args);
    if (args.size() < 2) throw std::runtime_error("draw LAYOUT OUT.png");
    std::string out = args.back();
    args.pop_back();
    auto layouts = LayoutsOf(args, folder);
    if (layouts.size() != 1) throw std::runtime_error("draw takes one layout; sheet takes many");
    int width = size ? ParseInt(*size, "--width") : 540;
    // The height follows from the width at 9:16, in whole pixels: 540 gives 960, and 100 gives
    // 177.
    Painter painter(width, width * 16 / 9);
    Picture picture = painter.Paint(layouts[0]);
    SavePng(out, picture.image);
    std::printf("%s %s\n", out.c_str(), picture.valid ? "(valid)" : "(with faults)");
    return picture.valid ? 0 : 1;
}

// Halves a picture, averaging each square of four pixels.
PixelImage Half(const PixelImage& image) {
    // Integer division drops the last column or row of an odd size, so the reads at 2 * x + 1 and
    // 2 * y + 1 stay inside the source.
    PixelImage half(image.width / 2, image.height / 2);
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x)
            for (int c = 0; c < 4; ++c) {
                // Summed as int, since four channel values can reach 1020, more than a byte holds.
                int sum = image.At(2 * x, 2 * y)[c] + image.At(2 * x + 1, 2 * y)[c] + image.At(2 * x, 2 * y + 1)[c] +
                          image.At(2 * x + 1, 2 * y + 1)[c];
                // Adding 2 rounds to the nearest value instead of down: 10, 10, 11 and 11 sum to
                // 42, which gives 11 and not 10.
                half.At(x, y)[c] = static_cast<uint8_t>((sum + 2) / 4);
            }
    return half;
}

// Paints the layouts one by one at full size, halves each and copies it into a grid. A faulty
// layout does not stop the run: the sheet is finished and saved, then the exit code is 1.
int Sheet(const std::vector<std::string>& given) {
    UseConsoleLog();
    auto args = given;
    auto columnsText = TakeOption(args, "--columns");
    bool all = TakeFlag(args, "--all");
    auto folderOption = FolderOf(args);
    if (args.empty()) throw std::runtime_error("sheet LAYOUT... OUT.png (or --all OUT.png)");
    std::string out = args.back();
    args.pop_back();
    std::vector<LayoutName> layouts;
    if (all) {
        // With --all the layouts come from the folder, so a further name is refused rather than
        // silently ignored.
        if (!args.empty()) throw std::runtime_error("sheet --all takes no layouts, only OUT.png");
        std::filesystem::path folder = folderOption.value_or(LevelsFolder());
        // This scene only lists the folder's layouts; each one is loaded again in a scene of its
        // own when it is painted.
        ToolScene list(folder);
        list.Builder().CountFilesInFolder();
        for (const std::string& name : list.Builder().fileList)
            layouts.push_back(ParseLayoutName((folder / (name + ".json")).string(), std::nullopt));
    } else {
        layouts = LayoutsOf(args, folderOption);
    }
    if (layouts.empty()) throw std::runtime_error("no layouts to put on the sheet");
    // At least one column, because the row count divides by it. The next line caps it at the
    // number of layouts, so a short list leaves no empty columns.
    int columns = columnsText ? std::max(1, ParseInt(*columnsText, "--columns")) : 6;
    columns = std::min(columns, static_cast<int>(layouts.size()));
    // Division rounded up: 14 layouts in 6 columns give (14 + 5) / 6 = 3 rows, the last one partly
    // filled.
    int rows = (static_cast<int>(layouts.size()) + columns - 1) / columns;
    constexpr int kWidth = 540, kHeight = 960, kGap = 8;
    Painter painter(kWidth, kHeight);
    int cellW = kWidth / 2, cellH = kHeight / 2;
    // One gap more than there are cells each way, so the outer edges have a margin too: 6 columns
    // of 270 with 7 gaps of 8 are 1676 pixels wide.
    PixelImage sheet(columns * cellW + (columns + 1) * kGap, rows * cellH + (rows + 1) * kGap);
    // Fills the sheet with opaque dark grey, four bytes to a pixel; it shows in the gaps and in
    // unused cells.
    for (size_t i = 0; i < sheet.rgba.size(); i += 4) {
        sheet.rgba[i] = sheet.rgba[i + 1] = sheet.rgba[i + 2] = 24;
        sheet.rgba[i + 3] = 255;
    }
    int faulty = 0;
    for (size_t n = 0; n < layouts.size(); ++n) {
        Picture picture = painter.Paint(layouts[n]);
        faulty += !picture.valid;
        PixelImage small = Half(picture.image);
        // Cells fill row by row. With 6 columns, n = 7 is column 1 of row 1, so x0 = 8 + 278 = 286
        // and y0 = 8 + 488 = 496.
        int x0 = kGap + static_cast<int>(n % columns) * (cellW + kGap);
        int y0 = kGap + static_cast<int>(n / columns) * (cellH + kGap);
        // Both limits keep a picture larger than its cell from running into the neighbouring one.
        for (int y = 0; y < small.height && y < cellH; ++y)
            std::copy_n(small.At(0, y), static_cast<size_t>(std::min(small.width, cellW)) * 4, sheet.At(x0, y0 + y));
        // A faulty layout gets a red frame, so it stands out on a sheet of a hundred.
        if (!picture.valid)
            for (int y = y0 - kGap / 2; y < y0 + cellH + kGap / 2; ++y)
                for (int x = x0 - kGap / 2; x < x0 + cellW + kGap / 2; ++x) {
                    // True only in the band of 4 pixels around the cell, half the gap. The picture
                    // itself is not painted over, and the frames of two faulty neighbours touch
                    // without overlapping.
                    bool edge = y < y0 || y >= y0 + cellH || x < x0 || x >= x0 + cellW;
                    if (!edge || x < 0 || y < 0 || x >= sheet.width || y >= sheet.height) continue;
                    uint8_t* p = sheet.At(x, y);
                    p[0] = 230, p[1] = 40, p[2] = 40, p[3] = 255;
                }
    }
    SavePng(out, sheet);
    std::printf("%s: %zu layouts, %d with faults\n", out.c_str(), layouts.size(), faulty);
    return faulty ? 1 : 0;
}

const Register draw{"draw", "LAYOUT OUT.png [--width W] [--folder DIR]",
                    "draw a layout as the game does, faults tinted", &Draw};
const Register sheet{"sheet", "LAYOUT... OUT.png | --all OUT.png [--folder DIR]",
                     "a contact sheet of layouts with their numbers, faults framed red", &Sheet};

}  // namespace
}  // namespace cv::levels
