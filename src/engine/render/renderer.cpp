/*
 * Draws lists of triangles through SDL's renderer and turns the store's pages into GPU textures
 * when they are first drawn. A frame runs from BeginFrame through Submit for its lists to Present.
 * Submit maps the vertices to window pixels and asks Prepare for each command's texture; a null
 * texture means the page is missing or not whole yet, and the command is skipped. Prepare gets
 * pixels from the prefetcher, from the store or from an upload left part done in uploads_. gpu_ is
 * indexed by page id and remembers which version of the page each texture holds.
 */
#include "engine/render/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/render/window.h"

namespace cv {

namespace {

// Red is the top byte and alpha the lowest: 0x11223344 gives r 0x11 and a 0x44.
SDL_Color ToSdl(uint32_t rgba) {
    return {static_cast<Uint8>(rgba >> 24), static_cast<Uint8>(rgba >> 16), static_cast<Uint8>(rgba >> 8),
            static_cast<Uint8>(rgba)};
}

SDL_Color ToSdl(Color color) {
    return ToSdl(color.ToRgba8());
}

}  // namespace

Renderer::Renderer(Window& window, TextureStore& textures) : window_(window), textures_(textures) {
    // Looked up for an offscreen window only; it may come back null, which Present checks.
    if (window_.Offscreen()) finish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    // Atlases are premultiplied, so every mode takes the source as it stands.
    blendModes_[static_cast<int>(BlendMode::Normal)] =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // Adds the colour and keeps the target's alpha.
    blendModes_[static_cast<int>(BlendMode::Additive)] =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    // The result is source * target + target * (1 - source alpha). An opaque 0.5 over 0.8 gives
    // 0.4, and a fully transparent source leaves the target as it was.
    blendModes_[static_cast<int>(BlendMode::Multiply)] = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
        SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

Renderer::~Renderer() {
    // SDL destroys a renderer's textures along with it, so the window must outlive this object.
    for (GpuTexture& gpu : gpu_)
        if (gpu.texture) SDL_DestroyTexture(gpu.texture);
}

SDL_Texture* Renderer::Prepare(TextureId id) {
    if (!textures_.Valid(id)) return nullptr;  // a page that failed to load draws nothing, not white
    // The vector grows before the reference below is taken, and nothing later in this call resizes
    // it.
    if (gpu_.size() <= id.value) gpu_.resize(textures_.Count());
    GpuTexture& gpu = gpu_[id.value];
    const TextureStore::Entry& entry = textures_.Get(id);
    // A newer version in the store falls through to a fresh upload, into the same texture if the
    // size still fits.
    if (gpu.texture && gpu.version == entry.version) {
        textures_.MarkUsed(id);
        return gpu.texture;
    }
    if (decodeBehind && !entry.loaded && !uploads_.contains(id.value)) {
        std::optional<PixelImage> decoded;
        // A page decoded at another reduction than the store's is asked for again at this one; with no
        // decoder thread to ask, it decodes here.
        for (int ask = 0; ask < 2 && !decoded; ++ask) {
            // While the decode is on its way, the commands that use the page are skipped. False
            // can mean decoded or not decodable there; Take tells them apart by giving pixels or
            // nothing.
            if (pages_.Pending(id)) return nullptr;
            try {
                decoded = pages_.Take(id);
            } catch (const std::exception& e) {
                return Unreadable(id, e);
            }
        }
        // Kept across frames: while the entry is there, later calls skip the decoding above and go
        // on with the upload.
        if (decoded) uploads_.emplace(id.value, Upload{std::move(*decoded)});
    }
    textures_.MarkUsed(id);

    auto upload = uploads_.find(id.value);
    const PixelImage* pixels = nullptr;
    // Declared outside the try block because `pixels` may point into it until the upload is done.
    std::optional<PixelImage> prefetched;
    if (upload == uploads_.end()) {
        try {
            if (!entry.loaded) prefetched = pages_.Take(id);
            pixels = prefetched ? &*prefetched : &textures_.Load(id);
        } catch (const std::exception& e) {
            return Unreadable(id, e);
        }
    } else {
        pixels = &upload->second.pixels;
    }
    if (pixels->Empty()) return nullptr;
    int w = 0, h = 0;
    if (gpu.texture) SDL_QueryTexture(gpu.texture, nullptr, nullptr, &w, &h);
    // Without a texture w and h stay 0. A part-done upload keeps its size from frame to frame, so
    // its texture survives with the strips already sent.
    if (!gpu.texture || w != pixels->width || h != pixels->height) {
        if (gpu.texture) SDL_DestroyTexture(gpu.texture);
        gpu.texture = SDL_CreateTexture(window_.Renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                        pixels->width, pixels->height);
        if (!gpu.texture) {
            SDL_LogError(SDL_LOG_CATEGORY_RENDER, "cannot make a %dx%d texture: %s", pixels->width, pixels->height,
                         SDL_GetError());
            // Drops the waiting pixels rather than holding them for a texture that could not be
            // made.
            if (upload != uploads_.end()) {
                upload->second.pixels.Free();
                uploads_.erase(upload);
            }
            return nullptr;
        }
    }
    if (upload != uploads_.end()) {
        // A page decoded behind goes up a strip a frame while in play, so no frame holds the whole copy;
        // for a picture, the rest at once.
        Upload& part = upload->second;
        // One strip a frame, whichever of the frame's commands meets the page first; the others wait too,
        // so the page's sprites show together once it is whole.
        if (decodeBehind && part.frame == textures_.Frame()) return nullptr;
        part.frame = textures_.Frame();
        // With uploadRows at 512, a page 1200 rows high goes up as 512, 512 and 176 rows. The
        // minimum of 1 keeps the upload moving if uploadRows is 0 or less.
        int rows =
            decodeBehind ? std::min(std::max(uploadRows, 1), pixels->height - part.rows) : pixels->height - part.rows;
        SDL_Rect strip{0, part.rows, pixels->width, rows};
        SDL_UpdateTexture(gpu.texture, &strip, pixels->At(0, part.rows), pixels->width * 4);
        part.rows += rows;
        // gpu.version is not set yet, so the next frame's call does not take the half-filled
        // texture for a finished one and comes back here for the next strip.
        if (part.rows < pixels->height) return nullptr;
        part.pixels.Free();
        uploads_.erase(upload);
    } else {
        SDL_UpdateTexture(gpu.texture, nullptr, pixels->rgba.data(), pixels->width * 4);
        if (prefetched) prefetched->Free();
    }
    // Set once all rows are in. `pixels` may point into the store, so the store's copy can go only
    // after the upload.
    gpu.version = entry.version;
    textures_.DropPixels(id);
    return gpu.texture;
}

SDL_Texture* Renderer::Unreadable(TextureId id, const std::exception& e) {
    // A page that cannot be read draws as nothing rather than stopping the game; say it once.
    SDL_LogError(SDL_LOG_CATEGORY_RENDER, "%s", e.what());
    // With the page removed, the Valid test at the top of Prepare turns later draws away, which is
    // what keeps the message to one.
    textures_.Remove(id);
    return nullptr;
}

void Renderer::BeginFrame() {
    drawCalls_ = 0;
    // Comes first, because DropStale measures age against the store's frame count.
    textures_.NextFrame();
    // A page decoded ahead that nothing drew for ten seconds was not wanted after all.
    pages_.DropStale(600);
    // A released page may be in any stage, so its decode, its part-done upload and its texture all
    // go. Resetting the gpu_ slot also clears the version, so nothing of the old page is matched
    // later.
    for (TextureId id : textures_.Released()) {
        pages_.Forget(id);
        if (auto upload = uploads_.find(id.value); upload != uploads_.end()) {
            upload->second.pixels.Free();
            uploads_.erase(upload);
        }
        // gpu_ grows only when a page is prepared, so a page never drawn may lie beyond its end.
        if (id.value < gpu_.size() && gpu_[id.value].texture) {
            SDL_DestroyTexture(gpu_[id.value].texture);
            gpu_[id.value] = {};
        }
    }
    textures_.Released().clear();
    SDL_Renderer* sdl = window_.Renderer();
    // Filling a rectangle obeys the clip, so one left set would cut the canvas fill below.
    SDL_RenderSetClipRect(sdl, nullptr);
    const CanvasMapping& mapping = window_.Mapping();
    // With side bars the whole window is cleared to the bar colour and the canvas is then filled
    // over it; without them a single clear does.
    SDL_Color bar = ToSdl(mapping.SideBars() ? barColor : clearColor);
    SDL_SetRenderDrawColor(sdl, bar.r, bar.g, bar.b, 255);
    SDL_RenderClear(sdl);
    if (mapping.SideBars()) {
        Rect canvas = mapping.PixelRect();
        SDL_Color clear = ToSdl(clearColor);
        SDL_SetRenderDrawColor(sdl, clear.r, clear.g, clear.b, 255);
        SDL_Rect rect{static_cast<int>(canvas.x), static_cast<int>(canvas.y), static_cast<int>(std::ceil(canvas.w)),
                      static_cast<int>(std::ceil(canvas.h))};
        SDL_RenderFillRect(sdl, &rect);
    }
}

void Renderer::Submit(const DrawList& list) {
    SDL_Renderer* sdl = window_.Renderer();
    const CanvasMapping& mapping = window_.Mapping();
    const auto& vertices = list.Vertices();
    if (vertices.empty()) return;
    // The commands share one vertex array, so it is converted once for the whole list. scratch_
    // keeps its memory between calls.
    scratch_.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        SDL_Vertex& out = scratch_[i];
        // At scale 0.5 and offset 100, a canvas x of 400 lands on pixel 300.
        out.position = {v.x * mapping.scale + mapping.offset.x, v.y * mapping.scale + mapping.offset.y};
        out.color = ToSdl(v.rgba);
        out.tex_coord = {v.u, v.v};
    }
    Rect canvas = mapping.PixelRect();
    // Rounds outwards so that partly covered pixels stay inside the clip: x 10.4 and width 5.2
    // span 10.4 to 15.6, which gives x 10 and width 6. A negative size becomes 0.
    auto pixelRect = [](Rect r) {
        int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
        int x1 = static_cast<int>(std::ceil(r.x + r.w)), y1 = static_cast<int>(std::ceil(r.y + r.h));
        return SDL_Rect{x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
    };
    SDL_Rect canvasClip = pixelRect(canvas);
    const int* indices = reinterpret_cast<const int*>(list.Indices().data());
    for (const DrawList::Command& command : list.Commands()) {
        if (command.indexCount == 0) continue;
        // Runs before the clip test, so a page is uploaded and marked used even when its command
        // turns out to be clipped away.
        SDL_Texture* texture = Prepare(command.texture);
        if (!texture) continue;
        SDL_Rect clip = canvasClip;
        if (command.clip.active) {
            Rect r = command.clip.rect;
            SDL_Rect own = pixelRect({r.x * mapping.scale + mapping.offset.x, r.y * mapping.scale + mapping.offset.y,
                                      r.w * mapping.scale, r.h * mapping.scale});
            if (!SDL_IntersectRect(&own, &canvasClip, &clip)) continue;  // clipped away entirely
        }
        // Set for each command, since the one before has left its own clip behind.
        SDL_RenderSetClipRect(sdl, &clip);
        // The mode belongs to the texture, and commands with different modes may share a page.
        SDL_SetTextureBlendMode(texture, static_cast<SDL_BlendMode>(blendModes_[static_cast<int>(command.blend)]));
        const SDL_Vertex* base = scratch_.data();
        // Position, colour and texture coordinates are interleaved, hence the stride of one
        // SDL_Vertex for each. Indices count from the start of the list's vertices, not the
        // command's, so the base stays the same and only the index pointer moves. The last
        // argument is the size of an index in bytes.
        SDL_RenderGeometryRaw(sdl, texture, &base->position.x, sizeof(SDL_Vertex), &base->color, sizeof(SDL_Vertex),
                              &base->tex_coord.x, sizeof(SDL_Vertex), static_cast<int>(scratch_.size()),
                              indices + command.firstIndex, static_cast<int>(command.indexCount), 4);
        ++drawCalls_;
    }
    SDL_RenderSetClipRect(sdl, nullptr);
}

void Renderer::Present() {
    SDL_RenderPresent(window_.Renderer());
    // With no display nothing ever waits for the frames, and the driver's queue of commands would grow
    // without end: finish each one.
    if (window_.Offscreen() && finish_) finish_();
}

// Call it after the last Submit and before Present, since SDL does not promise to keep the back
// buffer's contents once it is presented.
PixelImage Renderer::ReadPixels() const {
    const CanvasMapping& mapping = window_.Mapping();
    PixelImage image(static_cast<int>(mapping.pixelSize.x), static_cast<int>(mapping.pixelSize.y));
    // The null rectangle reads the whole target, so the mapping's pixelSize has to match the size
    // SDL renders at for the buffer to fit.
    if (SDL_RenderReadPixels(window_.Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4) !=
        0) {
        throw std::runtime_error(fmt::format("cannot read the frame: {}", SDL_GetError()));
    }
    return image;
}

}  // namespace cv
