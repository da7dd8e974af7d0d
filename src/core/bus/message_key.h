/*
 * Holds compile-time string constants, so that code naming the same message shares one spelling.
 * Being inline constexpr, each is a single object across the program, and its literal lives for
 * the whole run. A string_view compares by its characters, so the text and not the C++ name tells
 * two keys apart. The texts therefore have to stay distinct across all the namespaces here, which
 * the compiler does not check: two constants with equal text would compile and compare equal. Many
 * texts repeat the namespace and the name, but several differ, so search for both.
 */
#pragma once
#include <string_view>

// The texts of the game's message keys, grouped by area: the area, a point and the action.
namespace cv::MessageKey {

namespace Skin {
inline constexpr std::string_view LoadSkinBG = "Skin.LoadSkinBG";
}

namespace Player {
// The three plain updates each have a NoAction twin below, and the plain text is a prefix of the
// twin's. Keys must be compared whole: a prefix test for "Player.UpdateCoinText" would also accept
// "Player.UpdateCoinTextNoAction".
inline constexpr std::string_view UpdateCoinText = "Player.UpdateCoinText";
inline constexpr std::string_view UpdateTicketText = "Player.UpdateTicketText";
inline constexpr std::string_view UpdateSpinTicketText = "Player.UpdateSpinTicketText";
inline constexpr std::string_view UpdateCoinTextNoAction = "Player.UpdateCoinTextNoAction";
inline constexpr std::string_view UpdateTicketTextNoAction = "Player.UpdateTicketTextNoAction";
inline constexpr std::string_view UpdateSpinTicketTextNoAction = "Player.UpdateSpinTicketTextNoAction";
}  // namespace Player

namespace GameConsole {
inline constexpr std::string_view EnableCanvasRaycast = "GameConsole.EnableCanvasRaycast";
}

namespace Booster {
inline constexpr std::string_view UnScrewActive = "Booster.UnScrewActive";
inline constexpr std::string_view UpdateTxtValue = "Booster.UpdateTxtValue";
inline constexpr std::string_view UseBooster = "Booster.UseBooster";
inline constexpr std::string_view UseReplay = "Booster.UseReplay";
// The two tutorial keys put `Tut` in the middle of the text, though the names have it at the end.
inline constexpr std::string_view ReplayTut = "Booster.Tut.Replay";
inline constexpr std::string_view AddTimeTut = "Booster.Tut.AddTime";
// The text ends at `UnScrew`; the name's last word is not part of it.
inline constexpr std::string_view RecallUnScrewBooster = "Booster.RecallUnScrew";
}  // namespace Booster

namespace IAP {
inline constexpr std::string_view DisableNoAds = "IAP.DisableNoAds";
}

namespace Level {
// Name and text share no wording after the area, so a search for one does not find the other.
inline constexpr std::string_view UpdateValueScrewNutCollect = "Level.CheckScrewNutTargetDone";
}

namespace UI {
inline constexpr std::string_view OnClickButtonSwitchSkinTitle = "UI.OnClickButtonSwitchSkinTitle";
inline constexpr std::string_view OnClickButtonSwitchBottomTitle = "UI.OnClickButtonSwitchBottomTitle";
inline constexpr std::string_view LightSwitchBottomMove = "UI.LightSwitchBottomMove";
// The text speaks of `ShowUnlimitLiveSetup`, yet this is the one key for it in this header, not a
// second message beside an `UpdateLiveGroup` text.
inline constexpr std::string_view UpdateLiveGroup = "UI.ShowUnlimitLiveSetup";
inline constexpr std::string_view ShowCurrencyGroup = "UI.ShowCurrencyGroup";
inline constexpr std::string_view CurrencyResetParent = "UI.CurrencyResetParent";
inline constexpr std::string_view MoreLivesUpdateTimeCountDown = "UI.MoreLivesUpdateTimeCountDown";
inline constexpr std::string_view UpdateDisplaySaleSlot = "UI.UpdateDisplaySaleSlot";
inline constexpr std::string_view ShowShopGroup = "UI.ShowShopGroup";
inline constexpr std::string_view PlayDropLifeAnimation = "UI.PlayDropLifeAnimation";
inline constexpr std::string_view StartCountDownPlayTime = "UI.StartCountDownPlayTime";
// Distinct from `Popup::ShowFlashSalePack`: both the area and the ending differ, so neither stands
// in for the other.
inline constexpr std::string_view ShowFlashSale = "UI.ShowFlashSale";
inline constexpr std::string_view HideFlashSale = "UI.HideFlashSale";
inline constexpr std::string_view ChangeTheme = "UI.ChangeTheme";
}  // namespace UI

namespace Popup {
inline constexpr std::string_view ShowSettings = "Popup.ShowSettings";
inline constexpr std::string_view ShowLiveOffer = "Popup.ShowLiveOffer";
inline constexpr std::string_view ShowPiggyBank = "Popup.ShowPiggyBank";
inline constexpr std::string_view ShowScrewChallenge = "Popup.ShowScrewChallenge";
inline constexpr std::string_view ShowBuyBooster = "Popup.ShowBuyBooster";
inline constexpr std::string_view ShowLevelFailed = "Popup.ShowLevelFailed";
inline constexpr std::string_view ShowGiveUp = "Popup.ShowGiveUp";
inline constexpr std::string_view ShowMoveLives = "Popup.ShowMoveLives";
inline constexpr std::string_view ShowFreeSale = "Popup.ShowFreeSale";
inline constexpr std::string_view ShowPurchasingCompleted = "Popup.ShowPurchasingCompleted";
inline constexpr std::string_view ShowMessage = "Popup.ShowMessage";
inline constexpr std::string_view ShowIAPPack = "Popup.ShowIAPPack";
inline constexpr std::string_view ShowFlashSalePack = "Popup.ShowFlashSalePack";
inline constexpr std::string_view ShowRemoveAdsPack = "Popup.ShowRemoveAdsPack";
inline constexpr std::string_view ShowTutorialBooster = "Popup.ShowTutorialBooster";
inline constexpr std::string_view ShowCompletedAllLevel = "Popup.ShowCompletedAllLevel";
inline constexpr std::string_view ShowDailyReward = "Popup.ShowDailyReward";
// This group has a Hide key for the daily reward and the IAP pack; its other windows have just the
// key that shows them.
inline constexpr std::string_view HideDailyReward = "Popup.HideDailyReward";
inline constexpr std::string_view HideIAPPack = "Popup.HideIAPPack";
// The texts of this key and the next three leave out the `Show` of their names, and the
// leaderboard's text also has a capital B: "Popup.LeaderBoard".
inline constexpr std::string_view ShowEditProfile = "Popup.EditProfile";
inline constexpr std::string_view ShowProfile = "Popup.Profile";
inline constexpr std::string_view ShowSpin = "Popup.Spin";
inline constexpr std::string_view ShowLeaderboard = "Popup.LeaderBoard";
inline constexpr std::string_view ShowCustomIAPPack = "Popup.ShowCustomIAPPack";
inline constexpr std::string_view ShowMultiReward = "Popup.ShowMultiReward";
// Leaves out `Show` as well: the text is "Popup.ThemeIntro".
inline constexpr std::string_view ShowThemeIntro = "Popup.ThemeIntro";
}  // namespace Popup

namespace Panel {
// The name says result but the text says win; the losing side has its own key, `ShowLose`, next to
// it.
inline constexpr std::string_view ShowResult = "Panel.ShowWin";
inline constexpr std::string_view ShowLose = "Panel.ShowLose";
inline constexpr std::string_view ShowItemLose = "Panel.ShowItemLose";
inline constexpr std::string_view ShowScrewChallengeReward = "Panel.ShowScrewChallengeReward";
inline constexpr std::string_view ShowCongratulationReward = "Panel.ShowCongratulationReward";
inline constexpr std::string_view ShowWarningPanel = "Panel.ShowWarningPanel";
inline constexpr std::string_view ShowStartPanel = "Panel.ShowStartPanel";
inline constexpr std::string_view ShowCongratsPanel = "Panel.ShowCongratsPanel";
// The text is "Panel.RewardPanel", apart from the two longer reward keys above, which end in
// `Reward`.
inline constexpr std::string_view ShowReward = "Panel.RewardPanel";
// Starts with a small s in both name and text, and comparison is case-sensitive.
inline constexpr std::string_view showIapPanelMasterPass = "Panel.showIapPanelMasterPass";
}  // namespace Panel

namespace SceneManager {
inline constexpr std::string_view ShowLoading = "SceneManager.ShowLoading";
inline constexpr std::string_view HideLoading = "SceneManager.HideLoading";
inline constexpr std::string_view ChangeScene = "SceneManager.ChangeScene";
inline constexpr std::string_view UnloadScene = "SceneManager.UnloadScene";
inline constexpr std::string_view LoadSceneComplete = "SceneManager.LoadSceneComplete";
}  // namespace SceneManager

namespace Ads {
inline constexpr std::string_view ShowBreakAds = "Ads.ShowBreakAds";
inline constexpr std::string_view HideBreakAds = "Ads.HideBreakAds";
}  // namespace Ads

namespace System {
inline constexpr std::string_view UpdateNoti = "System.UpdateNoti";
}

namespace Spin {
inline constexpr std::string_view UseSpin = "Spin.UseSpin";
}

namespace DailyQuest {
inline constexpr std::string_view FinishTask = "DailyQuest.FinishTask";
}

namespace MasterPass {
inline constexpr std::string_view UpdateInfor = "MasterPass.UpdateInfor";
inline constexpr std::string_view UpdateTutStep = "MasterPass.UpdateTutStep";
inline constexpr std::string_view ShowBonusBank = "MasterPass.ShowBonusBank";
// The name has a small p in `pass` where the text has a capital one.
inline constexpr std::string_view BuyMasterpass = "MasterPass.BuyMasterPass";
}  // namespace MasterPass

namespace WinStreak {
inline constexpr std::string_view PlayInModeWinStreak = "WinStreak.PlayInModeWinStreak";
inline constexpr std::string_view UpdateProgress = "WinStreak.UpdateProgress";
// Easily confused with `SkyRise::UpdateWinStreak`, whose text is the bare "UpdateWinStreak": that
// one lacks the area and has a capital S in `Streak`.
inline constexpr std::string_view UpdateWinstreak = "WinStreak.UpdateWinstreak";
inline constexpr std::string_view UpdateGiftState = "WinStreak.UpdateGiftState";
inline constexpr std::string_view UpdateStreakInIcon = "WinStreak.UpdateStreakInIcon";
}  // namespace WinStreak

// Ror Izev's panel: open on a part, close, and the entrance chain's lost-streak step.
namespace SkyRise {
// These first three texts carry no area, so nothing but their own wording keeps them apart from
// other keys. A new key without an area has to be checked against them.
inline constexpr std::string_view ShowSkyRise = "ShowSkyRise";
inline constexpr std::string_view CloseSkyRise = "CloseSkyRise";
inline constexpr std::string_view UpdateWinStreak = "UpdateWinStreak";
// Test build only: the pages nothing in the game opens, for the gallery.
inline constexpr std::string_view ShowRewardPage = "SkyRise.ShowRewardPage";
inline constexpr std::string_view ShowFadingTower = "SkyRise.ShowFadingTower";
}  // namespace SkyRise

namespace SkyRace {
inline constexpr std::string_view UpdateScore = "SkyRace.UpdateScore";
// `FirstTryProgressive` has an `UpdateRank` too; the area at the front of the text is what
// separates the two messages.
inline constexpr std::string_view UpdateRank = "SkyRace.UpdateRank";
inline constexpr std::string_view Reset = "SkyRace.Reset";
inline constexpr std::string_view EndRace = "SkyRace.EndRace";
inline constexpr std::string_view UserOpponentDone = "SkyRace.UserOpponentDone";
}  // namespace SkyRace

namespace FirstTryProgressive {
// `ShowPopup` is also declared in `Party` and `MysticBrew`, each with a different text. Write the
// namespace out where a key is used, since using-directives for two of them would make the bare
// name ambiguous.
inline constexpr std::string_view ShowPopup = "FirstTryProgressive.ShowPopup";
inline constexpr std::string_view UpdateRank = "FirstTryProgressive.UpdateRank";
// Not the same message as `Panel::ShowLose`, whose text begins with "Panel."
inline constexpr std::string_view ShowLose = "FirstTryProgressive.ShowLose";
}  // namespace FirstTryProgressive

namespace Windows {
inline constexpr std::string_view ShowWindows = "Windows.ShowWindows";
}

// The party window, opened on a part (PumkimPPart); the name is the one the game has always used.
namespace Party {
// The spelling `Pumkin` is part of the key, so a place that writes the text out must match it
// letter for letter.
inline constexpr std::string_view ShowPopup = "ShowPumkinPartyPopup";
}

// Zerevu Devi's window opens at a part, sent as a whole number.
namespace MysticBrew {
// The text contains neither the namespace nor the constant's name, so look for
// "OpenMysticMiniGame" when tracing this message.
inline constexpr std::string_view ShowPopup = "OpenMysticMiniGame";
}

}  // namespace cv::MessageKey
