#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace cv {

class Node;

// Which event banner the result screen shows.
enum class WinBanner { None, Race, BoltRush };

// The banner area of the level result screen: it slides in under the result and shows at most one event
// banner, Zez Avez's or Dive Zozi's, chosen each time the area shows. With both available the race takes
// the odd levels and Dive Zozi the even ones.
class BannerWinManager : public Component {
public:
    static constexpr std::string_view kBoltRushLayout = "events/bolt_rush/banner";
    static constexpr std::string_view kRaceLayout = "events/race/win_banner";

    Node* bannerBoltRush = nullptr;
    Node* bannerRace = nullptr;
    // The area's own rectangle, which slides.
    Node* rt = nullptr;

    // Builds both banners into the result screen's area and gives it its manager. A banner whose layout
    // is missing or broken is logged and never shows.
    static BannerWinManager& Place(Node& area);
    // What gives a banner layout its behaviour, per run: the race connects its own.
    using Behaviour = std::function<void(Node&)>;
    static void RegisterBanner(std::string layout, Behaviour behaviour);

    static WinBanner Choose(bool raceOK, bool boltOK, int currentLevel);

    void OnCreated() override;
    void OnActivated() override;
    void SetUp();

private:
    Vec2 restPosition_{};
    Tween slide_;
};

}  // namespace cv
