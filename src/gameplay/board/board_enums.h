#pragma once
#include <array>
#include <boost/describe.hpp>
#include <optional>
#include <string_view>

#include "core/util/object_color.h"

namespace cv {

// The numbers of every enumeration here are stored in layouts: never renumber them.

enum class LevelType { Normal = 0, Hard = 1, SuperHard = 2 };
BOOST_DESCRIBE_ENUM(LevelType, Normal, Hard, SuperHard)

// Layer_0 is the board itself; the thirteen plate layers are physics layers 7 to 19, Layer_13 on top.
enum class PhysicalLayer {
    Layer_0 = 0,
    Layer_1 = 7,
    Layer_2 = 8,
    Layer_3 = 9,
    Layer_4 = 10,
    Layer_5 = 11,
    Layer_6 = 12,
    Layer_7 = 13,
    Layer_8 = 14,
    Layer_9 = 15,
    Layer_10 = 16,
    Layer_11 = 17,
    Layer_12 = 18,
    Layer_13 = 19,
};
BOOST_DESCRIBE_ENUM(PhysicalLayer, Layer_0, Layer_1, Layer_2, Layer_3, Layer_4, Layer_5, Layer_6, Layer_7, Layer_8,
                    Layer_9, Layer_10, Layer_11, Layer_12, Layer_13)

BOOST_DESCRIBE_ENUM(ObjectColor, None, Orange1, Green1, Brown1, Red1, Turquoise1, Pink1, Blue1, Yellow1, Red2, Violet1,
                    Brown2, Orange2, Orange3)

// Shallow: cut only into plates of its own layer. Depth: into its layer, every layer below, and the board.
enum class HoleType { Shallow = 0, Depth = 1 };
BOOST_DESCRIBE_ENUM(HoleType, Shallow, Depth)

enum class ScrewType { None = 0, RedLock = 1, BlueLock = 2 };
BOOST_DESCRIBE_ENUM(ScrewType, None, RedLock, BlueLock)

enum class TextureType { Shape = 0, Theme = 1 };
BOOST_DESCRIBE_ENUM(TextureType, Shape, Theme)

// The built-in outlines. The value indexes the outline's sprite and its collision outline. Names are
// case-sensitive: U_3X3 (29) and U_3x3 (69) are two outlines.
enum class ShapeType : int {
    I3,
    I4,
    I5,
    I6,
    I7,
    I8,
    I9,
    I10,
    ADD_4X4,
    ADD_5X5,
    CIRCLE_2,
    CIRCLE_3,
    CIRCLE_4,
    DONUT,
    DONUT_2,
    E,
    L_4X2,
    L4X3,
    L4X4,
    RECTANGLE_3X4,
    RECTANGLE_3X5,
    SQUARE_2X2,
    SQUARE_3X3,
    SQUARE_4X4,
    T_2X3,
    T_3X4,
    T_4X4,
    TRIANGLE_1,
    TRIANGLE_2,
    U_3X3,
    U_4X4,
    U_5X4,
    TWO_CIRCLE,
    ARROW,
    SPECIAL_1,
    SPECIAL_2,
    SPECIAL_3,
    SPECIAL_4,
    SPECIAL_5,
    SPECIAL_6,
    SPECIAL_7,
    SPECIAL_8,
    SPECIAL_5_1,
    SPECIAL_6_1,
    SPECIAL_7_1,
    V,
    SPECIAL_9,
    SPECIAL_10,
    SPECIAL_11,
    SPECIAL_12,
    SPECIAL_13,
    SPECIAL_14,
    SPECIAL_15,
    SPECIAL_16,
    SPECIAL_17,
    SPECIAL_18,
    SPECIAL_19,
    SPECIAL_20,
    SPECIAL_21,
    SPECIAL_22,
    SPECIAL_23,
    SPECIAL_24,
    SPECIAL_25,
    SPECIAL_26,
    SPECIAL_27,
    I11,
    I12,
    I13,
    L,
    U_3x3,
    U_4x3,
    L_2x2,
    A,
    B,
    HalfEgg,
    Bat_1,
    Bat_2,
    Cloud,
    Crown,
    HalfCircle,
    Heart,
    Moon,
    Pizza_1,
    Pizza_2,
    Star,
    Water,
    Wave,
    Wave_1,
    Cloud_1,
    U,
    SPECIAL_30,
    SPECIAL_31,
    SPECIAL_32,
    SPECIAL_33,
    SPECIAL_34,
    SPECIAL_35,
};
inline constexpr int kShapeTypeCount = 96;

// The name of an outline ("SQUARE_2X2"); "?" for a number outside the list.
std::string_view ShapeTypeName(ShapeType type);
// The outline of that exact name (case-sensitive), or nothing.
std::optional<ShapeType> ShapeTypeFromName(std::string_view name);

// "Layer_3" and the like; "?" for a number that is no layer.
std::string_view PhysicalLayerName(PhysicalLayer layer);
bool IsPhysicalLayer(int value);
constexpr int LayerValue(PhysicalLayer layer) {
    return static_cast<int>(layer);
}

}  // namespace cv
