#include "shop/profile/profile_looks.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace cv {

void ShowPicture(Image& image, const SpriteFrame* sprite) {
    image.sprite = sprite;
    image.SetEnabled(sprite != nullptr);
}

std::string PlainName(std::string_view name) {
    std::string plain;
    plain.reserve(name.size());
    for (char c : name)
        if (c != '<' && c != '>') plain.push_back(c);
    return plain;
}

}  // namespace cv
