#include <gtest/gtest.h>

#include "engine/scene/world.h"

namespace cv {

int& OtherFilesShared(World& world);

namespace {
struct Shared {
    int value = 0;
};

// Files keep per-run state in small unnamed-namespace structs, and two of them often pick one name
// (the black fade and the transition panel did): each must still get its own.
TEST(WorldStatics, SameNamedTypesOfTwoFilesKeepApart) {
    World world;
    world.Statics<Shared>().value = 1;
    OtherFilesShared(world) = 2;
    EXPECT_EQ(world.Statics<Shared>().value, 1);
    EXPECT_EQ(OtherFilesShared(world), 2);
    OtherFilesShared(world) = 3;
    EXPECT_EQ(OtherFilesShared(world), 3);
    EXPECT_EQ(world.Statics<Shared>().value, 1);
}

}  // namespace
}  // namespace cv
