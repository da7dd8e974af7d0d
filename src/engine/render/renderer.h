#pragma once
#include <cstdint>
#include <exception>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/page_prefetcher.h"
#include "engine/render/pixel_image.h"
#include "engine/render/texture_store.h"

struct SDL_Texture;
struct SDL_Vertex;

namespace cv {

class Window;

// Draws draw lists through the window's SDL renderer: canvas units to pixels, one batched geometry
// call for each command, premultiplied blending, clipping, and bars beside a canvas that is narrower
// than the window. It holds the window's textures, so it goes before the window does.
class Renderer {
public:
    Renderer(Window& window, TextureStore& textures);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Dark wood beside the canvas on wide windows.
    Color barColor = {0.17f, 0.10f, 0.06f, 1};
    Color clearColor = {0.10f, 0.06f, 0.035f, 1};

    void BeginFrame();
    void Submit(const DrawList& list);
    void Present();

    // Geometry calls of the frame so far.
    int DrawCalls() const { return drawCalls_; }

    // Pages decoded ahead of their first draw, which uploads them.
    PagePrefetcher& Pages() { return pages_; }
    // On, a page that is not decoded yet decodes on the page decoder's thread and draws as nothing until
    // it is ready, so that no frame waits for a PNG: for a screen in play, where a window's art showing a
    // few frames late is better than the whole game standing still. Off (behind the black of a scene
    // change, for a picture) it decodes where it is first drawn.
    bool decodeBehind = false;
    // Rows of such a page uploaded a frame: a 4096-pixel page goes up in four frames' strips, the page
    // drawing once it is whole.
    int uploadRows = 1024;

    // The frame as drawn so far, for screenshots and tests.
    PixelImage ReadPixels() const;
    // ReadPixels into a PNG file; throws when it cannot be written.
    void SaveScreenshot(const std::string& path) const { SavePng(path, ReadPixels()); }

private:
    // A page decoded behind, on its way up to the GPU.
    struct Upload {
        PixelImage pixels;
        int rows = 0;        // uploaded so far, from the top
        uint64_t frame = 0;  // of the store's count, when the last strip went up
    };

    SDL_Texture* Prepare(TextureId id);
    SDL_Texture* Unreadable(TextureId id, const std::exception& e);

    Window& window_;
    TextureStore& textures_;
    PagePrefetcher pages_{textures_};
    struct GpuTexture {
        SDL_Texture* texture = nullptr;
        uint32_t version = 0;
    };
    std::vector<GpuTexture> gpu_;
    std::unordered_map<uint32_t, Upload> uploads_;
    std::vector<SDL_Vertex> scratch_;
    int blendModes_[3] = {};
    int drawCalls_ = 0;
    void (*finish_)() = nullptr;  // glFinish, for windows with no display
};

}  // namespace cv
