#pragma once
#include "engine/scene/math.h"
#include "engine/scene/ref.h"
#include "gameplay/board/board_enums.h"

namespace cv {

class Screw;

// One screw in an undo snapshot.
struct ScrewRealtimeData {
    Ref<Screw> reference;
    ScrewType screwType = ScrewType::None;
    Vec2 position;  // local
};

}  // namespace cv
