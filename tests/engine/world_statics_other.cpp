// The other file of the statics test: an unnamed-namespace type of the same name as the test's own.
#include "engine/scene/world.h"

namespace cv {
namespace {
struct Shared {
    int value = 0;
};
}  // namespace

int& OtherFilesShared(World& world) {
    return world.Statics<Shared>().value;
}

}  // namespace cv
