// The Image and Text graphics are built with the renderer. Until then the UI tests link against these
// stand-ins, which keep the values and draw nothing; they are weak, so the real ones win once they exist.
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace cv {

[[gnu::weak]] void Image::SetSprite(const std::string& name) {
    throw std::runtime_error("no sprites in the UI tests: " + name);
}
[[gnu::weak]] void Image::SetNativeSize() {
    if (sprite) GetNode().size = sprite->size;
}
[[gnu::weak]] void Image::Draw(DrawList& list, const DrawState& state) const {}
[[gnu::weak]] bool Image::HitTest(Vec2 local) const {
    return Graphic::HitTest(local);
}

[[gnu::weak]] void Text::Set(std::string value) {
    value_ = std::move(value);
}
[[gnu::weak]] std::string Text::Plain() const {
    std::string out;
    bool inTag = false;
    for (char c : value_) {
        if (c == '<') inTag = true;
        if (!inTag) out.push_back(c);
        if (c == '>') inTag = false;
    }
    return out;
}
[[gnu::weak]] void Text::Draw(DrawList& list, const DrawState& state) const {}

}  // namespace cv
