#pragma once
#include "engine/scene/component.h"

namespace cv {

// Marks a canvas root whose graphics take presses. Only graphics under an enabled raycaster are hit;
// switching it off (SetEnabled(false)) lets presses fall through to the canvases below, as windows do
// with the scene's canvas while they are being made.
class Raycaster : public Component {};

}  // namespace cv
