/*
 * Loads the board's three JSON catalogues on first request and keeps them in the world's statics,
 * where later calls find them through the loaded flag.
 */
#include "gameplay/board/board_catalogues.h"

#include <fstream>

#include "engine/scene/world.h"
#include "engine/ui/layout.h"
#include "platform/log.h"

namespace cv {

namespace {
constexpr LogTag kLog{"board"};

template <class T>
void ReadCatalogue(const std::filesystem::path& file, T& out) {
    std::ifstream in(file);
    if (!in) {
        kLog.Error("no board catalogue {}", file.string());
        return;
    }
    try {
        board_json::Read(board_json::Json::parse(in), out, file.filename().string());
    } catch (const std::exception& e) {
        kLog.Error("board catalogue {} cannot be read: {}", file.string(), e.what());
        // Reading fills the members in place, so a throw halfway would leave the catalogue partly
        // filled; this empties it again.
        out = T{};
    }
}
}  // namespace

BoardCatalogues BoardCatalogues::Load(const std::filesystem::path& folder) {
    BoardCatalogues catalogues;
    ReadCatalogue(folder / "sprites.json", catalogues.sprites);
    ReadCatalogue(folder / "outlines.json", catalogues.outlines);
    ReadCatalogue(folder / "materials.json", catalogues.materials);
    // Set even when a file failed, so that Of does not read and log the same files at every call.
    catalogues.loaded = true;
    return catalogues;
}

BoardCatalogues& BoardCatalogues::Of(World& world) {
    auto& catalogues = world.Statics<BoardCatalogues>();
    if (!catalogues.loaded) catalogues = Load(Layouts::DataRoot() / "board");
    return catalogues;
}

}  // namespace cv
