#pragma once
#include <string>
#include <string_view>

namespace cv {

class Image;
struct SpriteFrame;

// Shows a picture of the catalogue; none hides the image rather than drawing a blank rectangle.
void ShowPicture(Image& image, const SpriteFrame* sprite);

}  // namespace cv
