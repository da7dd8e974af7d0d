#pragma once
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "home/home_state.h"

namespace cv {

class Image;

// The glowing ring around the node of the level about to be played, coloured by its difficulty.
class FocusEffect : public Component {
public:
    Color normal = Color::White();
    Color hard = Color::White();
    Color superhard = Color::White();
    Image* efx = nullptr;

    // Takes the colour of the difficulty (another value keeps the colour) and shows the ring.
    void Focus(DifficultyType levelState);
    void Defocus();
};

}  // namespace cv
