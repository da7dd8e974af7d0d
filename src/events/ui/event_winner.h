#pragma once
#include <vector>

namespace cv {

class Image;
class Node;
class Text;
struct SpriteFrame;

// The winner over a competition's chest page: the player's own picture in its frame, and the medal of
// the first three or the rank number below them.
//
// Layout ids under the panel: "reward-ava", "reward-frame", "reward-medal", "reward-rank".
struct EventWinner {
    Image* ava = nullptr;
    Image* frame = nullptr;
    Image* medal = nullptr;
    Text* rank = nullptr;
    // The medals of ranks 1 to 3, as the event draws them.
    std::vector<const SpriteFrame*> medals;

    void Bind(Node& panel);
    // A place of 0 (nothing stored) shows neither medal nor number.
    void Show(int place);
};

}  // namespace cv
