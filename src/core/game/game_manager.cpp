#include "core/game/game_manager.h"

#include "core/game/game_links.h"
#include "core/prefs/game_constant.h"
#include "core/prefs/key_utils.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "core/save/player_live_data.h"
#include "core/save/player_live_offer_data.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace cv {

namespace {
constexpr LogTag kLog{"GameManager"};
constexpr std::string_view kFirstTimeShowRemoveAdsPopup = "FirstTimeShowRemoveAdsPopup";
}  // namespace

void GameManager::OnCreated() {
    // The frame rate (60), the single pointer and the tween capacity are the engine's own: the loop
    // runs at 60 frames, the desktop has one pointer, and tweens have no fixed pool.
    const auto& seasonPass = GameLinks::Current().seasonPassActive;
    GameConstant::maxLive() = seasonPass && seasonPass() ? 8 : 5;
    playerLevelData = &DataPlayer::GetModule<PlayerLevelData>();
}

void GameManager::OnStarted() {
    // The engine reports a resume when the object starts, so a level left by quitting costs its life
    // at the next start of the game.
    Resumed();
}

void GameManager::OnPause(bool paused) {
    if (paused) {
        // A video watched for a booster pauses the game too, but the player has not left the level: a mark
        // made then would cost a life at the next resume outside play.
        const auto& sheetOpen = GameLinks::Current().sheetOpen;
        if (sheetOpen && sheetOpen()) return;
        if (gameState == GameState::Playing) Device::Prefs().SetInt(KeyUtils::LastOnlineGameplayScene, 1);
        return;
    }
    Resumed();
}

void GameManager::OnQuit() {
    // This hook stands in for the singleton's own, so the game state stays reachable while the game
    // shuts down.
    if (gameState == GameState::Playing) Device::Prefs().SetInt(KeyUtils::LastOnlineGameplayScene, 1);
}

void GameManager::Resumed() {
    // Back while still playing keeps the mark: the level goes on.
    if (gameState == GameState::Playing) return;
    Preferences& prefs = Device::Prefs();
    if (prefs.GetInt(KeyUtils::LastOnlineGameplayScene, 0) == 0) return;
    prefs.SetInt(KeyUtils::LastOnlineGameplayScene, 0);
    if (DataPlayer::GetModule<PlayerLiveOfferData>().GetIsUsing()) return;
    DataPlayer::GetModule<PlayerLiveData>().ReduceLive();
}

void GameManager::AddPlayCount() {
    const auto& firstLevel = GameLinks::Current().firstLevelShowInter;
    std::optional<int> from = firstLevel ? firstLevel() : std::nullopt;
    if (!from) return;
    if (DataPlayer::GetModule<PlayerLevelData>().GetLevelCurrent() >= *from) ++PlayCount;
}

void GameManager::AddCountShowInter() {
    Preferences& prefs = Device::Prefs();
    if (prefs.GetInt(kFirstTimeShowRemoveAdsPopup, 0) != 1) {
        prefs.SetInt(kFirstTimeShowRemoveAdsPopup, 1);
        return;
    }
    CountShowInter = (CountShowInter + 1) % 3;
}

void GameManager::GetLogLevel() const {
    kLog.Error("Current Level: {}", DataPlayer::GetModule<PlayerLevelData>().GetLevelCurrent());
}

}  // namespace cv
