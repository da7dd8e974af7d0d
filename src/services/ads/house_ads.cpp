/*
 * Plays both ad networks inside the game: it draws the ads as nodes above the game's root and
 * answers through the callbacks the real SDKs would use. A request reads the service mode and the
 * network, then puts its answer in a queue with Later; Pump, called each frame, advances the
 * clock, runs the answers that are due, ticks the open screens and brings the banners in line with
 * their flags. Nothing is answered from inside the request itself. In Hang mode requests get no
 * answer, and in Fail mode loads and shows get an error.
 */
#include "services/ads/house_ads.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/text.h"
#include "platform/log.h"
#include "services/outside_sheets.h"
#include "services/service_links.h"

namespace cv {
namespace {
constexpr LogTag kLog{"house-ads"};
// A full-screen ad is the platform's, in front of every screen of the game, its notices included. A
// banner lies in its frame along the bottom, in the frame's band, so the level's buttons stay in front.
constexpr int kBannerSorting = -1;
constexpr int kScreenSorting = 3000;
constexpr int kNoAd = 1001;
constexpr int kFailing = 1002;
constexpr int kNoNetwork = 1003;

AdError Failing() {
    return {kFailing, "the house ad service is failing"};
}
AdError NoNetwork() {
    return {kNoNetwork, "no network"};
}
}  // namespace

// The match is exact and case-sensitive: "late" is read, "Late" gives nullopt, and the caller then
// keeps its default.
std::optional<HouseAnswer> ParseHouseAnswer(std::string_view text) {
    if (text == "once") return HouseAnswer::Once;
    if (text == "twice") return HouseAnswer::Twice;
    if (text == "late") return HouseAnswer::Late;
    return std::nullopt;
}

// The order matters: Open uses the value as an index into its list of layouts, so a new kind needs
// its layout at the same place.
enum class HouseScreenKind { Interstitial, Rewarded, AppOpen };

// One open full-screen ad. screens_ owns it, while button handlers hold it weakly, so a late click
// cannot bring a closed screen back.
struct HouseAds::Screen {
    HouseScreenKind kind;
    Ref<Node> node;
    // Real seconds on screen, added up by Pump; the reward countdown is worked out from it.
    double shownFor = 0;
    // Set once by Tick at the end of the video, which also stops further ticks from granting
    // again.
    bool rewarded = false;
    bool closed = false;
    AppOpenAdEvents appOpen;
};

// What a banner view shares with the service. The view is the lasting owner; views_ and queued
// answers hold weak pointers, so when the view goes its pending answers lapse.
struct HouseAds::BannerState {
    std::string unitId;
    BannerViewEvents events;
    // Empty until a load succeeds, and no node is drawn before that.
    std::optional<BannerResponseInfo> info;
    Ref<Node> node;
    bool collapsible = false;
    bool visible = false;
    bool destroyed = false;
};

// ---- The first network's ads ----

class HouseAppOpenAd : public AppOpenAd {
public:
    explicit HouseAppOpenAd(HouseAds& house) : house_(house) {}
    // Good for one show, and for none once destroyed.
    bool CanShowAd() const override { return !shown_ && !destroyed_; }
    void Show(AppOpenAdEvents events) override {
        if (!CanShowAd()) {
            // Even this refusal goes through the queue, so the caller never hears back while still
            // inside Show.
            house_.Later(0, [failed = events.failedToShow] {
                if (failed) failed({kNoAd, "this app-open ad was shown or destroyed already"});
            });
            return;
        }
        // Marked first, so the ad is spent even if the service then fails or hangs on the show.
        shown_ = true;
        house_.ShowAppOpen(std::move(events));
    }
    // Prevents a later show; a screen that is already open stays until the player closes it.
    void Destroy() override { destroyed_ = true; }

private:
    HouseAds& house_;
    bool shown_ = false;
    bool destroyed_ = false;
};

class HouseBannerView : public BannerView {
public:
    HouseBannerView(HouseAds& house, std::shared_ptr<HouseAds::BannerState> state)
        : house_(house), state_(std::move(state)) {}
    // state_ is still alive in the destructor's body, so SyncBanners can lock the weak pointer and
    // remove the node. Without this call the banner would stay on screen with no owner.
    ~HouseBannerView() override { Destroy(); }

    void Load(std::map<std::string, std::string> extras) override {
        ServiceMode mode = house_.Mode();
        // No answer of either kind follows here, which is how a network that hangs looks to the
        // game.
        if (mode == ServiceMode::Hang || state_->destroyed) return;
        std::weak_ptr<HouseAds::BannerState> weak = state_;
        if (mode == ServiceMode::Fail || !house_.Reachable()) {
            AdError error = mode == ServiceMode::Fail ? Failing() : NoNetwork();
            house_.Later(HouseAds::kLoadSeconds, [weak, error] {
                // The view may be gone or destroyed by the time the answer is due; either way the
                // error is dropped.
                auto state = weak.lock();
                if (state && !state->destroyed && state->events.loadFailed) state->events.loadFailed(error);
            });
            return;
        }
        house_.Later(HouseAds::kLoadSeconds, [this_house = &house_, weak, extras] {
            // This lock also keeps the state and its callbacks alive to the end, should one of
            // them destroy the view.
            auto state = weak.lock();
            if (!state || state->destroyed) return;
            auto collapsible = extras.find("collapsible");
            // Only the value "bottom" asks for the folding layout; a missing key or another value
            // gives the plain banner.
            state->collapsible = collapsible != extras.end() && collapsible->second == "bottom";
            state->info = BannerResponseInfo{"house-banner-" + std::to_string(this_house->frame_), extras,
                                             std::string(HouseAds::kNetworkName)};
            // Comes after info is set and before the game is told: a view that was shown before
            // its load finished gets its node now.
            this_house->SyncBanners();
            if (state->events.loaded) state->events.loaded();
            if (state->events.impressionRecorded) state->events.impressionRecorded();
            if (state->events.paid) state->events.paid({HouseAds::kBannerMicros, "USD"});
        });
    }
    // Before the load completes this is just a wish: the node appears when info arrives.
    void Show() override {
        state_->visible = true;
        house_.SyncBanners();
    }
    void Hide() override {
        state_->visible = false;
        house_.SyncBanners();
    }
    void Destroy() override {
        // The owner may destroy the view and its destructor calls this again, so a second call has
        // to do nothing.
        if (state_->destroyed) return;
        state_->destroyed = true;
        house_.SyncBanners();
    }
    std::optional<BannerResponseInfo> ResponseInfo() const override { return state_->info; }

private:
    HouseAds& house_;
    std::shared_ptr<HouseAds::BannerState> state_;
};

// ---- The service ----

HouseAds& HouseAds::Current() {
    // One service per World, made on first use, so clock, queue and loaded ads start afresh with a
    // new World.
    return World::Current().Statics<HouseAds>();
}

HouseAds::HouseAds() {
    // A test asks for answers twice or late through the settings ("ads_answer": once, twice or late).
    const Settings* settings = Links().settings;
    // Without settings the member defaults stand, as they do when ads_answer is empty.
    if (!settings) return;
    std::string text = settings->GetString("ads_answer");
    if (!text.empty()) {
        if (auto parsed = ParseHouseAnswer(text))
            answer = *parsed;
        else
            kLog.Warn("ads_answer \"{}\" is none of once, twice, late; the ads answer once", text);
    }
    lateSeconds = static_cast<float>(settings->GetDouble("ads_late_seconds", lateSeconds));
}
HouseAds::~HouseAds() = default;

// Read anew at each request and each Pump, so a change of mode during a run applies from the next
// call.
ServiceMode HouseAds::Mode() const {
    return Links().modes.ads;
}

bool HouseAds::Reachable() const {
    Network* network = Links().network;
    // With no network object connected the service counts as online.
    return !network || network->Reachable();
}

// Every answer waits for a later Pump: one queued in frame 10 runs in frame 11 at the earliest,
// even with a delay of 0. In Late mode lateSeconds is added to the delay.
void HouseAds::Later(float after, std::function<void()> call) {
    double at = clock_ + after + (answer == HouseAnswer::Late ? lateSeconds : 0);
    // The repeat is queued first because the line below moves the call away. Its frame limit is
    // one higher, so with no delay the two copies run in frames 11 and 12, not together.
    if (answer == HouseAnswer::Twice) queue_.push_back({frame_ + 2, at, order_++, call});
    queue_.push_back({frame_ + 1, at, order_++, std::move(call)});
}

// An exception from one answer is reported and goes no further, so the remaining answers and the
// rest of Pump still run.
void HouseAds::Run(const std::function<void()>& call) {
    try {
        call();
    } catch (...) {
        ReportUncaught(std::current_exception(), "an ad network's answer");
    }
}

void HouseAds::Pump(float realSeconds) {
    ++frame_;
    clock_ += realSeconds;

    // Like the network it stands for, the house loads a rewarded video by itself once it can again:
    // the game asks for one only when it is online.
    bool reachable = Reachable();
    ServiceMode mode = Mode();
    // True on the change alone, when the network or the mode has just recovered, so an outage
    // leads to one reload and not one per frame. If the network returns while the mode still
    // fails, the check below refuses, and the later change of mode counts as its own return.
    bool returned = (!lastReachable_ && reachable) || (lastMode_ != ServiceMode::Ok && mode == ServiceMode::Ok);
    lastReachable_ = reachable;
    lastMode_ = mode;
    if (returned && videoStarted_ && rewardedWanted_ && !rewardedAvailable_ && mode == ServiceMode::Ok && reachable) {
        kLog.Info("the ads are back: loading a rewarded video");
        LoadRewardedVideo();
    }

    // Due answers are taken out of the queue before any of them runs, since an answer may call
    // Later and add to the queue, which would upset a loop over it.
    std::vector<Answer> due;
    for (auto it = queue_.begin(); it != queue_.end();) {
        // Both limits must be met. The small margin lets an answer through when summed frame times
        // fall a hair short of its time.
        if (it->frame <= frame_ && it->at <= clock_ + 1e-9) {
            due.push_back(std::move(*it));
            it = queue_.erase(it);
        } else {
            ++it;
        }
    }
    // Earlier times go first and equal times keep the order of the requests: an answer for 0.5 s
    // runs before one for 1.0 s even if it was queued later.
    std::sort(due.begin(), due.end(),
              [](const Answer& a, const Answer& b) { return a.at != b.at ? a.at < b.at : a.order < b.order; });
    for (const Answer& each : due) Run(each.call);

    // Ticks run over a copy, so the loop stays valid and the screens stay alive if the list
    // changes meanwhile.
    std::vector<std::shared_ptr<Screen>> screens = screens_;
    for (const auto& screen : screens) {
        screen->shownFor += realSeconds;
        Tick(*screen);
    }
    // Repeated every frame as a repair: a wanted banner whose node has disappeared is built again.
    SyncBanners();
}

// Counts app-open screens alone. Interstitials and rewarded videos open an outside sheet when
// shown, which the app-open ad does not.
bool HouseAds::HoldsTheGame() const {
    return std::any_of(screens_.begin(), screens_.end(),
                       [](const auto& screen) { return screen->kind == HouseScreenKind::AppOpen; });
}

std::vector<Node*> HouseAds::FullScreens() const {
    std::vector<Node*> nodes;
    for (const auto& screen : screens_)
        if (Node* node = screen->node.TryGet()) nodes.push_back(node);
    return nodes;
}

// The second network's banner is looked at first, then the views in the order they were created;
// null when none has a node.
Node* HouseAds::ShownBanner() const {
    if (Node* node = standardBanner_.TryGet()) return node;
    for (const auto& weak : views_)
        if (auto state = weak.lock())
            if (Node* node = state->node.TryGet()) return node;
    return nullptr;
}

// Made at first use and kept in its slot; if the node has been destroyed, TryGet gives null and a
// new layer is built. Banners and full screens have separate layers because their sorting orders
// differ.
Node& HouseAds::Layer(bool banners) {
    Ref<Node>& slot = banners ? bannerLayer_ : screenLayer_;
    if (Node* layer = slot.TryGet()) return *layer;
    Node& layer = World::Current().Root().AddChild(banners ? "house-banners" : "house-ads");
    layer.anchorMin = {0, 0};
    layer.anchorMax = {1, 1};
    layer.overrideSorting = true;
    layer.sortingOrder = banners ? kBannerSorting : kScreenSorting;
    // Lets the buttons in this layer receive touches.
    layer.Add<Raycaster>();
    slot = Ref<Node>(&layer);
    return layer;
}

// ---- Full-screen ads ----

void HouseAds::Open(std::shared_ptr<Screen> screen) {
    static constexpr std::string_view kLayouts[] = {"ads/interstitial", "ads/rewarded", "ads/app_open"};
    Node& node = Layouts::Instantiate(kLayouts[static_cast<int>(screen->kind)], Layer(false));
    screen->node = Ref<Node>(&node);
    std::weak_ptr<Screen> weak = screen;
    // Builds a click handler that knows whether it means a skip. It holds the screen weakly, so a
    // click after the close finds nothing to do.
    auto close = [this, weak](bool skipped) {
        return [this, weak, skipped] {
            if (auto open = weak.lock()) Close(*open, skipped);
        };
    };
    // Both buttons are optional here, so layouts with either one share this loop, and each counts
    // as a normal close.
    for (std::string_view id : {"close", "continue"})
        if (Node* button = node.FindById(id))
            if (Button* face = button->Get<Button>()) face->OnClick(node, close(false));
    if (screen->kind == HouseScreenKind::Rewarded) {
        node.Find<Button>("skip").OnClick(node, close(true));
        // Until the video ends, skip is the one way out; Tick brings these three back when the
        // reward is earned.
        node.Require("close").SetActive(false);
        node.Require("continue").SetActive(false);
        node.Require("earned").SetActive(false);
    }
    screens_.push_back(std::move(screen));
    // Ticked at once, with no time passed, so that a rewarded video shows its fill and countdown
    // from the start and not from the next Pump.
    Tick(*screens_.back());
}

void HouseAds::Tick(Screen& screen) {
    // Nothing is left to do for other kinds or after the reward, so the switch of buttons below
    // happens once.
    if (screen.kind != HouseScreenKind::Rewarded || screen.rewarded) return;
    Node* node = screen.node.TryGet();
    if (!node) return;
    double left = kRewardSeconds - screen.shownFor;
    node->Find<Image>("fill").fillAmount = static_cast<float>(std::clamp(screen.shownFor / kRewardSeconds, 0.0, 1.0));
    if (left > 1e-6) {
        // Rounded up, so 4.2 seconds left reads 5. Taking off the margin first keeps a rounding
        // error such as 4.0000001 at 4 and not 5.
        node->Find<Text>("countdown").Set("Reward in " + std::to_string(static_cast<int>(std::ceil(left - 1e-6))));
        return;
    }
    // Watched to the end: the network says so once, and the way out changes from skip to continue.
    screen.rewarded = true;
    kLog.Info("rewarded video watched to the end");
    node->Require("countdown").SetActive(false);
    node->Require("skip").SetActive(false);
    node->Require("earned").SetActive(true);
    node->Require("close").SetActive(true);
    node->Require("continue").SetActive(true);
    // This is where the reward event is queued, so a skipped video sends its closed event without
    // a rewarded one.
    Later(0, [this] {
        if (events_.rewarded) events_.rewarded();
    });
}

void HouseAds::Close(Screen& screen, bool skipped) {
    // A second click in the same frame must not close the outside sheet twice or send a second
    // closed event.
    if (screen.closed) return;
    screen.closed = true;
    if (Node* node = screen.node.TryGet()) {
        node->SetActive(false);
        node->Destroy();
    }
    // Holds the screen while it leaves the list, since screen is a reference still read below and
    // the list may have been the last owner.
    std::shared_ptr<Screen> keep;
    for (auto it = screens_.begin(); it != screens_.end(); ++it) {
        if (it->get() != &screen) continue;
        keep = *it;
        screens_.erase(it);
        break;
    }
    switch (screen.kind) {
        case HouseScreenKind::Interstitial:
            kLog.Info("interstitial closed");
            // Pairs with the Open in ShowInterstitial; the rewarded case below does the same for
            // its own, and an app-open ad has no sheet to close.
            OutsideSheets::Close();
            Later(0, [this] {
                if (events_.interstitialClosed) events_.interstitialClosed();
            });
            break;
        case HouseScreenKind::Rewarded:
            kLog.Info("rewarded video {}", skipped ? "skipped" : "closed");
            OutsideSheets::Close();
            Later(0, [this] {
                if (events_.rewardedClosed) events_.rewardedClosed();
            });
            break;
        case HouseScreenKind::AppOpen:
            kLog.Info("app-open ad closed");
            // The callback is copied out because the screen will be gone when the answer runs.
            Later(0, [closed = screen.appOpen.closed] {
                if (closed) closed();
            });
            break;
    }
}

// ---- The first network ----

void HouseAds::Initialize(std::function<void()> completed) {
    // Fail mode still completes the start, so the caller goes on to its first load and hears the
    // error there.
    if (Mode() == ServiceMode::Hang) return;
    // The start itself needs nothing of the network; what fails afterwards are the loads.
    Later(0, std::move(completed));
}

void HouseAds::LoadAppOpenAd(const std::string& unitId,
                             std::function<void(std::shared_ptr<AppOpenAd>, const AdError&)> done) {
    ServiceMode mode = Mode();
    if (mode == ServiceMode::Hang) return;
    kLog.Info("loading an app-open ad for {}", unitId);
    if (mode == ServiceMode::Fail || !Reachable()) {
        // When the service fails and the network is down as well, the service failure is the one
        // reported.
        AdError error = mode == ServiceMode::Fail ? Failing() : NoNetwork();
        Later(kLoadSeconds, [done, error] { done(nullptr, error); });
        return;
    }
    // The outcome was settled at the request: a network lost during the load does not turn this
    // into an error. The ad object is made when the answer runs.
    Later(kLoadSeconds, [this, done] { done(std::make_shared<HouseAppOpenAd>(*this), {}); });
}

void HouseAds::ShowAppOpen(AppOpenAdEvents events) {
    ServiceMode mode = Mode();
    // Neither opened nor failedToShow will come, so the caller needs a time limit of its own.
    if (mode == ServiceMode::Hang) return;
    if (mode == ServiceMode::Fail) {
        Later(0, [failed = events.failedToShow] {
            if (failed) failed(Failing());
        });
        return;
    }
    auto screen = std::make_shared<Screen>();
    screen->kind = HouseScreenKind::AppOpen;
    // Copied here, as the screen needs closed later on, while the original moves into the opening
    // answer below.
    screen->appOpen = events;
    Open(std::move(screen));
    Later(0, [events = std::move(events)] {
        if (events.opened) events.opened();
        if (events.impressionRecorded) events.impressionRecorded();
        if (events.paid) events.paid({kAppOpenMicros, "USD"});
    });
}

std::unique_ptr<BannerView> HouseAds::CreateBannerView(const std::string& unitId, BannerViewEvents events) {
    auto state = std::make_shared<BannerState>();
    state->unitId = unitId;
    state->events = std::move(events);
    // Clears out entries whose view is gone, so the list does not grow with each new banner.
    std::erase_if(views_, [](const auto& weak) { return weak.expired(); });
    views_.push_back(state);
    return std::make_unique<HouseBannerView>(*this, std::move(state));
}

// Compares what each banner should show with what it has: it builds a missing node, removes an
// unwanted one and otherwise leaves things alone, so it can be called after any change and every
// frame.
void HouseAds::SyncBanners() {
    // The layer is made only when a banner is wanted, so a run without ads adds nothing to the tree.
    auto sync = [this](Ref<Node>& slot, bool wanted, std::string_view layout, const std::function<void(Node&)>& made) {
        Node* node = slot.TryGet();
        if (wanted && !node) {
            Node& banner = Layouts::Instantiate(layout, Layer(true));
            slot = Ref<Node>(&banner);
            // Runs once per new node, so the fold button gets one handler however often the sync
            // repeats.
            if (made) made(banner);
        } else if (!wanted && node) {
            // Hidden as well as destroyed, and the slot is emptied so that the next wish builds a
            // new node.
            node->SetActive(false);
            node->Destroy();
            slot.Reset();
        }
    };
    // The second network's banner needs both a finished load and a wish to display, in whichever
    // order they come.
    sync(standardBanner_, bannerLoaded_ && bannerDisplayed_, "ads/banner", nullptr);
    for (const auto& weak : views_) {
        auto state = weak.lock();
        if (!state) continue;
        bool wanted = state->info && state->visible && !state->destroyed;
        // The layout is picked when the node is built; a node that already stands keeps the one it
        // has.
        sync(state->node, wanted, state->collapsible ? "ads/collapsible_banner" : "ads/banner", [weak](Node& banner) {
            Node* collapse = banner.FindById("banner-collapse");
            if (!collapse) return;
            // Folding down is the banner's own business; the game only hears that it was used.
            collapse->Get<Button>()->OnClick(banner, [weak] {
                // The handler belongs to a node and the state may be gone by the click, so both
                // are looked up again.
                auto folded = weak.lock();
                Node* node = folded ? folded->node.TryGet() : nullptr;
                if (!node) return;
                node->Require("expanded").SetActive(false);
                node->Require("strip").SetActive(true);
                if (folded->events.closed) folded->events.closed();
            });
        });
    }
}

// ---- The second network ----

void HouseAds::ValidateIntegration() {
    kLog.Info("integration: interstitial, rewarded video and banner screens are in place");
}

void HouseAds::SetMetaData(const std::string& key, const std::string& value) {
    kLog.Info("metadata {} = {}", key, value);
}

void HouseAds::Init(const std::string& appKey, const std::vector<VideoAdUnit>& units) {
    (void)appKey;  // an app key is never logged
    // Remembered even if the start fails, but Pump uses it only once videoStarted_ is set.
    rewardedWanted_ = std::find(units.begin(), units.end(), VideoAdUnit::RewardedVideo) != units.end();
    ServiceMode mode = Mode();
    // Fail and Hang both leave the service unstarted and send no initCompleted. Another Init in Ok
    // mode is needed before loads can succeed.
    if (mode != ServiceMode::Ok) {
        kLog.Warn("the house ad service does not start: it is {}", ServiceModeName(mode));
        return;
    }
    videoStarted_ = true;
    Later(0, [this] {
        if (events_.initCompleted) events_.initCompleted();
    });
}

void HouseAds::InitAdQuality(const std::string& appKey, std::function<void()> succeeded,
                             std::function<void(int, const std::string&)> failed) {
    (void)appKey;
    ServiceMode mode = Mode();
    if (mode == ServiceMode::Hang) return;
    if (mode == ServiceMode::Fail) {
        Later(0, [failed] {
            if (failed) failed(kFailing, Failing().description);
        });
        return;
    }
    Later(0, std::move(succeeded));
}

// Shared by the second network's three loads. The causes are tried in order: failing service, then
// not started, then no network; so an unstarted service that is also offline reports "not
// started".
void HouseAds::LoadLater(std::function<void(const AdError&)> failed, std::function<void()> loaded) {
    ServiceMode mode = Mode();
    if (mode == ServiceMode::Hang) return;
    if (mode == ServiceMode::Fail || !Reachable() || !videoStarted_) {
        AdError error = mode == ServiceMode::Fail ? Failing()
                        : !videoStarted_          ? AdError{kNoAd, "not started"}
                                                  : NoNetwork();
        Later(kLoadSeconds, [failed = std::move(failed), error] { failed(error); });
        return;
    }
    Later(kLoadSeconds, std::move(loaded));
}

void HouseAds::LoadInterstitial() {
    LoadLater(
        [this](const AdError& error) {
            if (events_.interstitialLoadFailed) events_.interstitialLoadFailed(error);
        },
        [this] {
            // Set when the answer runs, not at the request, so a show during the load still fails
            // with "no interstitial is loaded".
            interstitialReady_ = true;
            if (events_.interstitialReady) events_.interstitialReady();
        });
}

void HouseAds::ShowInterstitial() {
    ServiceMode mode = Mode();
    if (mode == ServiceMode::Hang) return;
    if (!interstitialReady_ || mode == ServiceMode::Fail) {
        AdError error = interstitialReady_ ? Failing() : AdError{kNoAd, "no interstitial is loaded"};
        // Kept before the flag is cleared. With an ad loaded and the service failing, the game
        // hears opened and then the failure; with no ad loaded it hears just the failure.
        bool opens = interstitialReady_;
        interstitialReady_ = false;
        Later(0, [this, error, opens] {
            if (opens && events_.interstitialOpened) events_.interstitialOpened();
            if (events_.interstitialShowFailed) events_.interstitialShowFailed(error);
        });
        return;
    }
    // Each load is good for one show, so the next one needs a new LoadInterstitial.
    interstitialReady_ = false;
    auto screen = std::make_shared<Screen>();
    screen->kind = HouseScreenKind::Interstitial;
    Open(std::move(screen));
    // Opened once the screen exists; Close ends it, so each show has one open and one close.
    OutsideSheets::Open();
    Later(0, [this] {
        if (events_.interstitialOpened) events_.interstitialOpened();
        if (events_.impression)
            events_.impression(IronSourceImpression{std::string(kNetworkName), "interstitial", kInterstitialRevenue});
    });
}

void HouseAds::LoadRewardedVideo() {
    // Only the load fails: an "unavailable" here would have the game ask again at every frame.
    LoadLater(
        [this](const AdError& error) {
            if (events_.rewardedLoadFailed) events_.rewardedLoadFailed(error);
        },
        [this] {
            rewardedAvailable_ = true;
            if (events_.rewardedAvailabilityChanged) events_.rewardedAvailabilityChanged(true);
        });
}

void HouseAds::ShowRewardedVideo() {
    ServiceMode mode = Mode();
    if (mode == ServiceMode::Hang) return;
    if (!rewardedAvailable_ || mode == ServiceMode::Fail) {
        AdError error = rewardedAvailable_ ? Failing() : AdError{kNoAd, "no rewarded video is loaded"};
        bool opens = rewardedAvailable_;
        // The video is used up even by a failed show, and the game is told so last, after the
        // failure. If none was loaded, availability has not changed and no notice is sent.
        rewardedAvailable_ = false;
        Later(0, [this, error, opens] {
            if (opens && events_.rewardedOpened) events_.rewardedOpened();
            if (events_.rewardedShowFailed) events_.rewardedShowFailed(error);
            if (opens && events_.rewardedAvailabilityChanged) events_.rewardedAvailabilityChanged(false);
        });
        return;
    }
    rewardedAvailable_ = false;
    auto screen = std::make_shared<Screen>();
    screen->kind = HouseScreenKind::Rewarded;
    Open(std::move(screen));
    OutsideSheets::Open();
    Later(0, [this] {
        if (events_.rewardedOpened) events_.rewardedOpened();
        // Follows the opened event: the loaded video is now in use, so the game must load another
        // before it offers one again.
        if (events_.rewardedAvailabilityChanged) events_.rewardedAvailabilityChanged(false);
        if (events_.impression)
            events_.impression(IronSourceImpression{std::string(kNetworkName), "rewarded_video", kRewardedRevenue});
    });
}

void HouseAds::LoadBanner() {
    LoadLater(
        [this](const AdError& error) {
            if (events_.bannerLoadFailed) events_.bannerLoadFailed(error);
        },
        [this] {
            // Stays set from then on, so hiding and displaying again needs no further load.
            bannerLoaded_ = true;
            SyncBanners();
            if (events_.bannerLoaded) events_.bannerLoaded();
            if (events_.impression)
                events_.impression(IronSourceImpression{std::string(kNetworkName), "banner", std::nullopt});
        });
}

void HouseAds::DisplayBanner() {
    // May come before the load has finished; the node then appears when bannerLoaded_ is set.
    bannerDisplayed_ = true;
    SyncBanners();
}

void HouseAds::HideBanner() {
    // The loaded mark is untouched, so DisplayBanner can bring the banner back at once.
    bannerDisplayed_ = false;
    SyncBanners();
}

void HouseAds::OnApplicationPause(bool paused) {
    kLog.Info("application {}", paused ? "paused" : "resumed");
}

}  // namespace cv
