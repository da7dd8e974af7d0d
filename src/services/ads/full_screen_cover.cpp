/*
 * Counts the open covers of the current World. Two overlapping covers take the count through 1, 2,
 * 1, 0: the first step pauses and the last one resumes.
 */
#include "services/ads/full_screen_cover.h"

#include "engine/scene/world.h"

namespace cv {
namespace {
struct CoverStatics {
    int open = 0;
};
}  // namespace

void FullScreenCover::Open() {
    World& world = World::Current();
    if (world.Statics<CoverStatics>().open++ == 0) world.Pause(true);
}

void FullScreenCover::Close() {
    World& world = World::Current();
    int& open = world.Statics<CoverStatics>().open;
    if (open == 0) return;
    if (--open == 0) world.Pause(false);
}

int FullScreenCover::Count() {
    return World::Current().Statics<CoverStatics>().open;
}

}  // namespace cv
