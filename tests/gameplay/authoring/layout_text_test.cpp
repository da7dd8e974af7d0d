/*
 * Checks that the readable text form of a level layout loses nothing and keeps its shape. Shipped
 * layouts are parsed, written by `LayoutText` and parsed again, then compared as JSON so that
 * spacing plays no part. A small layout built by hand pins down the exact text of numbers and
 * lists.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "gameplay/authoring/layout_text.h"
#include "gameplay/board/level_data.h"

namespace cv::test {
namespace {

// A file that can't be opened gives an empty string rather than an error, so the failure shows up
// when the text is parsed.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every shipped layout, written in the readable form, is read back by the game as the same layout, and
// its text as it stands changes only in spacing.
TEST(LayoutText, ShippedLayoutsRoundTripWithOneRecordALine) {
    int layouts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(CINDERVALE_SOURCE_DATA) + "/levels")) {
        std::string name = entry.path().stem().string();
        // Other files in the folder, such as those not named as levels, aren't layouts and are
        // skipped.
        if (!name.starts_with("Level_") || entry.path().extension() != ".json") continue;
        ++layouts;
        std::string original = Read(entry.path());
        LevelData record = ParseLevelData(original, name);

        std::string written = LayoutText(record);
        EXPECT_EQ(board_json::Write(ParseLevelData(written, name)).dump(), board_json::Write(record).dump()) << name;

        // This round trip works on the parsed JSON without a `LevelData` in between, so a key that
        // the record doesn't hold would be noticed if it were lost.
        auto raw = board_json::Json::parse(original);
        EXPECT_EQ(board_json::Json::parse(LayoutText(raw)), raw) << name;

        // One line for each plate, hole and screw.
        size_t pieces = record.shapeDatas.size() + record.holeDatas.size() + record.screwDatas.size();
        size_t lines = 0;
        std::istringstream in(written);
        // Each match adds 1, as the bool converts to a number. The prefix ties the count to the
        // two-space indent and to `position` being the first key.
        for (std::string line; std::getline(in, line);) lines += line.starts_with("  {\"position\": ");
        EXPECT_EQ(lines, pieces) << name;
    }
    // Without this, a folder with no matching file would pass with nothing checked.
    EXPECT_GT(layouts, 0);
}

TEST(LayoutText, FloatsAreWrittenAsAuthored) {
    LevelData level;
    ShapeData plate;
    // 0.1f widened to a double would print as 0.10000000149011612, so the writer has to use the
    // short float form. A whole number keeps its decimal, as in 0.0.
    plate.position = {0.1f, -2.3229f, 0};
    plate.angle.z = 41.4096f;
    level.shapeDatas.push_back(plate);
    std::string text = LayoutText(level);
    EXPECT_NE(text.find("{\"x\": 0.1, \"y\": -2.3229, \"z\": 0.0}"), std::string::npos) << text;
    EXPECT_NE(text.find("\"z\": 41.4096}"), std::string::npos);
    EXPECT_NE(text.find("\"layerOrder\": [7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19]"), std::string::npos);
    EXPECT_NE(text.find("\"holeDatas\": []"), std::string::npos);
}

}  // namespace
}  // namespace cv::test
