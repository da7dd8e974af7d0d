#include <gtest/gtest.h>

#include "../screens_fixture.h"
#include "core/save/data_player.h"
#include "core/save/player_live_offer_data.h"
#include "core/save/player_setting_data.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/settings/setting.h"
#include "home/settings/settings_gameplay_popup.h"
#include "home/settings/settings_links.h"
#include "home/settings/settings_popup.h"

namespace cv::test {
namespace {

struct SettingsRun : ScreensRun {
    static PlayerSettingData& Stored() { return DataPlayer::GetModule<PlayerSettingData>(); }

    template <class T>
    T& Show(const std::string& layout) {
        T& popup = Open<T>(layout);
        MessageSystem::TriggerEvent(MessageKey::Popup::ShowSettings);
        Frames(40);
        return popup;
    }
};

using SettingsWindows = SettingsRun;

TEST_F(SettingsWindows, EachSwitchFlipsWhatIsStoredAndShowsIt) {
    SettingsLinks::Of(*world).version = "1.4.2";
    auto& popup = Show<SettingsPopup>("settings/settings");
    EXPECT_EQ(popup.txtVersion->Value(), "Version 1.4.2");
    struct Case {
        SliderSetting* slider;
        bool (PlayerSettingData::*stored)() const;
        const char* offEvent;
    };
    std::vector<Case> cases = {{&popup.soundSetting, &PlayerSettingData::GetIsSound, "Setting_Sound_Off"},
                               {&popup.musicSetting, &PlayerSettingData::GetIsMusic, "Setting_Music_Off"},
                               {&popup.vibrationSetting, &PlayerSettingData::GetIsVibration, "Setting_Vibra_Off"}};
    for (const Case& c : cases) {
        EXPECT_TRUE(c.slider->isOn);
        EXPECT_EQ(c.slider->preview->sprite, c.slider->onState);
        c.slider->btnClick->onClick.Emit();
        EXPECT_FALSE((Stored().*c.stored)());
        EXPECT_FALSE(c.slider->isOn);
        EXPECT_EQ(c.slider->preview->sprite, c.slider->offState);
        EXPECT_EQ(c.slider->text->color, c.slider->deActiveColor);
        EXPECT_TRUE(c.slider->offFace->ActiveSelf()) << "the knob on the left with OFF";
        EXPECT_FALSE(c.slider->onFace->ActiveSelf());
        EXPECT_EQ(events.back(), c.offEvent);
        c.slider->btnClick->onClick.Emit();
        EXPECT_TRUE((Stored().*c.stored)());
        EXPECT_TRUE(c.slider->isOn);
        EXPECT_TRUE(c.slider->onFace->ActiveSelf());
        EXPECT_FALSE(c.slider->offFace->ActiveSelf());
    }
    // Opened again, the window shows what was stored.
    Stored().SetMusic(false);
    auto& again = Show<SettingsPopup>("settings/settings");
    EXPECT_FALSE(again.musicSetting.isOn);
    EXPECT_TRUE(again.soundSetting.isOn);
}

TEST_F(SettingsWindows, TheThemeSwitchShowsOnlyWhileTheSeasonalThemeIsOfferedAndGoesBetweenTwoAndNone) {
    auto& plain = Show<SettingsPopup>("settings/settings");
    EXPECT_FALSE(plain.changeThemeBtn->ActiveSelf());

    std::vector<int> changed;
    SettingsLinks& links = SettingsLinks::Of(*world);
    links.remoteTheme = [] { return 2; };
    links.changeTheme = [&changed](int theme) {
        changed.push_back(theme);
        Stored().SetThemeData(theme);
    };
    Stored().SetThemeData(2);
    auto& popup = Show<SettingsPopup>("settings/settings");
    EXPECT_TRUE(popup.changeThemeBtn->ActiveSelf());
    EXPECT_TRUE(popup.changeThemeSetting.isOn);
    popup.changeThemeSetting.OnClick();
    EXPECT_EQ(events.back(), "Setting_Theme_Xmas_Off");
    popup.changeThemeSetting.OnClick();
    EXPECT_EQ(events.back(), "Setting_Theme_Xmas_On");
    EXPECT_EQ(changed, (std::vector<int>{0, 2}));
    EXPECT_TRUE(popup.changeThemeSetting.isOn);
}

TEST_F(SettingsWindows, ThePauseWindowStopsTheLevelAndItsCloseOrResumePlaysOn) {
    game->gameState = GameState::Playing;
    auto& pause = Show<SettingsGameplayPopup>("settings/pause");
    EXPECT_EQ(game->gameState, GameState::Pause);
    ASSERT_NE(pause.btnResume, nullptr);
    pause.btnResume->onClick.Emit();
    EXPECT_EQ(game->gameState, GameState::Playing);
    Frames(40);
    EXPECT_FALSE(pause.isShowing);
}

TEST_F(SettingsWindows, LeavingFromThePauseWindowGoesThroughTheRightWindow) {
    game->gameState = GameState::Playing;
    // No unlimited lives: the give-up window, and the pause window goes.
    auto& pause = Show<SettingsGameplayPopup>("settings/pause");
    pause.OnClickHome();
    EXPECT_TRUE(ear->Asked(Placement::GiveupPopup));
    Frames(40);
    EXPECT_FALSE(pause.isShowing);

    // Unlimited lives: the lose window's leave form over the pause window, the level still paused.
    DataPlayer::GetModule<PlayerLiveOfferData>().AddMoreTimeUnlimitLive(15);
    ear->asked.clear();
    auto& again = Show<SettingsGameplayPopup>("settings/pause");
    again.OnClickHome();
    EXPECT_EQ(ear->asked, std::vector<Placement>{Placement::LosePopup});
    Frames(40);
    EXPECT_TRUE(again.isShowing);
    EXPECT_EQ(game->gameState, GameState::Pause);

    // The daily challenge goes straight home.
    game->gameMode = GameMode::DailyChallenge;
    ear->asked.clear();
    again.OnClickHome();
    EXPECT_TRUE(ear->asked.empty());
    EXPECT_EQ(ear->scenes, std::vector<SceneName>{SceneName::Home});
}

TEST_F(SettingsWindows, TheGearOutsideALevelOpensTheSettingsWindow) {
    Node& gear = Layouts::Instantiate("settings/gear", world->Root());
    auto& setting = gear.Add<Setting>();
    Frames(1);
    setting.btnClick->onClick.Emit();
    EXPECT_EQ(ear->asked, std::vector<Placement>{Placement::SettingPopup});
}

}  // namespace
}  // namespace cv::test
