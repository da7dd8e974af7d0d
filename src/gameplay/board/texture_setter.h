#pragma once
#include "engine/scene/component.h"
#include "gameplay/board/board_sprite.h"
#include "gameplay/board/texture_data.h"

namespace cv {

// Colours a plate's grey sprite with its material.
class TextureSetter : public Component {
public:
    BoardSprite* spriteRenderer = nullptr;

    void ChangeTexture(const TextureColor::PlateMaterial& material) {
        if (spriteRenderer) spriteRenderer->color = material.tint;
    }
};

}  // namespace cv
