/*
 * Keeps the table behind texture ids. An id is an index into a vector that only grows, so other
 * ids hold after a Remove, and slot 0 is the white pixel made by the constructor. File pages and
 * grey copies start unloaded, get pixels in Load, and lose them in DropPixels or Release. Release
 * and Remove also bump the version and queue the id for the GPU side.
 */
#include "engine/render/texture_store.h"

namespace cv {

TextureStore::TextureStore() {
    PixelImage white(1, 1);
    white.rgba = {255, 255, 255, 255};
    Add(std::move(white));
}

TextureId TextureStore::Add(PixelImage image) {
    Entry entry;
    entry.width = image.width;
    entry.height = image.height;
    entry.pixels = std::move(image);
    entry.loaded = true;
    entries_.push_back(std::move(entry));
    return {static_cast<uint32_t>(entries_.size() - 1)};
}

TextureId TextureStore::AddFile(std::string path) {
    Entry entry;
    entry.path = std::move(path);
    entry.keepPixels = false;
    entries_.push_back(std::move(entry));
    return {static_cast<uint32_t>(entries_.size() - 1)};
}

TextureId TextureStore::GreyOf(TextureId id) {
    if (id.value == 0 || id.value >= entries_.size()) return id;  // white stays white
    if (entries_[id.value].grey) return id;
    if (entries_[id.value].greyCopy.value != 0) return entries_[id.value].greyCopy;
    Entry entry;
    entry.grey = true;
    entry.greySource = id;
    entry.keepPixels = false;
    entries_.push_back(std::move(entry));
    TextureId copy{static_cast<uint32_t>(entries_.size() - 1)};
    // Indexed afresh because push_back may have moved the entries, which would leave an earlier
    // reference dangling.
    entries_[id.value].greyCopy = copy;
    return copy;
}

const PixelImage& TextureStore::Load(TextureId id) {
    Entry& entry = entries_[id.value];
    if (entry.loaded) return entry.pixels;
    if (entry.grey) {
        // The source may itself be unloaded; its pixels are read once and greyed.
        bool sourceWasLoaded = entries_[entry.greySource.value].loaded;
        PixelImage grey = Load(entry.greySource).Desaturated();
        // Puts a source loaded only for this copy back to unloaded.
        if (!sourceWasLoaded && !entries_[entry.greySource.value].keepPixels) DropPixels(entry.greySource);
        Entry& again = entries_[id.value];  // Load may not grow the vector, but stay safe
        again.pixels = std::move(grey);
    } else {
        entry.pixels = LoadPng(entry.path);
        // Only file pages are halved here; a grey copy takes its size from its source.
        if (reduction_ > 1) entry.pixels = entry.pixels.Halved();
    }
    Entry& done = entries_[id.value];
    done.width = done.pixels.width;
    done.height = done.pixels.height;
    // Set last, so when LoadPng throws the entry stays unloaded and a later Load tries again.
    done.loaded = true;
    return done.pixels;
}

void TextureStore::SetReduction(int reduction) {
    // Values clamp to 1 or 2: 4 becomes 2, and 0 becomes 1.
    reduction = reduction > 1 ? 2 : 1;
    if (reduction == reduction_) return;
    reduction_ = reduction;
    // Grey copies are made from their page, so they go with it.
    for (uint32_t i = 1; i < entries_.size(); ++i) {
        const Entry& entry = entries_[i];
        if ((entry.path.empty() && !entry.grey) || entry.removed) continue;
        // `resident` catches pages whose CPU pixels were dropped after upload.
        if (entry.loaded || entry.resident) Release({i});
    }
}

void TextureStore::DropPixels(TextureId id) {
    Entry& entry = entries_[id.value];
    // The version stays as it is, since the image has not changed and a GPU copy still matches.
    if (entry.keepPixels || !entry.loaded) return;
    entry.pixels.Free();
    entry.loaded = false;
}

void TextureStore::Release(TextureId id) {
    Entry& entry = entries_[id.value];
    if (entry.path.empty() && !entry.grey) return;  // made in memory: nothing to load it back from
    entry.pixels.Free();
    entry.loaded = false;
    entry.resident = false;
    entry.version++;
    released_.push_back(id);
}

void TextureStore::Remove(TextureId id) {
    // White stays, as the fixed id 0 depends on it.
    if (id.value == 0) return;
    Entry& entry = entries_[id.value];
    entry.pixels.Free();
    entry.loaded = false;
    entry.removed = true;
    entry.version++;
    released_.push_back(id);
}

size_t TextureStore::LoadedCount() const {
    size_t count = 0;
    for (const Entry& entry : entries_) count += entry.loaded ? 1 : 0;
    return count;
}

}  // namespace cv
