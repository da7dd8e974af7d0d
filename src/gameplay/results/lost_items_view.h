#pragma once

namespace cv {

class Node;
class Text;

// The list of what a lost or abandoned level costs, as the lose window's second tab and the give-up
// window show it: a life, the win streak, the season-pass blocks of the level, the Treasure Hunt stage.
struct LostItemsView {
    Node* heartIcon = nullptr;
    Node* winstreakIcon = nullptr;
    Node* masterPassIcon = nullptr;
    Node* treasureIcon = nullptr;
    Text* crownText = nullptr;
    Text* blockText = nullptr;
    Text* treasureText = nullptr;

    // Finds the entries by their ids: heart, winstreak, masterpass, treasure and their texts.
    static LostItemsView Find(Node& window);
    void Show() const;
};

}  // namespace cv
