#pragma once
#include <boost/describe.hpp>
#include <map>
#include <string>
#include <vector>

#include "core/data/data_assets.h"

namespace cv {

// The themed sprites, rigs and fonts of a theme.
enum class ElementTheme {
    Bg = 0,
    PlayBtn = 1,
    HomeTab = 2,
    StartPanel1 = 3,
    StartPanel2 = 4,
    GameTittle = 5,
    PlayBtnBorder = 6
};
BOOST_DESCRIBE_ENUM(ElementTheme, Bg, PlayBtn, HomeTab, StartPanel1, StartPanel2, GameTittle, PlayBtnBorder)
enum class AnimationTheme { Tittle = 0, ScrewLevelClimber = 1 };
BOOST_DESCRIBE_ENUM(AnimationTheme, Tittle, ScrewLevelClimber)
enum class TextTheme { StartTxt = 0 };
BOOST_DESCRIBE_ENUM(TextTheme, StartTxt)

// One theme's assets, by name: sprites and fonts as the atlas and font store know them, rigs by their
// data file, the music by its clip name.
struct ThemeData {
    Theme themeType = Theme::Normal;
    std::map<TextTheme, std::string> textParts;
    std::map<ElementTheme, std::string> parts;
    std::map<AnimationTheme, std::string> animParts;
    std::string bg;

    // The entry of a key, or nothing when the theme has none.
    const std::string* GetElement(ElementTheme key) const;
    const std::string* GetAnimation(AnimationTheme key) const;
    const std::string* GetTxtFont(TextTheme key) const;
};

// data/skins/themes.json, indexed by theme id. A theme that cannot be read is left out with a log line;
// a damaged file gives no themes at all.
std::vector<ThemeData> LoadThemes();

}  // namespace cv
