#pragma once

namespace cv {

class Image;
class Node;
class Text;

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
// The level's start banner as it shows: outside the default theme its ribbon and back take the theme's
// pictures (the back at their own size), and in every theme the title takes the theme's font; what the
// theme does not name stays as it is.
void ThemeStartPanel(Image* panel1, Image* panel2, Text* title);
}  // namespace SkinHooks

}  // namespace cv
