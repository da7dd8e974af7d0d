#pragma once
#include "engine/anim/particle_emitter.h"

namespace cv {

// Starting points that look right as they stand; callers change what their moment needs.
namespace particle_presets {

// Paper bits thrown up over the screen that tumble and flutter down: a win. Give it a few confetti
// sprites and put the node at the top centre; `area` spreads it across the width.
ParticleSettings Confetti();
// Short bright streaks flying out and falling: a screw landing in its hole. Additive.
ParticleSettings Sparks();
// A soft cloud that swells and fades: something appearing or vanishing.
ParticleSettings Puff();

}  // namespace particle_presets
}  // namespace cv
