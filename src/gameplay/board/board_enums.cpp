/*
 * Translates between the stored numbers of outlines and layers and their names. Outlines go
 * through a table indexed by the enumeration's value, layers through the enumeration's own
 * description, and numbers outside either list come back as "?".
 */
#include "gameplay/board/board_enums.h"

namespace cv {

namespace {
// The order must match ShapeType entry for entry, since the position is the value: "U_3X3" stands
// at 29 and "U_3x3" at 69.
constexpr std::array<std::string_view, kShapeTypeCount> kShapeNames{
    "I3",
    "I4",
    "I5",
    "I6",
    "I7",
    "I8",
    "I9",
    "I10",
    "ADD_4X4",
    "ADD_5X5",
    "CIRCLE_2",
    "CIRCLE_3",
    "CIRCLE_4",
    "DONUT",
    "DONUT_2",
    "E",
    "L_4X2",
    "L4X3",
    "L4X4",
    "RECTANGLE_3X4",
    "RECTANGLE_3X5",
    "SQUARE_2X2",
    "SQUARE_3X3",
    "SQUARE_4X4",
    "T_2X3",
    "T_3X4",
    "T_4X4",
    "TRIANGLE_1",
    "TRIANGLE_2",
    "U_3X3",
    "U_4X4",
    "U_5X4",
    "TWO_CIRCLE",
    "ARROW",
    "SPECIAL_1",
    "SPECIAL_2",
    "SPECIAL_3",
    "SPECIAL_4",
    "SPECIAL_5",
    "SPECIAL_6",
    "SPECIAL_7",
    "SPECIAL_8",
    "SPECIAL_5_1",
    "SPECIAL_6_1",
    "SPECIAL_7_1",
    "V",
    "SPECIAL_9",
    "SPECIAL_10",
    "SPECIAL_11",
    "SPECIAL_12",
    "SPECIAL_13",
    "SPECIAL_14",
    "SPECIAL_15",
    "SPECIAL_16",
    "SPECIAL_17",
    "SPECIAL_18",
    "SPECIAL_19",
    "SPECIAL_20",
    "SPECIAL_21",
    "SPECIAL_22",
    "SPECIAL_23",
    "SPECIAL_24",
    "SPECIAL_25",
    "SPECIAL_26",
    "SPECIAL_27",
    "I11",
    "I12",
    "I13",
    "L",
    "U_3x3",
    "U_4x3",
    "L_2x2",
    "A",
    "B",
    "HalfEgg",
    "Bat_1",
    "Bat_2",
    "Cloud",
    "Crown",
    "HalfCircle",
    "Heart",
    "Moon",
    "Pizza_1",
    "Pizza_2",
    "Star",
    "Water",
    "Wave",
    "Wave_1",
    "Cloud_1",
    "U",
    "SPECIAL_30",
    "SPECIAL_31",
    "SPECIAL_32",
    "SPECIAL_33",
    "SPECIAL_34",
    "SPECIAL_35",
};
// A table with too few names would still compile and end in empty ones, which this catches. Two
// names swapped in the middle would pass.
static_assert(kShapeNames.back() == "SPECIAL_35");
}  // namespace

std::string_view ShapeTypeName(ShapeType type) {
    int index = static_cast<int>(type);
    // Layout reading casts any whole number to the enumeration, so the value may be negative or
    // past the end.
    return index >= 0 && index < kShapeTypeCount ? kShapeNames[static_cast<size_t>(index)] : "?";
}

std::optional<ShapeType> ShapeTypeFromName(std::string_view name) {
    for (int i = 0; i < kShapeTypeCount; ++i)
        if (kShapeNames[static_cast<size_t>(i)] == name) return static_cast<ShapeType>(i);
    return std::nullopt;
}

std::string_view PhysicalLayerName(PhysicalLayer layer) {
    const char* name = boost::describe::enum_to_string(layer, nullptr);
    return name ? name : "?";
}

bool IsPhysicalLayer(int value) {
    // Values 1 to 6 are a gap: Layer_1 is stored as 7, so 6 is no layer while 7 and 19 are.
    return value == 0 || (value >= 7 && value <= 19);
}

}  // namespace cv
