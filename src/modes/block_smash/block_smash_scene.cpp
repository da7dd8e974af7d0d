/*
 * Checks that a block-smash level exists and builds its screen, leaving the loading to a builder
 * that is told the level number.
 */
#include "modes/block_smash/block_smash_scene.h"

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "modes/block_smash/smash_level_builder.h"
#include "modes/block_smash/smash_level_controller.h"

namespace cv {

bool BlockSmashLevelExists(int level) {
    return level > 0 && std::filesystem::exists(SmashLevelPath(Layouts::DataRoot() / "modes" / "block_smash", level));
}

bool BuildBlockSmashScene(Node& canvas, int level, std::string& error) {
    // Tested before anything is added to the canvas, so a refused level leaves it untouched and
    // puts the reason in error.
    if (auto why = SmashLevelUnplayable(Layouts::DataRoot() / "modes" / "block_smash", level)) {
        error = fmt::format("block-smash level {} cannot be played: {}", level, *why);
        return false;
    }
    Node& screen = Layouts::Instantiate("modes/block_smash/board", canvas);
    screen.Find<Text>("title").Set(fmt::format("Level {}", level));
    screen.Require("board").Add<SmashLevelController>();
    auto& builder = screen.AddChild("SmashLevelBuilder").Add<SmashLevelBuilder>();
    // Set along with loadOnStart before returning, so the builder has its level when it starts.
    builder.levelId = level;
    builder.loadOnStart = true;
    return true;
}

}  // namespace cv
