#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "gameplay/board/board_enums.h"

namespace cv {

class Shape;

// The container of one plate layer in the level maker's scene ("Layer 1" to "Layer 13" under the board).
class ShapeHolder : public Component {
public:
    std::vector<Ref<Shape>> shapeHolder;  // the plates of this layer

    // Lists the plates found under the holder again.
    void UpdateShape();
    // Gives every listed plate that colour (which puts its material on again).
    void SetColor(ObjectColor objectColor);
};

}  // namespace cv
