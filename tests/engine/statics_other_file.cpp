// A second file with a local type of the same name as one in scene_test.cpp, for the test that each
// keeps a slot of its own in World::Statics.
#include "engine/scene/world.h"

namespace cv {

namespace {
struct Published {
    int value = 7;
};
}  // namespace

namespace test {
int& OtherFilesPublished(World& world) {
    return world.Statics<Published>().value;
}
}  // namespace test

}  // namespace cv
