#pragma once
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace cv {

class Node;
struct SpriteFrame;

// A screen file that cannot be made: the message names the file and line ("layouts/home.xml:12: ...").
class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Screens as XML files: "windows/message" is <data>/layouts/windows/message.xml, shared parts are
// <data>/ui/parts/*.xml and named styles live in <data>/ui/styles.xml. A file is parsed once and kept;
// each Instantiate builds a fresh node tree with its widgets. The format is told in docs/layouts.md.
class Layouts {
public:
    // Where the data folder is; the app sets it, and by default it is the source tree's data/.
    static void SetDataRoot(std::filesystem::path root);
    static std::filesystem::path DataRoot();

    // How sprite names become frames; without one (before the asset store is up) names are only
    // recorded, and a missing sprite is not an error until a lookup says so.
    using SpriteLookup = std::function<const SpriteFrame*(const std::string& name)>;
    static void SetSpriteLookup(SpriteLookup lookup);

    // Builds the layout under `parent` and returns its root node. Throws LayoutError, and then adds nothing.
    static Node& Instantiate(std::string_view name, Node& parent);

    // Every sprite name the made layouts used, with where ("layouts/home.xml:12"), for a check that the
    // art has them all.
    struct SpriteUse {
        std::string name;
        std::string source;
    };
    static const std::vector<SpriteUse>& SpriteUses();

    // Forgets parsed files and styles, so edited files are read again.
    static void ClearCache();
};

}  // namespace cv
