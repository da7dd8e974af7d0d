/*
 * Runs one booster button: its lock, count badge and plus sign, its taps, and its tutorial hand.
 * The parts are found by node id at creation, and a part that is absent stays null and has its
 * steps skipped. Counts are read from the player's inventory at each update, not kept here. A
 * permitted tap leads either straight to DoBooster or to the buy popup, whose callback adds the
 * booster and then calls DoBooster.
 */
#include "gameplay/boosters/booster.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/save/data_player.h"
#include "core/save/player_inventory_data.h"
#include "core/save/player_level_data.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/boosters/booster_manager.h"
#include "gameplay/flow/gameplay_controller.h"
#include "gameplay/hud/level_links.h"
#include "gameplay/hud/level_support.h"

namespace cv {

namespace {

// Gives an empty name for types without an event, which LogUseBooster takes as nothing to log.
std::string_view UseEventOf(BoosterType type) {
    switch (type) {
        case BoosterType::MoreTime:
            return "Use_AddTime";
        case BoosterType::Unscrew:
            return "Use_Unscrew";
        case BoosterType::Undo:
            return "Use_Undo";
        case BoosterType::MoreHole:
            return "Use_AddHole";
        case BoosterType::Replay:
            return "Use_Replay";
        default:
            return {};
    }
}

// The unlock level and flag come from the stage controller; a button with none (a screen shown on its
// own) is unlocked from the start.
int UnlockLevelOf(BoosterType type) {
    GameplayController* controller = GameplayController::instance();
    return controller ? controller->GetLevelUnlock(type) : 0;
}

bool IsUnlocked(BoosterType type) {
    GameplayController* controller = GameplayController::instance();
    return !controller || controller->CheckUnlockBooster(type);
}

}  // namespace

int Booster::CurrentLevel() {
    return DataPlayer::GetModule<PlayerLevelData>().GetLevelCurrent();
}

void Booster::SelectBooster(BoosterType type) {
    if (BoosterManager* manager = BoosterManager::Instance()) manager->SelectBooster(type);
}

void Booster::OnCreated() {
    Node& node = GetNode();
    cg = node.Get<CanvasGroup>();
    btnClick = node.Get<Button>();
    if (btnClick) btnClick->OnClick(this, &Booster::OnClickBooster);
    addMore = node.FindById("add");
    valueView = node.FindById("badge");
    if (Node* count = node.FindById("count")) txtValue = count->Get<Text>();
    lockView = node.FindById("lock");
    if (Node* text = node.FindById("lock-text")) txtLevelLock = text->Get<Text>();
    particle = node.FindById("spark");
    handTut = node.FindById("hand");
    icon = node.FindById("icon");
    // The HUD draws the button's picture as its first image.
    for (const auto& child : node.Children())
        if (!icon && child->Get<Image>()) icon = child.get();
    if (icon) boosterImg = icon->Get<Image>();
    playerLevelData = &DataPlayer::GetModule<PlayerLevelData>();
}

void Booster::OnActivated() {
    // Paired with OnDeactivated, so a message sent while the button is inactive is missed and the
    // count waits for the next update.
    MessageSystem::StartListening(MessageKey::Booster::UpdateTxtValue, this, &Booster::UpdateTxtValue);
}

void Booster::OnDeactivated() {
    MessageSystem::StopListening(MessageKey::Booster::UpdateTxtValue, this, &Booster::UpdateTxtValue);
    StopHand();
}

void Booster::OnStarted() {
    levelUnlock = UnlockLevelOf(boosterType);
    if (txtLevelLock) txtLevelLock->Set("Level " + std::to_string(levelUnlock));
    int level = CurrentLevel();
    // The test is strict. With an unlock level of 5, level 6 opens the button here, while at level
    // 5 it opens only if IsUnlocked agrees, and at level 4 it stays locked.
    bool open = levelUnlock < level;
    if (lockView) lockView->SetActive(!open);
    if (icon) icon->SetActive(open);
    if (addMore) addMore->SetActive(open);
    if (valueView) valueView->SetActive(open);
    // Forced, because the level alone has opened the button, and UpdateView would return early if
    // IsUnlocked still said no.
    if (open)
        UpdateQuantity(true);
    else if (levelUnlock == level && IsUnlocked(boosterType))
        UpdateQuantity(false);
    if (BoosterManager* manager = BoosterManager::Instance()) manager->RegisterBooster(*this);
}

void Booster::UpdateQuantity(bool forceUpdate) {
    UpdateView(DataPlayer::GetModule<PlayerInventoryData>(), forceUpdate);
}

// Also lifts the lock: once past the check, the lock goes and the icon shows whatever the count. A
// count of 0 shows the plus sign, a count of 3 the badge with "3".
void Booster::UpdateView(PlayerInventoryData& inventory, bool forceUpdate) {
    if (!IsUnlocked(boosterType) && !forceUpdate) return;
    int count = inventory.GetBoosterInInventory(boosterType);
    if (lockView) lockView->SetActive(false);
    if (icon) icon->SetActive(true);
    if (addMore) addMore->SetActive(count <= 0);
    if (valueView) valueView->SetActive(count > 0);
    if (txtValue && count > 0) txtValue->Set(std::to_string(count));
}

// Refreshes the count only. A visible lock ends it at once, so unlike the overload above it never
// opens a locked button.
void Booster::UpdateView() {
    if (lockView && lockView->ActiveSelf()) return;
    int count = DataPlayer::GetModule<PlayerInventoryData>().GetBoosterInInventory(boosterType);
    if (addMore) addMore->SetActive(count <= 0);
    if (valueView) valueView->SetActive(count > 0);
    if (txtValue && count > 0) txtValue->Set(std::to_string(count));
}

void Booster::UpdateTxtValue() {
    if (txtValue)
        txtValue->Set(std::to_string(DataPlayer::GetModule<PlayerInventoryData>().GetBoosterInInventory(boosterType)));
    // A count granted elsewhere (a pack, a video) also turns the plus sign into the badge.
    UpdateView();
}

Node& Booster::GetBoosterPos() const {
    return icon ? *icon : GetNode();
}

bool Booster::CanClickBooster() const {
    BoosterManager* manager = BoosterManager::Instance();
    bool free = !manager || manager->boosterUsing == BoosterType::None;
    // The level test is inclusive, unlike the one in OnStarted: an unlock level of 5 lets a tap
    // through at level 5.
    return !isTut && CurrentLevel() >= levelUnlock && free;
}

void Booster::OnClickBooster() {
    // The hand goes at any tap, even one that CanClickBooster then turns down.
    if (handTut && handTut->ActiveSelf()) StopHand();
    if (!CanClickBooster()) return;
    PlayLevelSfx(SoundSfx::Click);
    if (!IsShowBuyPopup()) DoBooster();
}

// Does more than answer: with none in the inventory it asks for the buy popup and returns true, so
// OnClickBooster leaves the use to the purchase callback. A test scene never asks.
bool Booster::IsShowBuyPopup() {
    if (LevelLinks::Current().IsTestScene()) return false;
    if (DataPlayer::GetModule<PlayerInventoryData>().IsHaveBoosterInInventory(boosterType)) return false;
    // The purchase may finish after this button is gone, so the callback holds a reference it can
    // test instead of a bare pointer.
    Ref<Booster> self(this);
    Action bought = [self] {
        Booster* booster = self.TryGet();
        if (!booster) return;
        // Added before the use, so DoBooster starts with one in the inventory, as after an
        // ordinary tap.
        DataPlayer::GetModule<PlayerInventoryData>().AddBooster(booster->boosterType, 1);
        booster->UpdateQuantity(false);
        booster->DoBooster();
    };
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowBuyBooster, boosterType, bought);
    return true;
}

// Takes nothing from the inventory; that is left to Spend.
void Booster::DoBooster() {
    LogUseBooster();
}

void Booster::LogUseBooster() const {
    if (LevelLinks::Current().IsTestScene()) return;
    std::string_view name = UseEventOf(boosterType);
    if (!name.empty()) LogLevelEvent(std::string(name));
}

void Booster::Spend() {
    // Removed before the refresh, so that spending the last one of an unlocked booster turns the
    // badge into the plus sign.
    DataPlayer::GetModule<PlayerInventoryData>().RemoveBooster(boosterType);
    UpdateQuantity(false);
}

void Booster::Useable(bool state) {
    if (!cg) return;
    cg->interactable = state;
    cg->alpha = state ? 1.f : 0.5f;
}

void Booster::CloseBooster() {
    // CanClickBooster refuses taps while this is anything but None, so a finished use has to clear
    // it.
    if (BoosterManager* manager = BoosterManager::Instance()) manager->boosterUsing = BoosterType::None;
}

void Booster::SetIndicator() {
    // Makes CanClickBooster refuse taps until the flag is cleared, as HideIndicator does.
    isTut = true;
    if (lockView) lockView->SetActive(false);
    if (addMore) addMore->SetActive(false);
    if (valueView) valueView->SetActive(false);
    if (icon) icon->SetActive(true);
    if (boosterImg) boosterImg->color.a = 0.5f;
}

// Restores the picture and count and brings in the hand, but leaves isTut alone, so taps need
// HideIndicator as well.
void Booster::SetFixedIconAfterTut() {
    if (boosterImg) {
        boosterImg->color.a = 1;
        if (particle) {
            particle->SetActive(true);
            // Reset at each call, so a repeated burst grows from 0.2 to 1.4 again instead of
            // starting at its old end size.
            particle->scale = {0.2f, 0.2f};
            Node* burst = particle;
            DoScale(*burst, 1.4f, 0.45f).SetEase(Ease::OutQuad).OnComplete([burst] { burst->SetActive(false); });
        }
    }
    UpdateQuantity(false);
    HandleTut();
}

void Booster::HideIndicator() {
    isTut = false;
    if (lockView) lockView->SetActive(false);
    if (boosterImg) boosterImg->color.a = 1;
    UpdateQuantity(false);
}

void Booster::HandleTut() {
    if (!handTut || (boosterType != BoosterType::MoreTime && boosterType != BoosterType::Unscrew)) return;
    // Ends the tweens of an earlier call, which would otherwise go on turning and scaling the same
    // node.
    StopHand();
    handTut->SetActive(true);
    handTut->rotation = 0;
    handScale_ = DoScale(*handTut, Vec2{-0.8f, 0.8f}, 0.5f).SetDelay(1);
    // Sets one end of the swing: the yoyo then runs between -15 and 15 degrees, half a second each
    // way.
    handTut->rotation = -15;
    handSwing_ = DoRotate(*handTut, 15, 0.5f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo).SetDelay(1);
}

void Booster::StopHand() {
    handScale_.Kill();
    // The swing repeats without end, so it has to be killed; hiding the node comes after.
    handSwing_.Kill();
    if (handTut) handTut->SetActive(false);
}

}  // namespace cv
