// The level layouts' reader: a layout file's text is read, checked as the level loader checks it, written
// back (which must read as the same layout), and, when it is buildable, built into a board and given a
// second of physics, as the game does on a stage load.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "gameplay/board/board_catalogues.h"
#include "gameplay/board/board_sandbox.h"
#include "gameplay/board/level.h"
#include "gameplay/board/level_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace cv;
    static const BoardCatalogues catalogues = BoardCatalogues::Load(SourceDataFolder() / "board");
    std::string text(reinterpret_cast<const char*>(data), size);
    LevelData level;
    try {
        level = ParseLevelData(text, "fuzz");
    } catch (const BoardFormatError&) {
        return 0;
    }
    std::string written = LevelDataText(level);
    try {
        if (LevelDataText(ParseLevelData(written, "written")) != written)
            fuzz::Fail("a written layout reads back otherwise", written);
    } catch (const BoardFormatError& error) {
        fuzz::Fail("a written layout does not read back", written, error.what());
    }
    if (LayoutProblem(level, catalogues)) return 0;
    BoardSandbox sandbox(&catalogues);
    sandbox.Load(level);
    sandbox.Run(1);
    return 0;
}
