/*
 * Turns command-line words into typed values and sets up a windowless scene into which a layout
 * can be loaded. A layout's text becomes a folder and a number, which ToolScene::Load hands to the
 * scene's builder. Text that cannot be parsed throws std::runtime_error with a message that quotes
 * it, while a layout that fails to load gives false and a line on standard error. TakeOption and
 * TakeFlag shorten the caller's list, so what they leave can be read as plain arguments.
 */
#include "tool_scene.h"

#include <spdlog/sinks/stdout_sinks.h>

#include <boost/describe.hpp>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/anim/rig_library.h"
#include "platform/log.h"

namespace cv::levels {

std::filesystem::path SourceFolder() {
    return CV_SOURCE_DIR;
}
std::filesystem::path LevelsFolder() {
    return SourceFolder() / "data" / "levels";
}
std::filesystem::path BoardDataFolder() {
    return SourceFolder() / "data" / "board";
}
std::filesystem::path BuildFolder() {
    return CV_BINARY_DIR;
}

// The pattern prints the bare message, without time or level, and standard output stays free for a
// command's results.
void UseConsoleLog() {
    auto logger = std::make_shared<spdlog::logger>("cindervale", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    logger->set_pattern("%v");
    spdlog::set_default_logger(std::move(logger));
}

std::filesystem::path LayoutName::File() const {
    return folder / (Name() + ".json");
}

// Text that is a whole number to its last character names a layout in `folder`, or in the levels
// folder. Anything else must be a file path, and then `folder` plays no part: "maps/Level_12.json"
// gives folder "maps" and number 12.
LayoutName ParseLayoutName(const std::string& text, const std::optional<std::filesystem::path>& folder) {
    LayoutName layout;
    int number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc{} && end == text.data() + text.size()) {
        if (number < 0) throw std::runtime_error("a layout number is 0 or more, not " + text);
        layout.folder = folder.value_or(LevelsFolder());
        layout.number = number;
        return layout;
    }
    std::filesystem::path file(text);
    std::string stem = file.stem().string();
    if (file.extension() != ".json" || !stem.starts_with("Level_"))
        throw std::runtime_error("\"" + text + "\" is neither a layout number nor a Level_N.json file");
    // Drops the 6 characters of "Level_"; ParseInt refuses a rest that is empty or not all number,
    // such as "12b".
    layout.number = ParseInt(stem.substr(6), "the layout number of " + text);
    if (layout.number < 0) throw std::runtime_error("a layout number is 0 or more, not " + stem.substr(6));
    layout.folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    return layout;
}

ToolScene::ToolScene(const std::filesystem::path& levelFolder, Vec2 canvas, const std::function<void(World&)>& prepare)
    : world(std::make_unique<World>()), catalogues(BoardCatalogues::Load(BoardDataFolder())) {
    // The rig folder and the caller's `prepare` must come before AuthoringScene::Create, which
    // builds in this world.
    RigLibrary::Of(*world).SetFolder(SourceFolder() / "data");
    if (prepare) prepare(*world);
    Node& root = world->Root();
    root.pivot = {0, 0};
    root.size = canvas;
    scene = AuthoringScene::Create(root, catalogues, levelFolder);
}

bool ToolScene::Load(const LayoutName& layout) {
    LevelBuilder& builder = Builder();
    // The folder and number go in first, since OnValidate and LoadLevel are given no arguments.
    builder.resourceSaveFolderName = layout.folder;
    builder.levelIndex = layout.number;
    builder.OnValidate();
    if (builder.LoadLevel()) return true;
    // The loader has logged what is wrong with a file that is there but cannot be read.
    std::error_code error;
    // With an error code `exists` does not throw; a path that cannot be examined counts as no
    // layout.
    if (std::filesystem::exists(layout.File(), error))
        std::fprintf(stderr, "layout %s cannot be read\n", layout.File().string().c_str());
    else
        std::fprintf(stderr, "no layout %s\n", layout.File().string().c_str());
    return false;
}

std::optional<std::string> TakeOption(std::vector<std::string>& args, const std::string& name) {
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] != name) continue;
        if (i + 1 >= args.size()) throw std::runtime_error(name + " needs a value");
        // Copied before the erase, which removes the name and its value together. Only the first
        // match is taken; a repeated option stays in the list.
        std::string value = args[i + 1];
        args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
        return value;
    }
    return std::nullopt;
}

bool TakeFlag(std::vector<std::string>& args, const std::string& name) {
    auto found = std::find(args.begin(), args.end(), name);
    if (found == args.end()) return false;
    args.erase(found);
    return true;
}

float ParseFloat(const std::string& text, const std::string& what) {
    auto notANumber = [&] { return std::runtime_error(what + ": \"" + text + "\" is not a number"); };
    try {
        size_t used = 0;
        float value = std::stof(text, &used);
        // "nan" and "inf" read as numbers, but no piece can stand there.
        if (used == text.size() && std::isfinite(value)) return value;
    } catch (const std::logic_error&) {
        // What std::stof throws for no number or one out of range.
        throw notANumber();
    }
    throw notANumber();
}

// Unlike std::stoi, std::from_chars takes no leading space or plus sign. It does take a minus, so
// callers that need 0 or more test for that themselves.
int ParseInt(const std::string& text, const std::string& what) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty())
        throw std::runtime_error(what + ": \"" + text + "\" is not a whole number");
    return value;
}

PhysicalLayer ParseLayer(const std::string& text) {
    std::string digits = text;
    // Both prefixes are 6 characters long, so one cut serves either.
    if (digits.starts_with("Layer_") || digits.starts_with("Layer ")) digits = digits.substr(6);
    int n = ParseInt(digits, "a layer");
    if (n < 0 || n > 13) throw std::runtime_error("a layer is 0 (the board) or 1 to 13, not " + text);
    // Layers 1 to 13 are the enum values 7 to 19, so "3" becomes 9; the board has its own
    // enumerator outside that run.
    return n == 0 ? PhysicalLayer::Layer_0 : static_cast<PhysicalLayer>(6 + n);
}

ObjectColor ParseColor(const std::string& text) {
    ObjectColor color{};
    if (boost::describe::enum_from_string(text.c_str(), color)) return color;
    std::string names;
    // The message lists the names from the enum's own description, so a colour described there
    // later appears without a change here.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<ObjectColor>>([&](auto e) {
        names += names.empty() ? "" : ", ";
        names += e.name;
    });
    throw std::runtime_error("no colour \"" + text + "\" (" + names + ")");
}

}  // namespace cv::levels
