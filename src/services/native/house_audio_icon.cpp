/*
 * Imitates an audio ad network with timed routines that report through registered handlers. A
 * caller initializes first and creates the placement once the start has succeeded; only then can
 * it link a place and add handlers, as both calls are dropped for an unknown placement. From there
 * a placement cycles: a load makes it available, ShowAd uses that up and puts the icon on its
 * place, and the end of the play or RemoveAd takes the icon down and starts the next load.
 * Routines hold the component by Ref and look it up again after each wait, because it can be
 * destroyed meanwhile.
 */
#include "services/native/house_audio_icon.h"

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"
#include "platform/log.h"
#include "services/service_links.h"

namespace cv {

namespace {

constexpr LogTag kLog{"house-audio"};

// An app key is a GUID: 36 characters, hyphens at 8, 13, 18 and 23.
bool IsAppKey(std::string_view key) {
    if (key.size() != 36) return false;
    for (size_t i = 0; i < key.size(); ++i) {
        bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        // Catches both a hyphen out of place and a missing one: at index 8 anything but '-' fails,
        // at index 9 a '-' does.
        if (hyphen != (key[i] == '-')) return false;
        // The cast matters: isxdigit is undefined for a negative char, which a non-ASCII byte can
        // be.
        if (!hyphen && !std::isxdigit(static_cast<unsigned char>(key[i]))) return false;
    }
    return true;
}

}  // namespace

void HouseAudioIcon::Initialize(std::string_view appKey) {
    // A second ask while the first is under way gets the one answer.
    if (initialized_ || starting_) return;
    // Returning before starting_ is set leaves the way open for a later call, should the mode have
    // changed by then.
    if (Links().modes.ads == ServiceMode::Hang) return;
    starting_ = true;
    // The key is copied into a string because the routine outlives this call, and the view's text
    // might not.
    Start(AnswerStart(Ref<HouseAudioIcon>(this), std::string(appKey)));
}

Routine HouseAudioIcon::AnswerStart(Ref<HouseAudioIcon> self, std::string appKey) {
    co_await NextFrame();
    HouseAudioIcon* house = self.TryGet();
    if (!house) co_return;
    // Cleared on success and failure alike, so a failed start can be asked for again, even from a
    // failure handler.
    house->starting_ = false;
    // The loops below run over a copy, since a handler may add or remove registrations and so
    // invalidate iterators into startHandlers_.
    std::vector<StartHandler> handlers = house->startHandlers_;
    if (Links().modes.ads == ServiceMode::Fail || !IsAppKey(appKey)) {
        std::string message =
            IsAppKey(appKey) ? "the house audio ad service is failing" : fmt::format("'{}' is not an app key", appKey);
        if (!house->logLevelNone) kLog.Warn("the start failed: {}", message);
        for (const StartHandler& handler : handlers)
            if (handler.life->alive && handler.failure) handler.failure(1, message);
        co_return;
    }
    house->initialized_ = true;
    if (!house->logLevelNone) kLog.Info("started");
    for (const StartHandler& handler : handlers)
        if (handler.life->alive && handler.success) handler.success();
}

void HouseAudioIcon::AddStartHandlers(const Object& owner, std::function<void()> success,
                                      std::function<void(int, std::string)> failure) {
    // The life token lets a notice skip an owner that has died without removing itself. Handlers
    // added after a successful start are not called for it, as nothing repeats the notice.
    startHandlers_.push_back({&owner, owner.LifeToken(), std::move(success), std::move(failure)});
}

void HouseAudioIcon::RemoveStartHandlers(const Object& owner) {
    std::erase_if(startHandlers_, [&](const StartHandler& handler) { return handler.owner == &owner; });
}

HouseAudioIcon::Placement* HouseAudioIcon::Find(std::string_view placementId) {
    // The map's transparent comparator finds a string_view without building a string.
    auto found = placements_.find(placementId);
    return found == placements_.end() ? nullptr : &found->second;
}

const HouseAudioIcon::Placement* HouseAudioIcon::Find(std::string_view placementId) const {
    auto found = placements_.find(placementId);
    return found == placements_.end() ? nullptr : &found->second;
}

void HouseAudioIcon::CreateIconAd(std::string_view placementId) {
    // Asking twice for one placement keeps the first, with its handlers, place and show count.
    if (!initialized_ || Find(placementId)) return;
    placements_.emplace(std::string(placementId), Placement{});
    Start(LoadAd(Ref<HouseAudioIcon>(this), std::string(placementId)));
}

Routine HouseAudioIcon::LoadAd(Ref<HouseAudioIcon> self, std::string placementId) {
    co_await Seconds(kLoadSeconds);
    HouseAudioIcon* house = self.TryGet();
    // In any mode but Ok the load ends without a notice and the placement stays unavailable, so
    // ShowAd answers "NoAd".
    if (!house || Links().modes.ads != ServiceMode::Ok) co_return;
    Placement* placement = house->Find(placementId);
    if (!placement || placement->available || placement->playing) co_return;
    placement->available = true;
    for (const PlacementHandlers& handlers : house->HandlersOf(*placement))
        if (handlers.availabilityChanged) handlers.availabilityChanged(true);
}

bool HouseAudioIcon::PlacementExists(std::string_view placementId) const {
    return Find(placementId) != nullptr;
}

bool HouseAudioIcon::IsAdPlaying(std::string_view placementId) const {
    const Placement* placement = Find(placementId);
    return placement && placement->playing;
}

bool HouseAudioIcon::IsAdAvailable(std::string_view placementId) const {
    const Placement* placement = Find(placementId);
    return placement && placement->available;
}

void HouseAudioIcon::LinkIconToRect(std::string_view placementId, Node& rect) {
    if (Placement* placement = Find(placementId)) placement->rect = Ref<Node>(&rect);
}

void HouseAudioIcon::ShowAd(std::string_view placementId) {
    Placement* placement = Find(placementId);
    if (!placement) return;
    auto fail = [&](const std::string& reason, const std::string& description) {
        for (const PlacementHandlers& handlers : HandlersOf(*placement))
            if (handlers.showFailed) handlers.showFailed(reason, description);
    };
    // This has to come before the availability test: a playing placement is no longer available
    // and would otherwise report "NoAd" for a show that is going well.
    if (placement->playing) return;
    if (!placement->available) return fail("NoAd", "no ad is loaded for the placement");
    // Empty when no place was linked or the linked node is gone.
    Node* rect = placement->rect.TryGet();
    if (!rect) return fail("NoPlace", "the icon is linked to no place on screen");
    try {
        Node& icon = Layouts::Instantiate(layout, *rect);
        placement->icon = Ref<Node>(&icon);
    } catch (const std::exception& e) {
        // This failure and "NoPlace" come before the ad is used up, so the placement stays
        // available and a later ShowAd can try again.
        return fail("NoView", e.what());
    }
    // The state changes before the shown handlers run, so one that asks IsAdPlaying gets true.
    placement->available = false;
    placement->playing = true;
    // The number tells this show's routine from an older one still counting. If show 1 is removed
    // at 4 s and show 2 starts at 6 s, the first routine finishes at 10 s with show 1 against a
    // count of 2 and ends; without the number it would cut show 2 off after 4 s.
    ++placement->shows;
    for (const PlacementHandlers& handlers : HandlersOf(*placement))
        if (handlers.shown) handlers.shown();
    Start(Play(Ref<HouseAudioIcon>(this), std::string(placementId), placement->shows));
}

Routine HouseAudioIcon::Play(Ref<HouseAudioIcon> self, std::string placementId, int show) {
    // The ad's time runs only while the app is in front, as its sound would.
    for (float played = 0; played < kPlaySeconds;) {
        co_await NextFrame();
        HouseAudioIcon* house = self.TryGet();
        if (!house) co_return;
        // Unscaled time keeps the length at kPlaySeconds whatever the game's time scale; while
        // paused the loop still wakes each frame but adds nothing.
        if (!house->paused_) played += static_cast<float>(house->GetWorld().time.unscaledDeltaTime);
    }
    HouseAudioIcon* house = self.TryGet();
    Placement* placement = house ? house->Find(placementId) : nullptr;
    // Removed, or a later show, meanwhile: that one reports itself.
    if (!placement || !placement->playing || placement->shows != show) co_return;
    // The icon goes before the impression is reported, so handlers find the placement no longer
    // playing. For show 3 of placement "p" the transaction id is "house-p-3".
    house->Stop(*placement);
    Impression impression{fmt::format("house-session-{}", show),         "icon", placementId, "US", kPayable,
                          fmt::format("house-{}-{}", placementId, show), ""};
    for (const PlacementHandlers& handlers : house->HandlersOf(*placement))
        if (handlers.impression) handlers.impression(impression);
    house->Start(LoadAd(self, placementId));
}

void HouseAudioIcon::RemoveAd(std::string_view placementId) {
    Placement* placement = Find(placementId);
    // Only a playing ad is removed; one that is loaded but not shown stays available. No
    // impression follows, as Play finds playing false and ends.
    if (!placement || !placement->playing) return;
    Stop(*placement);
    Start(LoadAd(Ref<HouseAudioIcon>(this), std::string(placementId)));
}

void HouseAudioIcon::Stop(Placement& placement) {
    placement.playing = false;
    // The icon may already have been destroyed; the Ref then gives nothing.
    if (Node* icon = placement.icon.TryGet()) icon->Destroy();
    placement.icon.Reset();
}

void HouseAudioIcon::AddPlacementHandlers(std::string_view placementId, const Object& owner,
                                          PlacementHandlers handlers) {
    if (Placement* placement = Find(placementId))
        placement->handlers.push_back({&owner, owner.LifeToken(), std::move(handlers)});
}

void HouseAudioIcon::RemovePlacementHandlers(std::string_view placementId, const Object& owner) {
    if (Placement* placement = Find(placementId))
        std::erase_if(placement->handlers, [&](const Placement::Owned& each) { return each.owner == &owner; });
}

// Returns copies, so a handler can register or remove handlers while the caller is still going
// through the list.
std::vector<AudioIconService::PlacementHandlers> HouseAudioIcon::HandlersOf(const Placement& placement) const {
    std::vector<PlacementHandlers> live;
    for (const Placement::Owned& each : placement.handlers)
        if (each.life->alive) live.push_back(each.handlers);
    return live;
}

// Counts registrations, including those of dead owners that were never removed.
size_t HouseAudioIcon::PlacementHandlerCount(std::string_view placementId) const {
    const Placement* placement = Find(placementId);
    return placement ? placement->handlers.size() : 0;
}

Node* HouseAudioIcon::Icon(std::string_view placementId) const {
    const Placement* placement = Find(placementId);
    return placement ? placement->icon.TryGet() : nullptr;
}

}  // namespace cv
