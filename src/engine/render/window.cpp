/*
 * Opens an SDL window with an OpenGL renderer, on a display or offscreen, and turns SDL events
 * into input events in canvas units. The constructor sets its hints, starts video, then creates
 * the window and the renderer; a failure at any of these steps ends in NoDisplay. UpdateMapping
 * derives the conversion from window points to canvas units, and Poll runs it again on a size
 * change so that later positions use the new size. The minimised flag set by Poll's events also
 * decides whether Poll may sleep.
 */
#include "engine/render/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace cv {

namespace {

// The message is SDL's last error, so a caller with its own wording sets that first.
[[noreturn]] void ThrowNoDisplay() {
    std::string error = SDL_GetError();
    if (error.empty()) error = "unknown error";
    throw NoDisplay("Cindervale needs a display: " + error);
}

bool OffscreenDriverRequested() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return driver && std::strcmp(driver, "offscreen") == 0;
}

}  // namespace

// Takes 88% of the usable height in a 9:16 portrait shape: 800 gives 396 by 704.
Vec2 Window::FirstStartSize(int usableHeight) {
    float height = std::floor(static_cast<float>(usableHeight) * 0.88f);
    return {std::round(height * 9 / 16), height};
}

Window::Window(const Options& options) {
    offscreen_ = options.offscreen || OffscreenDriverRequested();
    // Override priority makes this win over the environment variable; the plain hints below give
    // way to one.
    if (offscreen_) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");  // atlases are scaled: filter them
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Both conversions are off; otherwise one tap could arrive as a touch and as a mouse press.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches come as touches, once
    // Without a Wayland session, asking SDL to try Wayland only prints a complaint before it falls back.
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) ThrowNoDisplay();
    if (!offscreen_) {
        // With no display SDL quietly falls back to drawing nowhere; a player would see nothing at all.
        const char* driver = SDL_GetCurrentVideoDriver();
        if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
            // Set after the shutdown, just before ThrowNoDisplay reads it.
            SDL_SetError("no display was found (DISPLAY and WAYLAND_DISPLAY are unset or unreachable)");
            ThrowNoDisplay();
        }
    }

    int width = options.width, height = options.height;
    // One missing side replaces both, so a lone width or height is ignored.
    if (width <= 0 || height <= 0) {
        if (offscreen_) {
            width = 540;
            height = 960;
        } else {
            // These preset values serve when the display query fails and writes nothing.
            SDL_Rect usable{0, 0, 1280, 800};
            SDL_GetDisplayUsableBounds(0, &usable);
            Vec2 size = FirstStartSize(usable.h);
            width = static_cast<int>(size.x);
            height = static_cast<int>(size.y);
        }
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!offscreen_) flags |= SDL_WINDOW_RESIZABLE;
    window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    // A destructor does not run for an object whose constructor threw, so each failure from here
    // on must undo the earlier steps itself.
    if (!window_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        ThrowNoDisplay();
    }
    if (!offscreen_) SDL_SetWindowMinimumSize(window_, 270, 360);
    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    // Offscreen there is no display refresh to wait for, so the vsync option is ignored.
    if (options.vsync && !offscreen_) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    renderer_ = SDL_CreateRenderer(window_, -1, rendererFlags);
    if (!renderer_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        ThrowNoDisplay();
    }
    // The mapping has to exist before the first Poll converts a position.
    UpdateMapping();
}

Window::~Window() {
    // Reverse order of creation. Destroying the renderer also frees its textures, so their holders
    // must be gone by now.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool Window::SetIcon(const std::string& png) {
    SDL_Surface* icon = IMG_Load(png.c_str());
    if (!icon) return false;
    SDL_SetWindowIcon(window_, icon);
    // SDL keeps its own copy of the icon, so the surface can go.
    SDL_FreeSurface(icon);
    return true;
}

// The renderer reports pixels and the window reports points, which differ on high-density
// displays: 800 pixels across 400 points gives a factor of 2. An axis of zero points gets 1
// instead of a division by zero.
void Window::UpdateMapping() {
    int pixelW = 0, pixelH = 0, pointW = 0, pointH = 0;
    SDL_GetRendererOutputSize(renderer_, &pixelW, &pixelH);
    SDL_GetWindowSize(window_, &pointW, &pointH);
    mapping_ = CanvasMapping::For(pixelW, pixelH);
    pointsToPixels = {pointW > 0 ? static_cast<float>(pixelW) / static_cast<float>(pointW) : 1.f,
                      pointH > 0 ? static_cast<float>(pixelH) / static_cast<float>(pointH) : 1.f};
}

Vec2 Window::PointsToCanvas(Vec2 points) const {
    return mapping_.ToCanvas(points * pointsToPixels);
}

// Drains the event queue and appends to `out` without clearing it. `block` matters only while
// minimised; otherwise the call never waits.
void Window::Poll(std::vector<InputEvent>& out, bool block) {
    SDL_Event event;
    // Lets at most one fetch a call sleep; the rest poll, so a burst of events is not slowed down.
    bool waited = false;
    auto next = [&]() {
        if (minimised_ && block && !waited) {
            // Asleep while nobody can see us: nothing to draw until the window comes back. The wait wakes
            // now and then so that a quit asked for by a signal is still heard.
            waited = true;
            // A timeout returns 0, which ends the loop and hands control back to the caller with
            // no new event.
            return SDL_WaitEventTimeout(&event, 100) == 1;
        }
        return SDL_PollEvent(&event) == 1;
    };
    while (next()) {
        InputEvent input;
        switch (event.type) {
            case SDL_QUIT:
                input.type = InputEvent::Type::CloseRequested;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Here `continue` moves on to the next event, so nothing is appended. Buttons
                // other than the left one are dropped as well.
                if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) continue;
                input.type =
                    event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp;
                input.position =
                    PointsToCanvas({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which == SDL_TOUCH_MOUSEID) continue;
                input.type = InputEvent::Type::PointerMove;
                input.position =
                    PointsToCanvas({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
                break;
            case SDL_MOUSEWHEEL:
                input.type = InputEvent::Type::Wheel;
                input.wheel = {event.wheel.preciseX, event.wheel.preciseY};
                // A flipped wheel reports negated values; negating again gives the same sign
                // convention for both directions.
                if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) input.wheel = -input.wheel;
                {
                    // The pointer is read at handling time, so the position is the current one,
                    // not necessarily that of the wheel step.
                    int x = 0, y = 0;
                    SDL_GetMouseState(&x, &y);
                    input.position = PointsToCanvas({static_cast<float>(x), static_cast<float>(y)});
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION:
                // Touch positions are scaled straight by the mapping's pixel size, so
                // pointsToPixels plays no part: 0.5 across 800 pixels is pixel 400.
                input.type = event.type == SDL_FINGERDOWN ? InputEvent::Type::PointerDown
                             : event.type == SDL_FINGERUP ? InputEvent::Type::PointerUp
                                                          : InputEvent::Type::PointerMove;
                // Touches come normalised to the window.
                input.position =
                    mapping_.ToCanvas({event.tfinger.x * mapping_.pixelSize.x, event.tfinger.y * mapping_.pixelSize.y});
                // Finger 0 becomes pointer 1, and 1234567 becomes 234568. The modulo keeps a
                // 64-bit id within int range.
                input.pointer = static_cast<int>(event.tfinger.fingerId % 1000000) + 1;
                break;
            // Typed text comes separately from key events, so one key press can give both a
            // KeyDown and a Text.
            case SDL_TEXTINPUT:
                input.type = InputEvent::Type::Text;
                input.text = event.text.text;
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                input.type = event.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
                // The raw SDL key code is kept even when `key` below is just Other.
                input.keyCode = event.key.keysym.sym;
                switch (event.key.keysym.sym) {
                    case SDLK_BACKSPACE:
                        input.key = InputEvent::Key::Backspace;
                        break;
                    case SDLK_RETURN:
                    case SDLK_KP_ENTER:
                        input.key = InputEvent::Key::Enter;
                        break;
                    case SDLK_ESCAPE:
                    // The system back button acts as Escape.
                    case SDLK_AC_BACK:
                        input.key = InputEvent::Key::Escape;
                        break;
                    default:
                        input.key = InputEvent::Key::Other;
                        break;
                }
                input.repeat = event.key.repeat != 0;
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        // Minimising and hiding can both be reported for one change; the flag lets
                        // a single Minimised through.
                        if (minimised_) continue;
                        minimised_ = true;
                        input.type = InputEvent::Type::Minimised;
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_EXPOSED:
                        // Expose events also come in ordinary repaints, so they count as a restore
                        // only after a Minimised.
                        if (!minimised_) continue;
                        minimised_ = false;
                        input.type = InputEvent::Type::Restored;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        input.type = InputEvent::Type::FocusGained;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        input.type = InputEvent::Type::FocusLost;
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        // Done at once, because pointer events later in the queue are converted
                        // with the new mapping.
                        UpdateMapping();
                        input.type = InputEvent::Type::Resized;
                        break;
                    default:
                        continue;
                }
                break;
            default:
                continue;
        }
        out.push_back(std::move(input));
    }
}

}  // namespace cv
