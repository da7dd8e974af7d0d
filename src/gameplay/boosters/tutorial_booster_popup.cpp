/*
 * Introduces a booster in a gift window, then flies the gift to its button and adds it to the
 * inventory. A message starts ShowTutorial, which pauses the game and calls Show; the collect
 * button leads through OnClosePopup to Arrived, then to OnClickClose and Hide. canClose refuses
 * the collect button during the first second and during the flight, and hiding_ stops a second
 * fade-out.
 */
#include "gameplay/boosters/tutorial_booster_popup.h"

#include <string>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/game/game_manager.h"
#include "core/prefs/device.h"
#include "core/save/data_player.h"
#include "core/save/player_inventory_data.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/boosters/booster.h"
#include "gameplay/boosters/booster_manager.h"
#include "gameplay/flow/gameplay_controller.h"
#include "gameplay/hud/gameplay_ui.h"
#include "gameplay/hud/level_support.h"
#include "platform/preferences.h"
#include "services/native/audio_ad_manager.h"

namespace cv {

namespace {

constexpr float kFadeSeconds = 0.5f;

// A null text leaves the one already on the window.
struct TutorialTexts {
    const char* title;
    const char* description;
};

TutorialTexts TextsOf(BoosterType type) {
    switch (type) {
        case BoosterType::MoreTime:
            return {"Clock", "Use this to extend the timer!"};
        case BoosterType::Unscrew:
            return {"Unscrew", "Use this to remove a screw!"};
        case BoosterType::Undo:
            return {"Undo", "Use this to undo last move!"};
        case BoosterType::Replay:
            return {"Replay", "Use this to replay current stage!"};
        default:
            return {nullptr, nullptr};
    }
}

}  // namespace

void TutorialBoosterPopup::OnCreated() {
    Popup::OnCreated();
    Node& node = GetNode();
    txtTitle = &Find<Text>("title");
    txtDescription = &Find<Text>("description");
    panelReward = &Find<CanvasGroup>("reward-panel");
    item = &node.Require("item");
    // Recorded before any flight moves the gift, so Show can put it back for the next tutorial.
    itemRest_ = item->position;
    itemAura = &Find<CanvasGroup>("aura");
    iconBooster = &Find<Image>("item-icon");
    // "icon-1" fills slot 0, matching the kind value minus one used in ShowTutorial.
    for (size_t i = 0; i < icons.size(); ++i)
        if (Node* icon = node.FindById("icon-" + std::to_string(i + 1)))
            if (Image* image = icon->Get<Image>()) icons[i] = image->sprite;
    Find<Button>("collect").OnClick(this, &TutorialBoosterPopup::OnClosePopup);
}

void TutorialBoosterPopup::OnActivated() {
    MessageSystem::StartListening(MessageKey::Popup::ShowTutorialBooster, this, &TutorialBoosterPopup::ShowTutorial);
}

void TutorialBoosterPopup::OnDeactivated() {
    MessageSystem::StopListening(MessageKey::Popup::ShowTutorialBooster, this, &TutorialBoosterPopup::ShowTutorial);
}

// These tweens act on parts of the window, so they are killed before the base class tears it down.
void TutorialBoosterPopup::OnDestroyed() {
    KillTweens(*item);
    KillTweens(*panelReward);
    KillTweens(*itemAura);
    Popup::OnDestroyed();
}

void TutorialBoosterPopup::ShowTutorial(BoosterType type) {
    PlayLevelSfx(SoundSfx::rewardAppear2);
    GameManager::SetState(GameState::Pause);
    canClose = true;
    hiding_ = false;
    boosterType = type;
    // Held as a Ref and asked again at each later step, since the button may go while the window
    // is open. Without a button the gift is still given.
    booster = Ref<Booster>(BoosterManager::ButtonOf(type));
    int index = static_cast<int>(type) - 1;
    if (index >= 0 && index < static_cast<int>(icons.size()) && icons[index]) iconBooster->sprite = icons[index];
    // The unlock preference is written as the window opens, not when the gift is collected. A kind
    // without a preference name writes nothing.
    std::string_view flag = GameplayController::UnlockPreference(type);
    if (!flag.empty()) Device::Prefs().SetInt(flag, 1);
    TutorialTexts texts = TextsOf(type);
    if (texts.title) txtTitle->Set(texts.title);
    if (texts.description) txtDescription->Set(texts.description);
    Show();
}

void TutorialBoosterPopup::Show() {
    PlayLevelSfx(SoundSfx::OpenPopup);
    PlayShowAnimation([this] { Popup::Show(); });
    if (Booster* button = booster.TryGet()) button->SetIndicator();
    // A window shown again starts as new: the gift back in place, the panel and aura whole.
    panelReward->alpha = 1;
    itemAura->alpha = 1;
    item->position = itemRest_;
    item->SetActive(true);
    item->scale = {0, 0};
    DoScale(*item, 1.f, 0.7f).SetEase(Ease::OutBack);
    // Collecting opens after 1 s, by which time the 0.7 s pop of the gift is over.
    canClose = false;
    DelayedCall(this, 1.f, [this] { canClose = true; });
}

// The callback runs at the start of the fade, so Popup::Show is done before Show goes on to the
// button. Alpha is set to 0 first, so the window does not appear at full strength for a moment.
void TutorialBoosterPopup::PlayShowAnimation(Action callback) {
    canvasGroup->alpha = 0;
    canvasGroup->interactable = true;
    if (callback) callback();
    DoFade(*canvasGroup, 1, kFadeSeconds).OnComplete([this] { onCompleteShow.Emit(); });
}

void TutorialBoosterPopup::OnClosePopup() {
    if (!canClose) return;
    // Closed at once, because a second tap would start another flight and the gift would be added
    // twice.
    canClose = false;
    DoFade(*panelReward, 0, 0.1f);
    DoFade(*itemAura, 0, 0.3f);
    float scale = boosterType == BoosterType::Undo ? 0.54f : 0.42f;
    Vec2 target = item->position;
    if (Booster* button = booster.TryGet()) {
        Node& icon = button->GetBoosterPos();
        Vec2 at = icon.WorldMatrix().Apply(icon.LocalRect().Center());
        // The world offset to the icon is added to the local position. From local (0, 0) and world
        // (360, 640), an icon at (100, 1200) gives (-260, 560). Without a button the target is the
        // gift's own place, and the tween still ends in Arrived.
        target = item->position + (at - item->WorldPosition());
    }
    // Scale and move both last 1 s, so the gift reaches its small size as it lands. The move's
    // completion carries the sequence on.
    DoScale(*item, scale, 1.f).SetEase(Ease::InOutQuad);
    DoMove(*item, target, 1.f).SetEase(Ease::InOutQuint).OnComplete([this] { Arrived(); });
}

void TutorialBoosterPopup::Arrived() {
    PlayLevelSfx(SoundSfx::rewardCollect2);
    // The gift is counted on arrival, not at the tap.
    DataPlayer::GetModule<PlayerInventoryData>().AddBooster(boosterType, kGift);
    item->SetActive(false);
    if (Booster* button = booster.TryGet()) button->SetFixedIconAfterTut();
    canClose = true;
    OnClickClose();
}

// The game is set to Playing before the fade-out, so play resumes while the window is still
// fading.
void TutorialBoosterPopup::OnClickClose() {
    if (GameplayController* controller = GameplayController::instance()) controller->IsTutBooster = false;
    if (Booster* button = booster.TryGet()) button->HideIndicator();
    GameManager::SetState(GameState::Playing);
    PlayLevelSfx(SoundSfx::Click);
    Hide();
    if (AudioAdManager* audio = AudioAdManager::Instance()) audio->ShowIconAd();
}

void TutorialBoosterPopup::Hide() {
    if (hiding_) return;
    // Stays set until ShowTutorial clears it for the next opening.
    hiding_ = true;
    PlayHideAnimation([this] { Popup::Hide(); });
}

void TutorialBoosterPopup::PlayHideAnimation(Action callback) {
    onStartHide.Emit();
    // Input goes off at the start of the fade, while Popup::Hide waits for its end.
    canvasGroup->interactable = false;
    DoFade(*canvasGroup, 0, kFadeSeconds).OnComplete([callback] {
        if (callback) callback();
    });
}

}  // namespace cv
