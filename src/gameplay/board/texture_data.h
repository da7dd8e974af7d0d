#pragma once
#include <boost/describe.hpp>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/board/board_enums.h"
#include "gameplay/board/board_json.h"

namespace cv::TextureColor {

// How a grey plate sprite is coloured: the tint multiplies the sprite, the edge colours its rim.
struct PlateMaterial {
    std::string name;
    Color tint;
};
BOOST_DESCRIBE_STRUCT(PlateMaterial, (), (name, tint))

struct TextureStat {
    std::vector<PlateMaterial> materails;  // sic, as the catalogue has always spelt it
};
BOOST_DESCRIBE_STRUCT(TextureStat, (), (materails))

// The plate materials: list 0 (Shape) is indexed by a plate's layer or colour minus 6.
struct TextureData {
    std::vector<TextureStat> textureTypeList;  // by TextureType
    PlateMaterial textureDefalut;              // sic; the fallback

    // The material; a lookup that fails logs "not get id material" and gives material 1 of the Shape
    // list (nothing when even that is missing).
    std::optional<PlateMaterial> GetMaterial(TextureType type, int id) const;
    const PlateMaterial& GetTextureDefault() const { return textureDefalut; }
};
BOOST_DESCRIBE_STRUCT(TextureData, (), (textureTypeList, textureDefalut))

}  // namespace cv::TextureColor
