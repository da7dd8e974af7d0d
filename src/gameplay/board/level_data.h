#pragma once
#include <boost/describe.hpp>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/board/board_enums.h"
#include "gameplay/board/board_json.h"

namespace cv {

// Where a locked screw's key lies, relative to its screw.
struct KeyBrennicData {
    Vec2 localPosition;
    Vec3 localRotation;
    // A stored zero scale is placed as (1, 1, 1).
    Vec3 localScale{1, 1, 1};
};
BOOST_DESCRIBE_STRUCT(KeyBrennicData, (), (localPosition, localRotation, localScale))

// Where a bomb lies on its plate.
struct BoomBrennicData {
    Vec2 localPosition;
    Vec3 localRotation;
};
BOOST_DESCRIBE_STRUCT(BoomBrennicData, (), (localPosition, localRotation))

// One plate of a layout. Positions are board units, x right and y up; z is ignored.
struct ShapeData {
    Vec3 position;
    Vec3 angle;  // Euler degrees of the plate's body; z is its rotation on the board
    Vec3 scale;  // the uniform scale times partialScale; all zero is an authoring fault
    Vec2 partialScale{1, 1};
    ShapeType type = ShapeType::I3;
    PhysicalLayer layer = PhysicalLayer::Layer_0;
    // A custom outline by sprite name; its collision outline is cached under that name.
    std::optional<std::string> sprite;
    bool isUsingTexture = false;
    ObjectColor objectColor = ObjectColor::None;
    // Carried for the authoring tool; the board does not spawn them.
    std::vector<BoomBrennicData> booms;
};
BOOST_DESCRIBE_STRUCT(ShapeData, (),
                      (position, angle, scale, partialScale, type, layer, sprite, isUsingTexture, objectColor, booms))

// A hole drawn on a layout (the holes under screws are made by the screws themselves).
struct HoleData {
    Vec3 position;
    HoleType type = HoleType::Shallow;
    PhysicalLayer layer = PhysicalLayer::Layer_0;  // the highest layer it is cut into
    bool requestAd = false;                        // opened only through the extra-hole booster
};
BOOST_DESCRIBE_STRUCT(HoleData, (), (position, type, layer, requestAd))

struct ScrewData {
    Vec2 position;
    ScrewType screwType = ScrewType::None;
    std::optional<KeyBrennicData> key;  // read only for a locked screw

    // Sets the lock kind with an error line, so that a change made by hand shows up in the log.
    void SetScrewType(ScrewType value);
};
BOOST_DESCRIBE_STRUCT(ScrewData, (), (position, screwType, key))

inline std::vector<PhysicalLayer> AllPlateLayers() {
    std::vector<PhysicalLayer> layers;
    for (int value = 7; value <= 19; ++value) layers.push_back(static_cast<PhysicalLayer>(value));
    return layers;
}

// One stage layout.
struct LevelData {
    LevelType levelType = LevelType::Normal;
    std::vector<ShapeData> shapeDatas;
    std::vector<HoleData> holeDatas;
    std::vector<ScrewData> screwDatas;
    std::vector<PhysicalLayer> layerOrder = AllPlateLayers();
    std::vector<ObjectColor> objectColor{ObjectColor::Red1,   ObjectColor::Green1,  ObjectColor::Yellow1,
                                         ObjectColor::Blue1,  ObjectColor::Violet1, ObjectColor::Turquoise1,
                                         ObjectColor::Brown1, ObjectColor::Brown2};
};
BOOST_DESCRIBE_STRUCT(LevelData, (), (levelType, shapeDatas, holeDatas, screwDatas, layerOrder, objectColor))

// A layout's text; throws BoardFormatError naming the field that is wrong.
LevelData ParseLevelData(const std::string& text, const std::string& where);
std::string LevelDataText(const LevelData& level);

// The layouts of a folder, by resource path: "Level Datas/Level_7" is Level_7.json in the levels folder.
// Nothing when the file is absent or damaged; a damaged one is logged with its fault.
std::optional<LevelData> LoadLevelData(const std::filesystem::path& folder, const std::string& name);

}  // namespace cv
