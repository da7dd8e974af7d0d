#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/canvas_mapping.h"
#include "engine/render/input_event.h"

struct SDL_Window;
struct SDL_Renderer;

namespace cv {

// There is no display to open a window on (or no OpenGL for it).
class NoDisplay : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The game's window and its SDL renderer. Portrait, resizable, drawn at the drawable (pixel) size so it
// stays sharp on a high-density screen. With `offscreen` set (or SDL_VIDEODRIVER=offscreen) it has a
// fixed pixel size and no display at all: the driver and the tests draw through real OpenGL that way.
class Window {
public:
    struct Options {
        std::string title = "Cindervale";
        // Pixel size; 0 picks about 88% of the usable display height at 9:16.
        int width = 0;
        int height = 0;
        bool offscreen = false;
        bool vsync = true;
    };

    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // True when drawing goes to no display (the offscreen driver).
    bool Offscreen() const { return offscreen_; }

    // Appends what happened since the last call. While minimised it sleeps until something happens
    // instead of spinning, unless `block` is false.
    void Poll(std::vector<InputEvent>& out, bool block = true);
    bool Minimised() const { return minimised_; }

    const CanvasMapping& Mapping() const { return mapping_; }
    Vec2 CanvasSize() const { return mapping_.canvasSize; }
    // Window coordinates (points, as the mouse reports them) to canvas units.
    Vec2 PointsToCanvas(Vec2 points) const;
    // Re-reads the drawable size; Poll does this on every resize.
    void UpdateMapping();

    // The picture the desktop shows for the window (a PNG); false, with nothing changed, if it can't be read.
    bool SetIcon(const std::string& png);

    SDL_Window* Handle() const { return window_; }
    SDL_Renderer* Renderer() const { return renderer_; }

    // The size a first start picks for a display of the given usable height: 88% of it at 9:16.
    static Vec2 FirstStartSize(int usableHeight);

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    CanvasMapping mapping_;
    Vec2 pointsToPixels{1, 1};
    bool offscreen_ = false;
    bool minimised_ = false;
};

}  // namespace cv
