#pragma once

namespace cv {

// The colours of pieces and labels. 7 to 19 are the same numbers as the plate layers, so that a colour
// and a layer index the material list alike; the label colour table keeps 0 to 4 for its outlines.
enum class ObjectColor : int {
    None = 0,
    Orange1 = 7,
    Green1 = 8,
    Brown1 = 9,
    Red1 = 10,
    Turquoise1 = 11,
    Pink1 = 12,
    Blue1 = 13,
    Yellow1 = 14,
    Red2 = 15,
    Violet1 = 16,
    Brown2 = 17,
    Orange2 = 18,
    Orange3 = 19,
};

}  // namespace cv
