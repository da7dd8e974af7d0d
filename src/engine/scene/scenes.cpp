/*
 * Queues scene loads and unloads and settles both in OnUpdate, so a request finishes at the next
 * update, not inside the call that makes it. A handle goes from loading_ into a batch, its builder
 * fills an inactive node under the world's root, and only a successful build puts it in loaded_.
 * The shared SceneOperation carries the outcome: callers see done, failed and error on the handle
 * they already hold.
 */
#include "engine/scene/scenes.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace cv {

void SceneLoader::Register(std::string address, Builder builder) {
    builders_[std::move(address)] = std::move(builder);
}

SceneHandle SceneLoader::LoadAsync(const std::string& address, bool activate) {
    auto handle = std::make_shared<SceneOperation>();
    handle->address = address;
    handle->activated = activate;  // read as "activate when built" until the build has run
    loading_.push_back(handle);
    return handle;
}

void SceneLoader::Activate(const SceneHandle& handle) {
    if (!handle || handle->released) return;
    if (!handle->done) {
        handle->activated = true;
        return;
    }
    if (Node* root = handle->root.TryGet()) {
        handle->activated = true;
        root->SetActive(true);
    }
}

SceneHandle SceneLoader::UnloadAsync(const SceneHandle& handle) {
    // A null handle still yields an operation, which the next update marks done.
    auto operation = std::make_shared<SceneOperation>();
    operation->address = handle ? handle->address : "";
    if (handle) {
        handle->released = true;
        std::erase(loaded_, handle);
        if (Node* root = handle->root.TryGet()) root->Destroy();
        std::erase(loading_, handle);
    }
    unloading_.push_back(operation);
    return operation;
}

void SceneLoader::OnUpdate(float) {
    for (auto& operation : unloading_) operation->done = true;
    unloading_.clear();

    // Taken out first, so a builder that calls LoadAsync adds to the next update's queue and not
    // to the list being walked.
    auto batch = std::move(loading_);
    loading_.clear();
    for (auto& handle : batch) {
        // An earlier builder in this batch may have unloaded this one; the batch is no longer in
        // loading_, so only the flag tells.
        if (handle->released) continue;
        auto builder = builders_.find(handle->address);
        if (builder == builders_.end()) {
            handle->failed = true;
            handle->done = true;
            // The one who asked decides what to show instead, and says so.
            handle->error = "no scene at address '" + handle->address + "'";
            continue;
        }
        bool activate = handle->activated;
        handle->activated = false;
        auto fresh = std::make_unique<Node>(handle->address);
        fresh->SetActive(false);
        // A scene fills the canvas.
        fresh->anchorMin = {0, 0};
        fresh->anchorMax = {1, 1};
        Node& root = GetWorld().Root().AddChild(std::move(fresh));
        handle->root = Ref<Node>(&root);
        try {
            builder->second(root);
        } catch (const std::exception& e) {
            handle->failed = true;
            handle->error = e.what();
            root.Destroy();
            ReportUncaught(std::current_exception(), "the scene " + handle->address);
        }
        // Set before Activate, which on an unfinished handle would only note the wish and leave
        // the root inactive.
        handle->done = true;
        if (!handle->failed) loaded_.push_back(handle);
        if (!handle->failed && activate) Activate(handle);
    }
}

std::vector<std::string> SceneLoader::Loaded() const {
    std::vector<std::string> names;
    for (const auto& handle : loaded_)
        if (!handle->released && handle->root) names.push_back(handle->address);
    return names;
}

}  // namespace cv
