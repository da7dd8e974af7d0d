#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/pixel_image.h"

namespace cv {

// Every texture the game draws with, by id, kept on the CPU side. Pages that come from a file load
// only when something draws them and can be released and loaded again; the renderer uploads whatever
// changed since it last looked. Knows nothing of the GPU, so the game builds frames without a window.
class TextureStore {
public:
    struct Entry {
        std::string path;      // a file to load from; empty for images made in memory
        TextureId greySource;  // for a grey copy: the texture it greys
        bool grey = false;
        PixelImage pixels;  // empty while not loaded
        bool loaded = false;
        bool keepPixels = true;  // false: the renderer may drop the CPU copy after uploading
        uint32_t version = 1;    // bumped on every change the renderer must see
        uint64_t lastUsedFrame = 0;
        bool resident = false;  // drawn since it was last released
        int width = 0, height = 0;
        TextureId greyCopy;  // 0 until a grey draw asked for one
        bool removed = false;
    };

    TextureStore();

    // An image made in memory (glyph pages). It stays loaded.
    TextureId Add(PixelImage image);
    // A page loaded from a file the first time something draws it.
    TextureId AddFile(std::string path);
    // The pixels changed (a glyph was added): the renderer uploads them again.
    void Touch(TextureId id) { entries_[id.value].version++; }
    PixelImage& PixelsForWriting(TextureId id) { return entries_[id.value].pixels; }

    // A grey copy drawn with the same UVs, made the first time it is asked for.
    TextureId GreyOf(TextureId id);

    // The pixels, loading a file or making the grey copy when needed. Throws when a file is unreadable.
    const PixelImage& Load(TextureId id);
    // The CPU copy is no longer needed (the GPU has it); loads again on demand.
    void DropPixels(TextureId id);
    // Frees CPU and GPU memory of a reloadable texture; drawing it again brings it back.
    void Release(TextureId id);
    void Remove(TextureId id);

    // Pages from files load at 1/reduction of their size each way (1 or 2), for a screen that shows them
    // that much smaller: a 4096 page drawn at half size holds a quarter of the memory. A change releases
    // the pages loaded, and each loads again at the new size when next drawn. Their UVs are fractions of
    // the page, so sprites need not know.
    void SetReduction(int reduction);
    int Reduction() const { return reduction_; }

    // Frames, as counted by whoever draws.
    void NextFrame() { ++frame_; }
    uint64_t Frame() const { return frame_; }
    void MarkUsed(TextureId id) {
        entries_[id.value].lastUsedFrame = frame_;
        entries_[id.value].resident = true;
    }

    bool Valid(TextureId id) const { return id.value < entries_.size() && !entries_[id.value].removed; }
    const Entry& Get(TextureId id) const { return entries_[id.value]; }
    size_t Count() const { return entries_.size(); }
    size_t LoadedCount() const;
    // Ids whose GPU copy should go, since the last call.
    std::vector<TextureId>& Released() { return released_; }

private:
    std::vector<Entry> entries_;
    std::vector<TextureId> released_;
    uint64_t frame_ = 1;
    int reduction_ = 1;
};

}  // namespace cv
