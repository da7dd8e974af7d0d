#pragma once
#include <functional>
#include <optional>

namespace cv {

class World;

// What the core's game state and scene flow ask of floors above it: the services root (ads) and the
// season pass. app/ connects them for each run; with nothing connected each call does nothing, and
// the questions answer as if that part of the game were absent.
struct GameLinks {
    // The level from which finished levels count toward an interstitial; nothing while the services
    // root is missing.
    std::function<std::optional<int>()> firstLevelShowInter;
    // Entering Home takes the banner and the audio icon ad away.
    std::function<void()> hideBannerAndAudioAd;
    // Entering a level, once it has faded in: the banner, then its frame.
    std::function<void()> showBanner;
    std::function<void()> showBannerFrame;
    // The premium season pass was bought this season (it raises the life cap).
    std::function<bool()> seasonPassActive;
    // A sheet of our own (a full-screen ad, the review prompt, the store's sheet) is over the game: the
    // pause it makes is not the player leaving the level.
    std::function<bool()> sheetOpen;

    static GameLinks& Of(World& world);
    static GameLinks& Current();
};

}  // namespace cv
