#pragma once
#include <string>

#include "engine/scene/component.h"

namespace cv {

class Image;
class Node;
class Text;

// One cell of the banner's mini leaderboard: the rank, the avatar in its frame, a short name and the bolts.
class BR_MiniPlayer : public Component {
public:
    Image* ava = nullptr;
    Image* frame = nullptr;
    Text* name = nullptr;
    Text* rank = nullptr;
    Text* bolt = nullptr;
    // The player's own cell stands out (optional in the layout).
    Node* me = nullptr;

    void OnCreated() override;
    // The bolts alone, or "bolts/totalRace" when a total is given.
    void SetPlayer(int rankValue, int avatar, int frameIndex, const std::string& playerName, int bolts, int totalRace);
    void SetMine(bool mine);
    static std::string ShortName(const std::string& playerName);
    static std::string BoltText(int bolts, int totalRace);

private:
    void Bind();
};

}  // namespace cv
