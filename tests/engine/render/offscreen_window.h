#pragma once
#include <memory>
#include <string>

#include "engine/render/window.h"

namespace cv::test {

// A window of real OpenGL with no display, or null with the reason when the machine cannot make one
// (the test then skips).
inline std::unique_ptr<Window> OffscreenWindow(int width, int height, std::string& noDisplay) {
    try {
        Window::Options options;
        options.offscreen = true;
        options.width = width;
        options.height = height;
        return std::make_unique<Window>(options);
    } catch (const NoDisplay& e) {
        noDisplay = e.what();
        return nullptr;
    }
}

}  // namespace cv::test
