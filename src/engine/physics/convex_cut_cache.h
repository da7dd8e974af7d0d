#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/convex_pieces.h"

namespace cv {

class World;

// Cuts of polygon colliders kept by their paths for a world's run. Plates of one kind share the cut of
// their outline, a replayed stage finds its cuts made, and a stage being loaded has its plates' cuts
// made together on the machine's cores before they attach, so that the load fits in a frame.
class ConvexCutCache {
public:
    ConvexCutCache();
    ~ConvexCutCache();
    ConvexCutCache(const ConvexCutCache&) = delete;
    ConvexCutCache& operator=(const ConvexCutCache&) = delete;

    static ConvexCutCache& Of(World& world);

    // The cut of these paths: kept, or made now and kept.
    ConvexPieces Cut(const std::vector<Path>& paths);
    // Makes every cut of these sets of paths that is not kept yet, spread over worker threads (the cut
    // keeps no state between calls). The colliders that attach next find them here. The threads are
    // started with the first batch and kept, idle between batches, for the cache's life.
    void CutAll(const std::vector<std::vector<Path>>& pathSets);

    size_t Size() const { return size_; }
    // The cuts kept at most; past it the oldest stage's cuts go with the rest. A batch larger than this
    // is still kept whole, and the next cut clears it.
    static constexpr size_t kMaxCuts = 512;

private:
    struct Kept {
        std::vector<Path> paths;
        ConvexPieces cut;
    };
    const Kept* Find(uint64_t key, const std::vector<Path>& paths) const;
    // Clears what is kept when these many more cuts would not fit.
    void MakeRoom(size_t cuts);
    void Keep(uint64_t key, std::vector<Path> paths, ConvexPieces cut);

    class Helpers;

    std::unordered_map<uint64_t, std::vector<std::unique_ptr<Kept>>> kept_;
    size_t size_ = 0;
    std::unique_ptr<Helpers> helpers_;
};

}  // namespace cv
