#pragma once

namespace cv {

class Node;

// What the app calls to dress the game in its skins and themes.
namespace SkinHooks {
// In the main scene: the skin catalogues, ThemeManager and SkinManager, the shop's and the intro's
// windows, and the links the lower floors left for them (the reward window's skin sale, the settings'
// theme switch, the remote reload's theme step).
void InstallMain(Node& root);
// On Home: the background skin in use, the theme's Play border, its seasonal props and the skin badge.
void DressHome(Node& screen);
// The loading screen: a seasonal theme's scene and title.
void DressLoading(Node& screen);
// In a level: the background skin behind the board, the board skin's wood and holes, the screw skin.
void DressLevel(Node& screen);
}  // namespace SkinHooks

}  // namespace cv
