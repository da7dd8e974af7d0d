// cindervale-bake: turns the art and sound sources into what the game loads. CMake runs one bake per source file,
// so the build does them in parallel and only again when a source changes.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "atlas.h"
#include "audio.h"
#include "contact_sheet.h"
#include "image.h"
#include "sprite_meta.h"
#include "svg_render.h"

namespace fs = std::filesystem;
using namespace cv::bake;

namespace {

// The whole text must match, so "64x64px" is refused. Five digits at most keep std::stoi within
// the range of an int.
void ParseSize(const std::string& text, RenderOptions& options) {
    std::smatch m;
    if (!std::regex_match(text, m, std::regex(R"((\d{1,5})x(\d{1,5}))")))
        throw std::runtime_error("--size wants WIDTHxHEIGHT, not \"" + text + "\"");
    options.width = std::stoi(m[1]);
    options.height = std::stoi(m[2]);
    if (options.width <= 0 || options.height <= 0) throw std::runtime_error("--size must not be zero");
}

void BakeSprite(const std::string& in, const std::string& out, const std::string& size, int supersample) {
    RenderOptions options;
    // With no size given, the defaults in RenderOptions stand.
    if (!size.empty()) ParseSize(size, options);
    options.supersample = supersample;
    Image image = RenderSvg(in, options);
    // SavePng expects straight alpha.
    Unpremultiply(image);
    fs::create_directories(fs::path(out).parent_path());
    SavePng(image, out);
}

// A sprite's name is its path under the root without ".png": root/kit/close.png is "kit/close".
std::string SpriteName(const fs::path& png, const fs::path& root) {
    // Gives a path that starts with ".." when the PNG is outside the root, which the test below
    // refuses.
    fs::path relative = fs::relative(png, root);
    // Only the last extension goes, and the separators become '/' on every platform, so names
    // match those in the text lists.
    std::string name = relative.replace_extension().generic_string();
    if (name.empty() || name.starts_with(".."))
        throw std::runtime_error(png.string() + " does not lie under " + root.string());
    return name;
}

// Loads and checks all its input and packs it before writing anything, so a bad list or a sprite
// that does not fit leaves the earlier atlas as it was. The pages are written next and the
// manifest last.
void Pack(const std::string& outDir, const std::vector<std::string>& pngs, const std::string& root,
          const std::string& metaPath, const std::string& pagesPath, int pageSize) {
    std::vector<NamedImage> sprites;
    std::set<std::string> names;
    for (const auto& png : pngs) {
        std::string name = SpriteName(png, root);
        names.insert(name);
        sprites.push_back({name, LoadPng(png)});
    }
    SpriteMetaTable meta;
    if (!metaPath.empty()) meta = LoadSpriteMeta(metaPath);
    // A misspelt name in the list would otherwise go unnoticed, with its border or pivot applied
    // to nothing.
    for (const auto& [name, m] : meta)
        if (!names.contains(name))
            // NOLINTNEXTLINE(performance-inefficient-string-concatenation): made once, to throw
            throw std::runtime_error(metaPath + ": \"" + name + "\" is not a sprite");

    AtlasOptions options;
    options.pageSize = pageSize;
    if (!pagesPath.empty()) options.groups = LoadPageGroups(pagesPath);
    Atlas atlas = PackAtlas(std::move(sprites), options);

    fs::create_directories(outDir);
    std::vector<std::string> files;
    for (std::size_t i = 0; i < atlas.pages.size(); ++i) {
        // The place in this list is the page number, which ties each file name to the pages that
        // the placements refer to.
        files.push_back("atlas_" + std::to_string(i) + ".png");
        SavePng(atlas.pages[i], (fs::path(outDir) / files.back()).string());
    }
    // Pages left from a larger atlas would be loaded by nobody, but would ship.
    for (std::size_t i = atlas.pages.size();; ++i) {
        fs::path stale = fs::path(outDir) / ("atlas_" + std::to_string(i) + ".png");
        // remove returns false once there is no such file, which ends the loop. Going from 5 pages
        // to 3 deletes atlas_3 and atlas_4 and stops at atlas_5; this relies on pages being
        // numbered without gaps.
        if (!fs::remove(stale)) break;
    }
    std::string manifest = AtlasManifest(atlas, meta, files);
    fs::path json = fs::path(outDir) / "atlas.json";
    // The unnamed stream closes at the end of this statement, so the text has been flushed by the
    // time of the rename. The rename swaps in the finished manifest in one step, so a reader does
    // not meet half of it.
    std::ofstream(json.string() + ".tmp", std::ios::trunc) << manifest;
    fs::rename(json.string() + ".tmp", json);
    std::printf("atlas: %zu sprites on %zu pages\n", atlas.placements.size(), atlas.pages.size());
    for (std::size_t i = 0; i < atlas.pages.size(); ++i)
        std::printf("  %s: %dx%d%s%s\n", files[i].c_str(), atlas.pages[i].width, atlas.pages[i].height,
                    atlas.pageGroups[i].empty() ? "" : ", ", atlas.pageGroups[i].c_str());
}

}  // namespace

namespace {

// Declares the subcommands, parses the arguments into local variables, then runs the one chosen.
// Failures in the bake itself are printed and become exit code 1.
int Run(int argc, char** argv) {
    CLI::App app{"Bakes Cindervale's SVG sprites into atlases and its sound recipes and tunes into Ogg files."};
    // Exactly one subcommand is accepted.
    app.require_subcommand(1);

    // Shared by the subcommands, which is possible because just one of them runs. `in` may be an
    // SVG, a recipe, a tune or a folder, and `out` is a file for all but pack, where it is a
    // folder.
    std::string in, out, size, root, meta, pagesList, soundfont, font;
    int supersample = 1, pageSize = 4096;
    std::vector<std::string> pngs;

    auto* sprite = app.add_subcommand("sprite", "draw one SVG into a PNG");
    sprite->add_option("in", in, "the SVG")->required()->check(CLI::ExistingFile);
    sprite->add_option("out", out, "the PNG to write")->required();
    sprite->add_option("--size", size, "WIDTHxHEIGHT in pixels (default: the drawing's own)");
    sprite->add_option("--supersample", supersample, "draw this many times larger, then scale down")
        ->check(CLI::Range(1, 8));

    auto* pack = app.add_subcommand("pack", "pack PNGs into atlas pages and atlas.json");
    pack->add_option("out_dir", out, "where atlas.json and atlas_N.png go")->required();
    pack->add_option("pngs", pngs, "the sprites")->required()->check(CLI::ExistingFile);
    pack->add_option("--root", root, "the folder the sprite names are relative to")->required();
    pack->add_option("--meta", meta, "borders, pivots and scales (sprites.txt)")->check(CLI::ExistingFile);
    pack->add_option("--pages", pagesList, "the pages packed first, and what goes on each (pages.txt)")
        ->check(CLI::ExistingFile);
    pack->add_option("--page-size", pageSize, "page width and height")->check(CLI::Range(64, 8192));

    auto* sound = app.add_subcommand("sound", "make an effect from a sox recipe");
    sound->add_option("recipe", in, "the recipe")->required()->check(CLI::ExistingFile);
    sound->add_option("out", out, "the Ogg file to write")->required();

    auto* tune = app.add_subcommand("tune", "render an ABC tune into a looping Ogg file");
    tune->add_option("abc", in, "the tune")->required()->check(CLI::ExistingFile);
    tune->add_option("out", out, "the Ogg file to write")->required();
    tune->add_option("--soundfont", soundfont, "the General MIDI soundfont")->required()->check(CLI::ExistingFile);

    auto* sheet = app.add_subcommand("sheet", "draw every sprite of a baked atlas into one labelled picture");
    sheet->add_option("assets_dir", in, "where atlas.json is")->required()->check(CLI::ExistingDirectory);
    sheet->add_option("out", out, "the PNG to write")->required();
    sheet->add_option("--font", font, "a TrueType font for the names")->check(CLI::ExistingFile);

    // This macro returns from Run by itself on --help or bad arguments. It stands before the try,
    // so a mistyped command does not reach the handler that deletes `out`.
    CLI11_PARSE(app, argc, argv);
    try {
        // A subcommand converts to true when it was given on the command line.
        if (*sprite) BakeSprite(in, out, size, supersample);
        if (*pack) Pack(out, pngs, root, meta, pagesList, pageSize);
        // The scratch files lie beside the output, so its folder must exist before the first
        // program runs.
        if (*sound || *tune) fs::create_directories(fs::path(out).parent_path());
        if (*sound) BakeSound(in, out);
        if (*tune) BakeTune(in, out, soundfont);
        if (*sheet) {
            SheetOptions options;
            options.font = font;
            Image picture = ContactSheet(in, options);
            SavePng(picture, out);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cindervale-bake: %s\n", e.what());
        // For pack, `out` is the folder of the whole atlas, which must survive a failure.
        if (!*pack && !out.empty()) fs::remove(out);  // never leave a half-made file that looks finished
        return 1;
    }
    return 0;
}

}  // namespace

// Catches what gets out of Run, such as an error while the options are being declared or one
// thrown by fs::remove inside its handler, so that the build sees a message and exit code 1 and
// not an abort.
int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bake: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "bake: %s\n", "an unknown failure");
    }
    return 1;
}
