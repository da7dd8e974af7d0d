#pragma once
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "core/save/save_module.h"
#include "engine/scene/world.h"

namespace cv {

// The registry of save modules: one of each type per run, made on the first request, never released.
class DataPlayer {
public:
    template <class T>
    static T& GetModule();

private:
    struct Registry {
        std::unordered_map<std::type_index, std::unique_ptr<SaveModuleBase>> modules;
    };
};

template <class T>
T& DataPlayer::GetModule() {
    static_assert(std::is_base_of_v<SaveModuleBase, T>, "a save module");
    static_assert(std::is_default_constructible_v<T>, "a save module loads itself without arguments");
    auto& modules = World::Current().Statics<Registry>().modules;
    if (auto found = modules.find(typeid(T)); found != modules.end()) return static_cast<T&>(*found->second);
    auto made = std::make_unique<T>();
    T& module = *made;
    modules.emplace(typeid(T), std::move(made));
    module.Registered();
    return module;
}

}  // namespace cv
