#pragma once
#include <string>

#include "engine/assets/sprite.h"
#include "engine/render/graphic.h"

namespace cv {

// A sprite in board space (units, y up), centred on its node's origin at kBoardPixelsPerUnit, so a
// sprite drawn for the 1080-wide design shows at its own size on the board.
class BoardSprite : public Graphic {
public:
    // Finds the sprite in the running game's atlases; without one (a test, a missing name) the name is
    // kept and nothing is drawn.
    void SetSprite(const std::string& name);
    void ClearSprite();
    const std::string& SpriteName() const { return spriteName_; }
    const SpriteFrame* Frame() const { return frame_; }
    // The sprite's size in board units; zero with no sprite.
    Vec2 SpriteSize() const;

    void Draw(DrawList& list, const DrawState& state) const override;
    bool HitTest(Vec2 local) const override;

protected:
    // The sprite's rectangle in node space.
    Rect Bounds() const;

private:
    std::string spriteName_;
    const SpriteFrame* frame_ = nullptr;
};

}  // namespace cv
