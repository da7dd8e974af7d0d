/*
 * Switches the board in and out of screw removal. DoBooster enters the mode without paying;
 * Active(false) ends it and spends the booster, while RecallUnScrew ends it unpaid. Both endings
 * can arrive as bus messages, heard only while the component is active.
 */
#include "gameplay/boosters/unscrew_booster.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/game/game_manager.h"
#include "engine/scene/node.h"
#include "gameplay/boosters/booster_manager.h"
#include "gameplay/hud/level_support.h"

namespace cv {

namespace {

void RemovalMode(bool on) {
    if (BoosterManager* manager = BoosterManager::Instance()) manager->SetupRemovingScrew(on);
}

}  // namespace

void UnScrewBooster::OnActivated() {
    Booster::OnActivated();
    MessageSystem::StartListening(MessageKey::Booster::UnScrewActive, this, &UnScrewBooster::Active);
    MessageSystem::StartListening(MessageKey::Booster::RecallUnScrewBooster, this, &UnScrewBooster::RecallUnScrew);
}

void UnScrewBooster::OnDeactivated() {
    MessageSystem::StopListening(MessageKey::Booster::UnScrewActive, this, &UnScrewBooster::Active);
    MessageSystem::StopListening(MessageKey::Booster::RecallUnScrewBooster, this, &UnScrewBooster::RecallUnScrew);
    Booster::OnDeactivated();
}

void UnScrewBooster::DoBooster() {
    Booster::DoBooster();
    SelectBooster(BoosterType::Unscrew);
    Active(true);
    RemovalMode(true);
    CloseBooster();
}

// The two directions are not mirror images: on pauses the game and shows the panels, off also
// spends the booster and closes it.
void UnScrewBooster::Active(bool on) {
    if (blackPanel) blackPanel->SetActive(on);
    if (messagePanel) messagePanel->SetActive(on);
    if (on) {
        GameManager::SetState(GameState::Pause);
        if (messagePanel) {
            // A grow still running from an earlier use would fight the new one over the scale.
            KillTweens(*messagePanel);
            messagePanel->scale = {0, 0};
            DoScale(*messagePanel, 1.f, 0.35f).SetEase(Ease::OutBack);
        }
        return;
    }
    PlayLevelSfx(SoundSfx::Unscrew);
    GameManager::SetState(GameState::Playing);
    Spend();
    CloseBooster();
    RemovalMode(false);
}

// Same clean-up as Active(false), but with no Spend and no unscrew sound.
void UnScrewBooster::RecallUnScrew() {
    GameManager::SetState(GameState::Playing);
    if (blackPanel) blackPanel->SetActive(false);
    if (messagePanel) messagePanel->SetActive(false);
    CloseBooster();
    RemovalMode(false);
}

void UnScrewBooster::CloseBooster() {
    Booster::CloseBooster();
    // Only the resting scale: a grow that has begun carries on from here.
    if (messagePanel) messagePanel->scale = {0, 0};
}

}  // namespace cv
