#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace cv {

class Image;
class Node;
class Text;

// One row of the result screen's mini leaderboard: place, picture, name and a bar of levels won.
class SkyRaceMiniPlayer : public Component {
public:
    Image* ava = nullptr;
    Image* frame = nullptr;
    Text* name = nullptr;
    Text* rank = nullptr;
    Text* race = nullptr;
    Image* fill = nullptr;

    void OnCreated() override;
    void SetPlayer(int place, int avatar, int frameId, const std::string& userName, int levels, int totalRace);
    // "my" is the player; a name of more than 10 characters shows its first 7 and "...".
    static std::string ShortName(const std::string& userName);
};

// The mini leaderboard of the result screen's race banner: the racers in race order, at most five.
class SkyRaceBanner : public Component {
public:
    static constexpr size_t kMaxRows = 5;

    std::vector<SkyRaceMiniPlayer*> players;

    void OnCreated() override;
    void OnActivated() override { SetUp(); }
    void SetUp();
};

}  // namespace cv
