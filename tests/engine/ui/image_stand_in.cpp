// The Image graphic is built with the renderer. Until it exists the UI tests link against this
// stand-in, which keeps the values and draws nothing; the build leaves it out once image.cpp is there.
#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace cv {

void Image::SetSprite(const std::string& name) {
    throw std::runtime_error("no sprites in the UI tests: " + name);
}
void Image::SetNativeSize() {
    if (sprite) GetNode().size = sprite->size;
}
void Image::Draw(DrawList& list, const DrawState& state) const {}
bool Image::HitTest(Vec2 local) const {
    return Graphic::HitTest(local);
}

}  // namespace cv
