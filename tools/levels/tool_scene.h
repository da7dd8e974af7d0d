#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "gameplay/authoring/authoring_scene.h"
#include "gameplay/authoring/level_builder.h"
#include "gameplay/board/board_catalogues.h"

namespace cv::levels {

// The game's folders, as this build knows them.
std::filesystem::path SourceFolder();
std::filesystem::path LevelsFolder();
std::filesystem::path BoardDataFolder();
std::filesystem::path BuildFolder();

// The tool's log lines go to standard error, as "[LevelBuilder] Validate result: Succeeded!".
void UseConsoleLog();

// A layout named on the command line: a number (Level_N.json in the levels folder, or in --folder), or
// the path of a Level_N.json file.
struct LayoutName {
    std::filesystem::path folder;
    int number = 0;
    std::filesystem::path File() const;
    std::string Name() const { return "Level_" + std::to_string(number); }
};
// Throws std::runtime_error with a message for the user when the text names no layout.
LayoutName ParseLayoutName(const std::string& text, const std::optional<std::filesystem::path>& folder);

// The level maker's scene with no window: its own world, the shipped catalogues and the board. Under a
// canvas-sized root when it is to be drawn.
struct ToolScene {
    std::unique_ptr<World> world;
    BoardCatalogues catalogues;
    AuthoringScene scene;

    // `prepare` runs on the new world before anything is built in it (the drawing commands attach their
    // atlases there, so the pieces find their sprites).
    explicit ToolScene(const std::filesystem::path& levelFolder, Vec2 canvas = {1080, 1920},
                       const std::function<void(World&)>& prepare = {});
    LevelBuilder& Builder() { return *scene.builder; }
    // Loads the layout into the builder; false with a message on standard error when there is none.
    bool Load(const LayoutName& layout);
};

// Small argument helpers: "--name VALUE" taken out of the list.
std::optional<std::string> TakeOption(std::vector<std::string>& args, const std::string& name);
bool TakeFlag(std::vector<std::string>& args, const std::string& name);
float ParseFloat(const std::string& text, const std::string& what);
int ParseInt(const std::string& text, const std::string& what);
// "3", "Layer_3" or "Layer 3" -> Layer_3; 0 or "Layer_0" is the board.
PhysicalLayer ParseLayer(const std::string& text);
ObjectColor ParseColor(const std::string& text);

}  // namespace cv::levels
