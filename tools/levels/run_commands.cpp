// A test run: the game itself, playing one layout.
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

#include "command.h"
#include "tool_scene.h"

namespace cv::levels {
namespace {

// Checks the layout file and the game's binary first, so that a mistake is told here, then turns
// this process into the game.
int Run(const std::vector<std::string>& given) {
    auto args = given;
    // The option is taken out of the copy first, so that args[0] is the layout and the rest
    // belongs to the game.
    auto folderText = TakeOption(args, "--folder");
    std::optional<std::filesystem::path> folder;
    if (folderText) folder = *folderText;
    if (args.empty()) throw std::runtime_error("run LAYOUT [--folder DIR] [GAME OPTIONS...]");
    LayoutName layout = ParseLayoutName(args[0], folder);
    if (!std::filesystem::exists(layout.File())) throw std::runtime_error("no layout " + layout.File().string());
    std::filesystem::path game = BuildFolder() / "bin" / "cindervale";
    if (!std::filesystem::exists(game))
        throw std::runtime_error("no game at " + game.string() + ": build the cindervale target first");

    // Straight to the game, with no shell between: the names are passed as they are.
    std::vector<std::string> words = {game.string(), "--layout", std::to_string(layout.number), "--layout-folder",
                                      std::filesystem::absolute(layout.folder).string()};
    words.insert(words.end(), args.begin() + 1, args.end());
    // These pointers lead into the strings of words, which must not change or go away before the
    // call below.
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) argv.push_back(word.data());
    // execv finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    // On success this call does not return, so the lines after it run only when the game could not
    // be started.
    execv(game.c_str(), argv.data());
    std::perror(game.c_str());
    return 1;
}

const Register run{"run", "LAYOUT [GAME OPTIONS...]", "play the layout in the game, as a test run", &Run};

}  // namespace
}  // namespace cv::levels
