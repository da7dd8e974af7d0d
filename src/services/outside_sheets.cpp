/*
 * Counts the open sheets per world and pauses only on the change between none and one.
 */
#include "services/outside_sheets.h"

#include "engine/scene/world.h"

namespace cv {

namespace {
struct SheetStatics {
    int open = 0;
};
SheetStatics& Statics() {
    return World::Current().Statics<SheetStatics>();
}
}  // namespace

void OutsideSheets::Open() {
    // Two opens and two closes take the count 0, 1, 2, 1, 0: the first step pauses, the last
    // resumes.
    if (Statics().open++ == 0) World::Current().Pause(true);
}

void OutsideSheets::Close() {
    SheetStatics& statics = Statics();
    // A close with nothing open is ignored, so the count cannot fall below zero.
    if (statics.open == 0) return;
    if (--statics.open == 0) World::Current().Pause(false);
}

int OutsideSheets::Count() {
    return Statics().open;
}

}  // namespace cv
