/*
 * Decodes pages on one worker thread, which starts with the first request. A request puts the same
 * Job in queue_ and jobs_; the worker pops it from queue_ as it begins, while Take or Forget
 * removes it from jobs_. mutex_ guards both containers, the stop flag and the state of the jobs,
 * and changed_ signals new work, finished work and the stop alike. The worker does not touch the
 * texture store: each Job carries the path, the grey flag and the reduction copied when it was
 * asked for.
 */
#include "engine/render/page_prefetcher.h"

#include <SDL_log.h>
#include <SDL_thread.h>
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

namespace cv {

PagePrefetcher::~PagePrefetcher() {
    {
        // Set under the lock, or the worker could test the flag, miss the notification and then
        // sleep for good.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    // Waits for a decode under way; pages still queued are dropped, as Run looks at stopping_
    // first. The thread is not joinable if no page was ever asked for.
    if (thread_.joinable()) thread_.join();
}

// Call it once the pages are in the store, since each index is resolved to an id here. A manifest
// that cannot be opened adds no groups and raises no error.
void PagePrefetcher::ReadGroups(const std::string& manifest) {
    std::ifstream file(manifest);
    if (!file) return;
    nlohmann::json json = nlohmann::json::parse(file, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        throw std::runtime_error(fmt::format("{}: damaged atlas manifest", manifest));
    auto groups = json.find("groups");
    auto pages = json.find("pages");
    if (groups == json.end()) return;
    if (!groups->is_object() || pages == json.end() || !pages->is_array())
        throw std::runtime_error(fmt::format("{}: \"groups\" needs an object and \"pages\"", manifest));
    // A page is known to the store by its file.
    std::filesystem::path folder = std::filesystem::path(manifest).parent_path();
    // Gives id 0 for a bad index as well as for a page the store lacks, and the loop below turns
    // that into a throw. Paths are compared as strings, so the store must have the page under the
    // same spelling: the manifest's folder joined with the page's name.
    auto idOf = [&](const nlohmann::json& index) -> TextureId {
        if (!index.is_number_integer() || index.get<int>() < 0 || index.get<size_t>() >= pages->size() ||
            !(*pages)[index.get<size_t>()].is_string())
            return {};
        std::string path = (folder / (*pages)[index.get<size_t>()].get<std::string>()).string();
        // Id 0 means no page, so the search starts at 1.
        for (uint32_t i = 1; i < textures_.Count(); ++i)
            if (textures_.Get({i}).path == path) return {i};
        return {};
    };
    for (const auto& [name, list] : groups->items()) {
        if (!list.is_array()) throw std::runtime_error(fmt::format("{}: the group {} is not a list", manifest, name));
        std::vector<TextureId>& ids = groups_[name];
        for (const auto& index : list) {
            TextureId id = idOf(index);
            if (id.value == 0)
                throw std::runtime_error(fmt::format("{}: the group {} names a page not loaded", manifest, name));
            ids.push_back(id);
        }
    }
}

void PagePrefetcher::Prefetch(std::string_view group) {
    auto it = groups_.find(group);
    if (it == groups_.end()) return;
    for (TextureId id : it->second) Prefetch(id);
}

void PagePrefetcher::Prefetch(TextureId id) {
    if (!enabled || !textures_.Valid(id) || id.value == 0) return;
    const TextureStore::Entry& entry = textures_.Get(id);
    if (entry.loaded || entry.resident) return;
    // A grey copy decodes its page and greys it, as the store would.
    const std::string& path = entry.grey ? textures_.Get(entry.greySource).path : entry.path;
    if (path.empty()) return;
    std::lock_guard lock(mutex_);
    // Asking again leaves the first job as it is, askedFrame included, so repeated requests do not
    // make it younger for DropStale.
    if (jobs_.contains(id.value)) return;
    auto job = std::make_shared<Job>();
    job->id = id.value;
    job->path = path;
    job->grey = entry.grey;
    job->reduction = textures_.Reduction();
    job->askedFrame = textures_.Frame();
    // The thread starts before the job is recorded: if it cannot start, no job is left behind that
    // Pending would report as on its way for ever. The new thread blocks on mutex_ until this call
    // returns.
    if (!thread_.joinable()) {
        try {
            thread_ = std::thread([this] { Run(); });
        } catch (const std::system_error& e) {
            // With no thread to decode on, every page decodes where it is first drawn, as unasked ones do.
            SDL_LogWarn(SDL_LOG_CATEGORY_RENDER, "pages will not be decoded ahead: %s", e.what());
            enabled = false;
            return;
        }
    }
    jobs_.emplace(id.value, job);
    queue_.push_back(std::move(job));
    changed_.notify_all();
}

std::optional<PixelImage> PagePrefetcher::Take(TextureId id) {
    std::unique_lock lock(mutex_);
    auto it = jobs_.find(id.value);
    if (it == jobs_.end()) return std::nullopt;
    std::shared_ptr<Job> job = it->second;
    jobs_.erase(it);
    if (!job->started) {
        // Taken off the queue too, so that the worker does not decode a page the caller is about
        // to decode itself.
        std::erase(queue_, job);
        return std::nullopt;
    }
    changed_.wait(lock, [&] { return job->done; });
    // The worker keeps a failure as text; it is thrown here, on the caller's thread.
    if (!job->error.empty()) throw std::runtime_error(job->error);
    if (job->reduction != textures_.Reduction()) {
        job->pixels.Free();
        return std::nullopt;
    }
    return std::move(job->pixels);
}

// A job still queued leaves the queue, and a finished one gives up its pixels here. One under way
// is kept alive by the worker's own pointer, and the worker frees its pixels when it finds the job
// gone from jobs_.
void PagePrefetcher::Forget(TextureId id) {
    std::lock_guard lock(mutex_);
    auto it = jobs_.find(id.value);
    if (it == jobs_.end()) return;
    std::erase(queue_, it->second);
    if (it->second->done) it->second->pixels.Free();
    jobs_.erase(it);
}

bool PagePrefetcher::Ready(TextureId id) const {
    std::lock_guard lock(mutex_);
    auto it = jobs_.find(id.value);
    // True for a failed decode as well, since done is set either way.
    return it != jobs_.end() && it->second->done;
}

bool PagePrefetcher::Pending(TextureId id) {
    // Prefetch takes mutex_ itself and the mutex is not recursive, so it must run before the lock
    // below.
    Prefetch(id);
    std::lock_guard lock(mutex_);
    auto it = jobs_.find(id.value);
    return it != jobs_.end() && !it->second->done;
}

size_t PagePrefetcher::DropStale(uint64_t frames) {
    uint64_t now = textures_.Frame();
    // Ids are gathered first because Forget locks mutex_ and erases from jobs_, which this loop is
    // walking. With `frames` at 600, a page asked for in frame 100 stays through frame 700 and
    // goes in frame 701.
    std::vector<TextureId> stale;
    {
        std::lock_guard lock(mutex_);
        for (const auto& [id, job] : jobs_)
            if (job->askedFrame + frames < now) stale.push_back({id});
    }
    for (TextureId id : stale) Forget(id);
    return stale.size();
}

void PagePrefetcher::Run() {
    // The image reader reports a failure through SDL's error text, which SDL keeps per thread and frees
    // on its own threads only: this one gives it back as it ends.
    struct ThreadEnd {
        ~ThreadEnd() { SDL_TLSCleanup(); }
    } threadEnd;
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        std::shared_ptr<Job> job = queue_.front();
        queue_.pop_front();
        // Set under the same lock as the pop, so other threads see a job either queued or started.
        job->started = true;
        // Decoding runs unlocked, so that requests need not wait for it. The fields it reads were
        // filled before the job was queued and do not change afterwards.
        lock.unlock();
        PixelImage pixels;
        std::string error;
        try {
            pixels = LoadPng(job->path);
            // Halving comes before greying, which leaves about a quarter of the pixels to grey.
            // The larger image goes through Free so that its memory returns to the system.
            if (job->reduction > 1) {
                PixelImage halved = pixels.Halved();
                pixels.Free();
                pixels = std::move(halved);
            }
            if (job->grey) {
                PixelImage grey = pixels.Desaturated();
                pixels.Free();
                pixels = std::move(grey);
            }
        } catch (const std::exception& e) {
            // An exception that left the thread's function would end the program.
            error = e.what();
        }
        lock.lock();
        job->done = true;
        job->error = std::move(error);
        // The job is compared as well as the id: a page forgotten and asked for again during this
        // decode has a new Job under the same id.
        auto it = jobs_.find(job->id);
        if (it != jobs_.end() && it->second == job)
            job->pixels = std::move(pixels);
        else
            pixels.Free();  // forgotten while it was decoded
        changed_.notify_all();
    }
}

}  // namespace cv
