#include "engine/physics/convex_cut_cache.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <thread>

#include "engine/scene/world.h"

namespace cv {

namespace {

// The paths' exact bits: a cut is kept for the very points it was made from.
uint64_t KeyOf(const std::vector<Path>& paths) {
    uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](uint64_t value) {
        hash ^= value;
        hash *= 1099511628211ull;
    };
    mix(paths.size());
    for (const Path& path : paths) {
        mix(path.size());
        for (Vec2 p : path)
            mix((static_cast<uint64_t>(std::bit_cast<uint32_t>(p.x)) << 32) | std::bit_cast<uint32_t>(p.y));
    }
    return hash;
}

bool SameBits(const std::vector<Path>& a, const std::vector<Path>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].size() != b[i].size()) return false;
        for (size_t k = 0; k < a[i].size(); ++k)
            if (std::bit_cast<uint32_t>(a[i][k].x) != std::bit_cast<uint32_t>(b[i][k].x) ||
                std::bit_cast<uint32_t>(a[i][k].y) != std::bit_cast<uint32_t>(b[i][k].y))
                return false;
    }
    return true;
}

struct CacheSlot {
    ConvexCutCache cache;
};

}  // namespace

ConvexCutCache& ConvexCutCache::Of(World& world) {
    return world.Statics<CacheSlot>().cache;
}

const ConvexCutCache::Kept* ConvexCutCache::Find(uint64_t key, const std::vector<Path>& paths) const {
    auto it = kept_.find(key);
    if (it == kept_.end()) return nullptr;
    for (const auto& kept : it->second)
        if (SameBits(kept->paths, paths)) return kept.get();
    return nullptr;
}

void ConvexCutCache::MakeRoom(size_t cuts) {
    if (size_ + cuts <= kMaxCuts) return;
    kept_.clear();
    size_ = 0;
}

void ConvexCutCache::Keep(uint64_t key, std::vector<Path> paths, ConvexPieces cut) {
    kept_[key].push_back(std::make_unique<Kept>(Kept{std::move(paths), std::move(cut)}));
    ++size_;
}

ConvexPieces ConvexCutCache::Cut(const std::vector<Path>& paths) {
    uint64_t key = KeyOf(paths);
    if (const Kept* kept = Find(key, paths)) return kept->cut;
    ConvexPieces cut = CutIntoConvexPieces(paths);
    MakeRoom(1);
    Keep(key, paths, cut);
    return cut;
}

void ConvexCutCache::CutAll(const std::vector<std::vector<Path>>& pathSets) {
    // The sets not kept yet, each once.
    std::vector<const std::vector<Path>*> missing;
    std::vector<uint64_t> keys;
    for (const auto& paths : pathSets) {
        uint64_t key = KeyOf(paths);
        if (Find(key, paths)) continue;
        bool listed = false;
        for (size_t i = 0; i < missing.size() && !listed; ++i) listed = keys[i] == key && SameBits(*missing[i], paths);
        if (listed) continue;
        missing.push_back(&paths);
        keys.push_back(key);
    }
    if (missing.empty()) return;
    std::vector<ConvexPieces> cuts(missing.size());
    std::vector<char> made(missing.size(), 0);
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next.fetch_add(1)) < missing.size();) {
            try {
                cuts[i] = CutIntoConvexPieces(*missing[i]);
                made[i] = 1;
            } catch (...) {  // NOLINT(bugprone-empty-catch)
                // Left for the collider to cut on the game's thread, where a failure is reported.
            }
        }
    };
    unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    size_t helpers = std::min<size_t>({missing.size() - 1, cores - 1, 7});
    {
        std::vector<std::jthread> threads;
        threads.reserve(helpers);
        try {
            for (size_t t = 0; t < helpers; ++t) threads.emplace_back(work);
        } catch (...) {  // NOLINT(bugprone-empty-catch)
            // No thread to be had: the game's thread makes the cuts alone.
        }
        work();
    }
    // Room is made for the whole batch before any of it is kept: clearing halfway would drop the cuts just
    // made, and the colliders attaching next would cut them again one by one on the game's thread.
    MakeRoom(missing.size());
    for (size_t i = 0; i < missing.size(); ++i)
        if (made[i]) Keep(keys[i], *missing[i], std::move(cuts[i]));
}

}  // namespace cv
