#pragma once
#include "engine/scene/component.h"

namespace cv {

class Image;

// A winner's picture on the reward page: an avatar in its frame. Layout ids "ava" and "frame".
class AvataPlayerUI : public Component {
public:
    Image* ava = nullptr;
    Image* frame = nullptr;

    void OnCreated() override { Bind(); }
    void Bind();
    void SetPlayerVisual();
    void SetRandomVisual();
    void SetActive(bool active);
};

}  // namespace cv
