#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace cv {

class Node;

// A scene being loaded, loaded, or unloaded. The loader keeps one per scene; callers keep a handle
// and poll it once a frame, as a scene change does.
struct SceneOperation {
    std::string address;
    Ref<Node> root;
    bool done = false;       // the build (or the unload) has finished
    bool activated = false;  // its objects are live
    bool failed = false;
    bool released = false;  // the handle no longer names a scene
    std::string error;
};
using SceneHandle = std::shared_ptr<SceneOperation>;

// Scenes by address. A scene is a function that fills an inactive root node, usually from a layout;
// nothing in it wakes before it is activated. Loads finish on a later frame, like the engine's
// asynchronous loads, so the flow that waits on them is the same here and in tests.
class SceneLoader : public Component {
public:
    using Builder = std::function<void(Node& root)>;

    void Register(std::string address, Builder builder);
    bool Has(const std::string& address) const { return builders_.contains(address); }

    // Built on the next update; activated then too when activate is set, else by Activate.
    SceneHandle LoadAsync(const std::string& address, bool activate);
    void Activate(const SceneHandle& handle);
    // Destroys the scene at the end of this frame; the returned operation is done on the next update,
    // and the handle is released.
    SceneHandle UnloadAsync(const SceneHandle& handle);

    void OnUpdate(float dt) override;

    // The scenes built and not unloaded, in the order they were asked for.
    const std::vector<SceneHandle>& Handles() const { return loaded_; }
    std::vector<std::string> Loaded() const;

private:
    std::vector<SceneHandle> loaded_;
    std::map<std::string, Builder, std::less<>> builders_;
    std::vector<SceneHandle> loading_;
    std::vector<SceneHandle> unloading_;
};

}  // namespace cv
