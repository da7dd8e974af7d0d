#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/render/pixel_image.h"
#include "engine/render/texture_store.h"

namespace cv {

// Decodes atlas pages on a worker thread ahead of their first draw: while the screen fades to black, the
// next scene's pages decode, so that its first frame uploads them rather than reading a 4096 x 4096 PNG
// behind the black. One page at a time, in the order asked, so at most one page's full-size pixels are in
// memory at once. The renderer takes a page's pixels when it first draws it.
class PagePrefetcher {
public:
    explicit PagePrefetcher(TextureStore& textures) : textures_(textures) {}
    ~PagePrefetcher();
    PagePrefetcher(const PagePrefetcher&) = delete;
    PagePrefetcher& operator=(const PagePrefetcher&) = delete;

    // Off, nothing is decoded ahead and every page decodes when first drawn: the scene-change bench
    // measures a change both ways.
    bool enabled = true;

    // The atlas manifest's "groups": a name ("home") for the pages that a scene draws. A manifest without
    // them has none; a damaged one throws, naming the file.
    void ReadGroups(const std::string& manifest);
    // Starts decoding the pages of a group; an unknown group has none.
    void Prefetch(std::string_view group);
    // Starts decoding one page from a file, or a grey copy from its page's, unless it is loaded, drawn or
    // on its way already.
    void Prefetch(TextureId id);

    // The decoded pixels of a page, at the store's reduction, waiting for a decode that has begun.
    // Nothing when the page was not asked for, its decode has not begun (decoding it on the spot is as
    // quick), or it was decoded at another reduction. Throws the decode's failure.
    std::optional<PixelImage> Take(TextureId id);
    // A page released or removed before anything drew it: a decode under way ends unseen.
    void Forget(TextureId id);
    // Decoded and not yet taken.
    bool Ready(TextureId id) const;
    // Asks for a page, as Prefetch does, and tells whether its decode is still on the way. False when it
    // is decoded, or cannot be decoded here (drawn already, made in memory, or no decoder thread): the
    // caller then takes it or decodes it on the spot.
    bool Pending(TextureId id);
    // Pages that nothing took within `frames` frames of the store's count since asking go, decoded or not.
    size_t DropStale(uint64_t frames);

private:
    struct Job {
        uint32_t id = 0;
        std::string path;
        int reduction = 1;
        bool grey = false;  // a grey copy of the page at `path`
        uint64_t askedFrame = 0;
        bool started = false;
        bool done = false;
        std::string error;
        PixelImage pixels;
    };

    void Run();

    TextureStore& textures_;
    std::map<std::string, std::vector<TextureId>, std::less<>> groups_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::shared_ptr<Job>> queue_;         // not begun, in the order asked
    std::map<uint32_t, std::shared_ptr<Job>> jobs_;  // every page asked for and not yet taken
    bool stopping_ = false;
    std::thread thread_;  // started with the first page asked for
};

}  // namespace cv
