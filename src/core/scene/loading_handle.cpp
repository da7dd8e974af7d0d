/*
 * Plays the loading screen's animation, then asks for the next scene over the message bus.
 * OnCreated finds the nodes and builds the shine; OnStarted sets the opening pose and starts two
 * routines that run side by side. Show awaits each animation in turn and ends in Loaded, while
 * Dots only changes the text. The bar runs on a fixed time and measures no real progress.
 */
#include "core/scene/loading_handle.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/game/game_manager.h"
#include "core/prefs/key_utils.h"
#include "core/save/data_player.h"
#include "core/save/player_setting_data.h"
#include "core/scene/scene_name.h"
#include "core/sound/audio_manager.h"
#include "core/util/utility_manager.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_shiny.h"
#include "platform/preferences.h"

namespace cv {

namespace {
// The bar's group rests below the screen's middle; it comes up from below the screen.
constexpr float kGroupHiddenY = 1200;
// The group moves from y 1200 up to y 500, so a larger y lies lower on the screen.
constexpr float kGroupShownY = 500;
}  // namespace

void LoadingHandle::OnCreated() {
    Node& node = GetNode();
    logoRect = Ref<Node>(&node.Require("logo"));
    loadingGroup = Ref<Node>(&node.Require("loading-group"));
    fill = Ref<Image>(&node.Find<Image>("fill"));
    txtLoading = Ref<Text>(&node.Find<Text>("loading-text"));
    // The shine sweeps over the logo's own pixels, on a node that covers it.
    Node& logo = *logoRect;
    Node& shine = logo.AddChild("shine");
    shine.anchorMin = {0, 0};
    shine.anchorMax = {1, 1};
    auto& shiny = shine.Add<UIShiny>();
    shiny.source = Ref<Image>(logo.Get<Image>());
    uIShiny = Ref<UIShiny>(&shiny);
}

void LoadingHandle::OnStarted() {
    if (GameManager* game = GameManager::Instance()) game->gameState = GameState::Loading;
    Node& group = *loadingGroup;
    group.SetActive(false);
    group.position = {0, kGroupHiddenY};
    fill->fillAmount = 0;
    group.SetActive(true);
    // Dots runs on the UtilityManager, not on this component, so it can outlive the screen. It
    // therefore gets a Ref to the text and checks it at each step.
    if (UtilityManager* host = UtilityManager::Instance()) host->Host(Dots(txtLoading));
    Start(Show(this));
}

Routine LoadingHandle::Dots(Ref<Text> text) {
    static constexpr const char* kDots[] = {".", "..", "..."};
    // Twelve steps of 0.2 s make 2.4 s, four rounds of the three texts. The last step has i = 11
    // and 11 % 3 = 2, so the text comes to rest on "Loading...".
    for (int i = 0; i < 12; ++i) {
        if (Text* shown = text.TryGet()) shown->Set(std::string("Loading") + kDots[i % 3]);
        co_await Seconds(0.2f);
    }
}

Routine LoadingHandle::Show(LoadingHandle* self) {
    Node& logo = *self->logoRect;
    logo.scale = {1.65f, 1.65f};
    co_await DoScale(logo, 1.f, 0.75f).SetEase(Ease::OutBack);

    if (UIShiny* shiny = self->uIShiny.TryGet()) shiny->Play();
    co_await DoMoveY(*self->loadingGroup, kGroupShownY, 0.5f);

    Image& bar = *self->fill;
    // The bar waits 0.15 s and fills over 2 s. With 0.75 s for the logo and 0.5 s for the slide,
    // Loaded comes about 3.4 s after the start.
    co_await TweenTo(
        &bar, [&bar] { return bar.fillAmount; }, [&bar](float v) { bar.fillAmount = v; }, 1.f, 2.f)
        .SetEase(Ease::OutQuint)
        .SetDelay(0.15f);
    self->Loaded();
}

void LoadingHandle::Loaded() {
    if (GameManager* game = GameManager::Instance()) game->isLoadingCompleted = true;
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayBgm(DataPlayer::GetModule<PlayerSettingData>().GetIsMusic());
    Preferences& prefs = Device::Prefs();
    // A stored count other than 0 means an earlier run got this far. A missing value reads as 0,
    // which picks the first level and then stores 1, so the next run goes to Home.
    if (prefs.GetInt(KeyUtils::GameCount, 0) != 0) {
        MessageSystem::TriggerEvent(MessageKey::SceneManager::ChangeScene, SceneName::Home);
    } else {
        // The very first run goes straight into the first level.
        MessageSystem::TriggerEvent(MessageKey::SceneManager::ChangeScene, SceneName::Gameplay);
        prefs.SetInt(KeyUtils::GameCount, 1);
    }
}

}  // namespace cv
