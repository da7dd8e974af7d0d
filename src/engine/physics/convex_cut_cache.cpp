#include "engine/physics/convex_cut_cache.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <condition_variable>
#include <functional>
#include <mutex>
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

// The threads that share a batch of cuts with the game's thread. They wait between batches; each batch
// wakes as many as it can use, and the game's thread works beside them until the batch is done.
class ConvexCutCache::Helpers {
public:
    // As many of `count` threads as the system gives.
    explicit Helpers(size_t count) {
        try {
            threads_.reserve(count);
            for (size_t t = 0; t < count; ++t) threads_.emplace_back([this] { Serve(); });
        } catch (...) {  // NOLINT(bugprone-empty-catch)
            // No more threads to be had: the batches are shared among those there are.
        }
    }

    ~Helpers() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }

    Helpers(const Helpers&) = delete;
    Helpers& operator=(const Helpers&) = delete;

    size_t Count() const { return threads_.size(); }

    // Runs `work` on up to `helpers` threads and on this one; returns once every copy has returned.
    void Run(const std::function<void()>& work, size_t helpers) {
        {
            std::lock_guard lock(mutex_);
            work_ = &work;
            wanted_ = std::min(helpers, threads_.size());
            ++batch_;
        }
        wake_.notify_all();
        work();
        std::unique_lock lock(mutex_);
        // A helper that has not woken yet would find nothing left to do.
        wanted_ = 0;
        done_.wait(lock, [this] { return running_ == 0; });
        work_ = nullptr;
    }

private:
    void Serve() {
        uint64_t seen = 0;
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || (batch_ != seen && wanted_ > 0); });
            if (stopping_) return;
            seen = batch_;
            --wanted_;
            ++running_;
            const std::function<void()>* work = work_;
            lock.unlock();
            (*work)();
            lock.lock();
            if (--running_ == 0) done_.notify_one();
        }
    }

    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void()>* work_ = nullptr;
    uint64_t batch_ = 0;
    size_t wanted_ = 0;   // helpers the batch can still take
    size_t running_ = 0;  // helpers at work on it
    bool stopping_ = false;
};

ConvexCutCache::ConvexCutCache() = default;
ConvexCutCache::~ConvexCutCache() = default;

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
    std::function<void()> work = [&] {
        for (size_t i; (i = next.fetch_add(1)) < missing.size();) {
            try {
                cuts[i] = CutIntoConvexPieces(*missing[i]);
                made[i] = 1;
            } catch (...) {  // NOLINT(bugprone-empty-catch)
                // Left for the collider to cut on the game's thread, where a failure is reported.
            }
        }
    };
    if (missing.size() > 1 && !helpers_) {
        unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        helpers_ = std::make_unique<Helpers>(std::min<size_t>(cores - 1, 7));
    }
    if (helpers_ && helpers_->Count() > 0)
        helpers_->Run(work, missing.size() - 1);
    else
        work();
    // Room is made for the whole batch before any of it is kept: clearing halfway would drop the cuts just
    // made, and the colliders attaching next would cut them again one by one on the game's thread.
    MakeRoom(missing.size());
    for (size_t i = 0; i < missing.size(); ++i)
        if (made[i]) Keep(keys[i], *missing[i], std::move(cuts[i]));
}

}  // namespace cv
