#include "core/scene/custom_scene_manager.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/game/game_links.h"
#include "core/prefs/pref_info.h"
#include "core/scene/black_screen.h"
#include "core/scene/empty_scene.h"
#include "core/util/utility_manager.h"
#include "core/windows/windows_manager.h"
#include "engine/anim/tween.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/world.h"
#include "platform/log.h"

namespace cv {

namespace {
constexpr LogTag kLog{"CustomSceneManager"};
// Pages not drawn for this many frames when a change ends belong to the scene that has gone.
constexpr uint64_t kIdleFramesAfterChange = 2;

void Call(const std::function<void()>& link) {
    if (link) link();
}
}  // namespace

void CustomSceneManager::OnCreated() {
    MessageSystem::StartListening(MessageKey::SceneManager::ChangeScene, this, &CustomSceneManager::ChangeScene);
}

void CustomSceneManager::OnStarted() {
    if (firstScene != SceneName::None) ChangeScene(firstScene);
}

void CustomSceneManager::OnDestroyed() {
    StopAllRoutines();
    GetWorld().Tweens().KillAll();
    MessageSystem::StopListening(MessageKey::SceneManager::ChangeScene, this, &CustomSceneManager::ChangeScene);
    // This hook stands in for the singleton's own, so losing the manager leaves it reachable.
}

void CustomSceneManager::ChangeScene(SceneName sceneName) {
    if (changing_) {
        if (sceneName != entering_) pending_ = sceneName;
        return;
    }
    changing_ = true;
    entering_ = sceneName;
    if (onChangeBegins) onChangeBegins(sceneName);
    if (sceneName == SceneName::Loading) {
        Start(Change(this, sceneName));
        return;
    }
    BlackScreen* black = BlackScreen::instance();
    if (!black) {
        FadedOut(sceneName);
        return;
    }
    Ref<CustomSceneManager> self(this);
    black->FadeOut([self, sceneName] {
        if (CustomSceneManager* manager = self.TryGet()) manager->FadedOut(sceneName);
    });
}

void CustomSceneManager::FadedOut(SceneName sceneName) {
    Start(Change(this, sceneName));
    if (sceneName == SceneName::Home) Call(GameLinks::Current().hideBannerAndAudioAd);
    WindowsManager::isShopShowing() = false;
}

Routine CustomSceneManager::Change(CustomSceneManager* self, SceneName sceneName) {
    SceneLoader* loader = EmptyScene::Loader();
    if (!loader) {
        kLog.Error("no scene system: cannot show {}", SceneNameText(sceneName));
        self->Finished();
        co_return;
    }
    // The old scene goes first; when it has gone, nothing it started may run on.
    if (self->sceneHandle && self->sceneHandle->done && !self->sceneHandle->released) {
        bool loaded = !self->sceneHandle->failed;
        SceneHandle unload = loader->UnloadAsync(self->sceneHandle);
        if (loaded) {
            co_await Until([unload] { return unload->done; });
            self->GetWorld().Tweens().KillAll();
            if (UtilityManager* host = UtilityManager::Instance()) host->StopAllHosted();
            // Several windows change scene without hiding; they go with the scene they were opened in.
            std::vector<WindowsManager*> managers;
            self->GetWorld().Root().GetInChildren(managers, true);
            for (WindowsManager* windows : managers) windows->DestroyMadeWindows();
        }
    }
    co_await Until([self] { return !self->sceneHandle || self->sceneHandle->released; });

    for (;;) {
        self->currentScene = sceneName;
        self->sceneHandle = loader->LoadAsync(SceneAddress(sceneName), false);
        SceneHandle handle = self->sceneHandle;
        co_await Until([handle] { return handle->done; });
        if (!handle->failed) break;
        kLog.Error("the scene {} could not be loaded: {}", SceneNameText(sceneName), handle->error);
        if (sceneName == SceneName::Home) {
            if (self->onFatal) self->onFatal("no screen can be shown: " + handle->error);
            co_return;
        }
        sceneName = SceneName::Home;
        self->entering_ = sceneName;
    }
    loader->Activate(self->sceneHandle);
    kLog.Info("{} shown", SceneNameText(self->currentScene));
    if (self->currentScene == SceneName::Loading) {
        self->Finished();
        co_return;
    }
    Ref<CustomSceneManager> ref(self);
    if (BlackScreen* black = BlackScreen::instance()) {
        black->FadeIn([ref] {
            if (CustomSceneManager* manager = ref.TryGet()) manager->Entered();
        });
    } else {
        self->Entered();
    }
}

void CustomSceneManager::Entered() {
    // The old scene's pages go once the new one has been drawn, not as it is shown: then nothing had been
    // drawn under the black for a few frames, every page counted as unused, and the new scene (a level
    // after a level) decoded its pages again on its first frame, behind a black screen, for seconds.
    if (AssetStore* assets = AssetStore::Find()) assets->CollectUnused(kIdleFramesAfterChange);
    if (currentScene == SceneName::Gameplay && PrefInfo::IsUsingAd()) {
        const GameLinks& links = GameLinks::Current();
        Call(links.showBanner);
        Call(links.showBannerFrame);
    }
    WindowsManager::isShopShowing() = false;
    Finished();
}

void CustomSceneManager::Finished() {
    changing_ = false;
    if (!pending_) return;
    SceneName next = *pending_;
    pending_.reset();
    ChangeScene(next);
}

}  // namespace cv
