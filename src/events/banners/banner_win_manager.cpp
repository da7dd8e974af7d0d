/*
 * Runs the banner area of the result screen. Place builds the banners hidden and attaches the
 * manager; each activation then slides the area in, checks which events are available and shows
 * the banner that Choose picks. The behaviour of a banner is looked up once, while it is built, so
 * RegisterBanner has to be called before Place.
 */
#include "events/banners/banner_win_manager.h"

#include <exception>
#include <map>

#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"
#include "events/banners/bolt_rush_banner.h"
#include "events/framework/event_registry.h"
#include "events/framework/live_event_manager.h"
#include "platform/log.h"

namespace cv {

namespace {

constexpr LogTag kLog{"BannerWinManager"};

// Held in the world's statics, so registrations belong to one world. The transparent comparator
// lets find and contains take a string_view.
struct BannerStatics {
    std::map<std::string, BannerWinManager::Behaviour, std::less<>> behaviours;
};

BannerStatics& Statics() {
    return World::Current().Statics<BannerStatics>();
}

// An event whose banner may show: its window still open, unlocked, and not in a break.
bool Available(EventId id) {
    LiveEventManager* manager = EventRegistry::Of(World::Current()).Get(static_cast<int>(id));
    return manager && manager->RemainUntilClose().count() > 0 && manager->IsUnlocked() &&
           manager->EventState() != EventState::Standby;
}

Node* MakeBanner(Node& area, std::string_view layout) {
    try {
        Node& made = Layouts::Instantiate(layout, area);
        // Hidden before its behaviour is attached, so the banner stays out of sight until SetUp
        // chooses it.
        made.SetActive(false);
        auto& behaviours = Statics().behaviours;
        if (auto found = behaviours.find(layout); found != behaviours.end()) found->second(made);
        return &made;
    } catch (const std::exception& e) {
        kLog.Warn("no banner from {}: {}", layout, e.what());
        return nullptr;
    }
}

void Show(Node* banner, bool shown) {
    if (banner) banner->SetActive(shown);
}

}  // namespace

void BannerWinManager::RegisterBanner(std::string layout, Behaviour behaviour) {
    Statics().behaviours[std::move(layout)] = std::move(behaviour);
}

BannerWinManager& BannerWinManager::Place(Node& area) {
    // The default is added only when no behaviour is registered for this layout, so an earlier
    // registration is kept.
    if (!Statics().behaviours.contains(kBoltRushLayout))
        RegisterBanner(std::string(kBoltRushLayout), [](Node& made) { made.Add<BoltRushBanner>(); });
    auto& manager = area.Add<BannerWinManager>();
    manager.bannerRace = MakeBanner(area, kRaceLayout);
    manager.bannerBoltRush = MakeBanner(area, kBoltRushLayout);
    return manager;
}

WinBanner BannerWinManager::Choose(bool raceOK, bool boltOK, int currentLevel) {
    // With both available, level 7 gives the race and level 8 Bolt Rush.
    if (raceOK && boltOK) return currentLevel % 2 != 0 ? WinBanner::Race : WinBanner::BoltRush;
    if (raceOK) return WinBanner::Race;
    if (boltOK) return WinBanner::BoltRush;
    return WinBanner::None;
}

void BannerWinManager::OnCreated() {
    rt = &GetNode();
    // Taken before the first slide. SetUp measures from this stored position, so replaying or
    // interrupting a slide does not make the area drift.
    restPosition_ = rt->position;
}

void BannerWinManager::OnActivated() {
    SetUp();
}

void BannerWinManager::SetUp() {
    // Slides up from under the screen's bottom edge once the result has settled.
    slide_.Kill();
    // With a rest y of 200 the area waits at 700 for one second, then takes half a second to reach
    // 200.
    rt->position = {restPosition_.x, restPosition_.y + 500};
    slide_ = DoMove(*rt, restPosition_, 0.5f).SetDelay(1);

    bool raceOK = Available(EventId::SkyRace);
    bool boltOK = Available(EventId::BoltRush);
    kLog.Error("{}./..{}", raceOK ? "True" : "False", boltOK ? "True" : "False");
    WinBanner choice = Choose(raceOK, boltOK, DataPlayer::GetModule<PlayerLevelData>().GetLevelCurrent());
    // Both banners are set each time, which hides the one chosen at an earlier showing.
    Show(bannerRace, choice == WinBanner::Race);
    Show(bannerBoltRush, choice == WinBanner::BoltRush);
}

}  // namespace cv
