/*
 * Names stored preference entries as compile-time string views, so that code sharing an entry
 * spells it alike. The save modules for lives, levels, inventory and both sales pass their key
 * from here to the SaveModule constructor. Changing a text makes the game look under a new entry
 * and leaves the old value behind.
 */
#pragma once
#include <string_view>

// Preference keys shared by several parts of the game. The texts are the stored ones and stay as they
// are, crossed booster flags included: the Unscrew booster's flag is "KeyUtils.UnlockUndo" and the
// Undo booster's is "KeyUtils.UnlockBolt".
namespace cv::KeyUtils {

// With inline the whole program shares one object per key however many sources include this
// header, and constexpr means a key is ready before any start-up code runs.
inline constexpr std::string_view GameCount = "KeyUtils.GameCount";
inline constexpr std::string_view LastOnlineGameplayScene = "KeyUtils.LastOnlineGameplayScene";
inline constexpr std::string_view TimeOffLine = "KeyUtils.TimeOffLine";
inline constexpr std::string_view PlayerTakeFirstGift = "KeyUtils.PlayerTakeFirstGift";
inline constexpr std::string_view PlayerPlayRandomLevel = "KeyUtils.PlayerPlayRandomLevel";
// The text says Hammer where the constant says MoreTime, so searching stored data for the
// constant's name finds nothing.
inline constexpr std::string_view UnlockMoreTime = "KeyUtils.UnlockHammer";
inline constexpr std::string_view UnlockUnscrew = "KeyUtils.UnlockUndo";
inline constexpr std::string_view UnlockUndo = "KeyUtils.UnlockBolt";
inline constexpr std::string_view UnlockSkip = "KeyUtils.UnlockSkip";
// The stored text has no Unlock part, unlike the four flags above.
inline constexpr std::string_view UnlockReplay = "KeyUtils.Replay";
inline constexpr std::string_view SettingData = "KeyUtils.SettingData";
inline constexpr std::string_view LiveData = "KeyUtils.LiveData";
inline constexpr std::string_view LiveOfferData = "KeyUtils.LiveOfferData";
inline constexpr std::string_view ScrewChallengeData = "KeyUtils.ScrewChallengeData";
inline constexpr std::string_view FreeSaleData = "KeyUtils.FreeSaleData";
// This key, PlayerInventoryData and PlayerFlashSaleData share their names with save classes in cv,
// so the KeyUtils:: prefix is what selects the text there.
inline constexpr std::string_view PlayerLevelData = "KeyUtils.PlayerLevelData";
inline constexpr std::string_view PlayerInventoryData = "KeyUtils.PlayerInventoryData";
inline constexpr std::string_view PlayerPiggyCoinBank = "KeyUtils.PlayerPiggyCoinBank";
inline constexpr std::string_view PlayerSkinData = "KeyUtils.PlayerSkinData";
// The spelling Specail is part of the stored text, so changing it would read a different entry.
inline constexpr std::string_view PlayerBuySpecailOffer = "KeyUtils.PlayerBuySpecailOffer";
inline constexpr std::string_view PlayerBuyStarterPack = "KeyUtils.PlayerBuyStarterPack";
inline constexpr std::string_view PlayerFlashSaleData = "KeyUtils.PlayerFlashSaleData";
inline constexpr std::string_view PlayerCompletedTutorial = "KeyUtils.PlayerCompletedTutorial";
inline constexpr std::string_view RemoteOpenAds = "KeyUtils.RemoteOpenAds";
inline constexpr std::string_view RemoteAdsSettingLevel = "KeyUtils.RemoteAdsSettingLevel";
inline constexpr std::string_view RemoteAdsSettingTimeLevel = "KeyUtils.RemoteAdsSettingTimeLevel";
inline constexpr std::string_view RemoteAdSettingPlay = "KeyUtils.RemoteAdSettingPlay";
inline constexpr std::string_view RemoteBoosterIAP = "KeyUtils.RemoteBoosterIAP";
inline constexpr std::string_view RemoteLevelData = "KeyUtils.RemoteLevelData";
inline constexpr std::string_view RemoteLoseBundle = "KeyUtils.RemoteLoseBundle";
inline constexpr std::string_view RemoteTimeUnlimitLive = "KeyUtils.RemoteTimeUnlimitLive";
inline constexpr std::string_view RemoteAvailableBooster = "KeyUtils.RemoteAvailableBooster";
inline constexpr std::string_view RemoteShowHomeIapPack = "KeyUtils.RemoteShowHomeIapPack";
inline constexpr std::string_view RemoteStageLevel = "KeyUtils.RemoteStageLevel";
inline constexpr std::string_view RemoteCountHomeShowIAPPoup = "KeyUtils.RemoteCountHomeShowIAPPoup";
inline constexpr std::string_view RemoteLevelUnlockRace = "KeyUtils.RemoteLevelUnlockRace";
// Stored without InGame, so the constant and its text differ.
inline constexpr std::string_view RemoteThemeInGame = "KeyUtils.RemoteTheme";
inline constexpr std::string_view PlayerLevelCurrent = "KeyUtils.PlayerLevelCurrent";
// The words are the other way round in the text: SkinNoti, not NotiSkin.
inline constexpr std::string_view NotiSkin = "KeyUtils.SkinNoti";

}  // namespace cv::KeyUtils
