#pragma once

namespace cv {

class Image;

// A player's picture on an event's page or banner: the avatar from the profile's catalogue in its frame.
// An avatar the catalogue lacks keeps the layout's picture; a frame it lacks is hidden.
void ShowPlayerPicture(Image& ava, Image& frame, int avaIndex, int frameIndex);

}  // namespace cv
