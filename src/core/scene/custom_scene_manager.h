#pragma once
#include <optional>

#include "core/base/singleton.h"
#include "core/scene/scene_name.h"
#include "engine/anim/routine.h"
#include "engine/scene/scenes.h"

namespace cv {

// Switches the one content scene (loading screen, home, level) over the long-lived main scene, behind
// the black fade. Anyone asks with "SceneManager.ChangeScene". A request that arrives during a change
// is dropped when it names the scene being entered; of the others the latest runs when the change has
// ended. A scene that fails to load is logged and Home is loaded in its place; when Home itself fails
// the game cannot go on, and says so through `onFatal`.
class CustomSceneManager : public Singleton<CustomSceneManager> {
public:
    // The first scene, asked for when the manager starts (editor data); None starts nothing.
    SceneName firstScene = SceneName::Loading;
    // Told when no screen can be shown at all.
    std::function<void(const std::string&)> onFatal;
    // Told as a change begins, before the fade-out, with the scene it goes to: its art can load meanwhile.
    std::function<void(SceneName)> onChangeBegins;
    // The scene being entered or shown; set when its load begins.
    SceneName currentScene = SceneName::None;

    void ChangeScene(SceneName sceneName);
    SceneName CurrentScene() const { return currentScene; }
    // A change is running (from its request to the end of its fade-in).
    bool Changing() const { return changing_; }

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    static Routine Change(CustomSceneManager* self, SceneName sceneName);
    void FadedOut(SceneName sceneName);
    void Entered();
    void Finished();

    SceneHandle sceneHandle;
    bool changing_ = false;
    SceneName entering_ = SceneName::None;
    std::optional<SceneName> pending_;
};

}  // namespace cv
