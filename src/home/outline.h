#pragma once
#include "home/home_state.h"

namespace cv {

class TextOutlineHandler;

// Gives a label the outline colour of the colour table. Kept apart so that files which know the
// board's enumerations need not see the widgets' (both name a colour enumeration the same).
void SetOutline(TextOutlineHandler* outline, OutlineColor color);

}  // namespace cv
