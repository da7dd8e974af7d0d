/*
 * Keeps one scene loader per world, turns scene names into addresses, and swaps the boot scene for
 * the main one. Load must run before an EmptyScene is created, because OnCreated only looks the
 * loader up and gives up with a logged error when there is none.
 */
#include "core/scene/empty_scene.h"

#include "core/scene/scene_name.h"

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "platform/log.h"

namespace cv {

namespace {
constexpr LogTag kLog{"EmptyScene"};

struct SceneSystem {
    SceneLoader* loader = nullptr;
};
}  // namespace

std::string SceneNameText(SceneName name) {
    std::string text = "None";
    // Names come from the described enumerators, so a new scene must also be listed in
    // BOOST_DESCRIBE_ENUM; left out, it would read as "None" and get that address.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<SceneName>>([&](auto each) {
        if (each.value == name) text = each.name;
    });
    return text;
}

std::string SceneAddress(std::string_view name) {
    return "Scenes/" + std::string(name) + ".scene";
}

std::string SceneAddress(SceneName name) {
    return SceneAddress(SceneNameText(name));
}

SceneLoader& EmptyScene::Load(World& world) {
    SceneSystem& system = world.Statics<SceneSystem>();
    if (!system.loader) system.loader = &world.Root().AddChild("scenes").Add<SceneLoader>();
    return *system.loader;
}

SceneLoader* EmptyScene::Loader() {
    return World::Current().Statics<SceneSystem>().loader;
}

void EmptyScene::OnCreated() {
    SceneLoader* loader = Loader();
    if (!loader) {
        kLog.Error("no scene system to load {} with", scene);
        return;
    }
    // Single mode: the boot scene goes as the main scene comes.
    loader->LoadAsync(scene, true);
    // The loop walks its own copy of the list, so an unload may change the loader's list
    // meanwhile. Only a scene whose root has this node below it is unloaded.
    std::vector<SceneHandle> loaded = loader->Handles();
    for (const SceneHandle& handle : loaded)
        if (Node* root = handle->root.TryGet(); root && GetNode().IsDescendantOf(*root)) loader->UnloadAsync(handle);
}

}  // namespace cv
