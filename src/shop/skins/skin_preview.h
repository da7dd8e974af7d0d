#pragma once
#include <array>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace cv {

class Image;

// A large picture of a skin that slides in from the side while the panel it replaces slides out. The
// first picture carries the skin, the second its tint. No screen uses it yet.
class SkinPreview : public Component {
public:
    static constexpr float kSlide = 900;
    static constexpr float kSlideSeconds = 0.5f;

    std::array<Image*, 2> meshRenderer{};
    Node* rectTransform = nullptr;

    void OnCreated() override;
    void OnDestroyed() override;

    void LoadSkin(const std::string& texture, Color color);
    // Direction +1 comes in from the right, -1 from the left; the other panel leaves the opposite way
    // and is put away once it is out. The page is busy meanwhile.
    void Movement(int direction, SkinPreview& other);
};

}  // namespace cv
