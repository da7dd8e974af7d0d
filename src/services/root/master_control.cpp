/*
 * Creates the services root and brings its services up. The first root to be created claims the
 * instance slot, loads the attribution tokens, finds its child components, reads the probe
 * addresses and then runs Init; a later root destroys its node. Static accessors reach the live
 * root and the shared flags through state kept with the current World, and the start and focus
 * events each launch an internet probe.
 */
#include "services/root/master_control.h"

#include "engine/assets/asset_store.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "platform/log.h"
#include "services/ads/audio_icon_ads.h"
#include "services/ads/master_ads_controller.h"
#include "services/fire_base_manager.h"
#include "services/remote/remote_reload.h"
#include "services/sdk/sdk_ids.h"
#include "services/service_links.h"

namespace cv {
namespace {
constexpr LogTag kLog{"services"};

// Held through World and not as plain globals, so the instance and the two flags belong to the
// World that is current when they are read.
struct RootStatics {
    Ref<MasterControl> instance;
    bool isShowingIAP = false;
    bool isShowingRate = false;
};
RootStatics& Statics() {
    return World::Current().Statics<RootStatics>();
}

template <class T>
T* FirstInChildren(const Node& node) {
    // While a scene wakes, the root is created before its children are live: look at every child that
    // is switched on, live yet or not.
    std::vector<T*> found;
    // Switched-off children are collected here as well and filtered out below.
    node.GetInChildren(found, true);
    std::erase_if(found, [](T* each) {
        const auto* component = dynamic_cast<const Component*>(each);
        if (!component) return false;
        // The walk goes up to the topmost node, so a component is dropped when its own node or any
        // ancestor is switched off. An object that is not a Component has no node to test and is
        // kept.
        for (const Node* n = &component->GetNode(); n; n = n->Parent())
            if (!n->ActiveSelf()) return true;
        return false;
    });
    return found.empty() ? nullptr : found.front();
}
}  // namespace

MasterControl* MasterControl::Instance() {
    return Statics().instance.TryGet();
}

AttributionTokens* MasterControl::Tokens() {
    MasterControl* root = Instance();
    return root ? &root->attribution : nullptr;
}

// Returns a reference, so callers set the flag by assigning to the call's result.
bool& MasterControl::IsShowingIAP() {
    return Statics().isShowingIAP;
}

bool& MasterControl::IsShowingRate() {
    return Statics().isShowingRate;
}

bool MasterControl::IsConnectInternet() {
    Network* network = Links().network;
    // Without a network service the answer is true, so features that ask are not held back by its
    // absence.
    return !network || network->Reachable();
}

void MasterControl::OnCreated() {
    RootStatics& statics = Statics();
    if (!statics.instance) {
        statics.instance = Ref<MasterControl>(this);
        Load(sdk::ConfigHandler::GetConfig());
        // The root sits outside every scene, so no scene change unloads it.
        adsController = FirstInChildren<MasterAdsController>(GetNode());
        audioAdManager = FirstInChildren<AudioIconAds>(GetNode());
        firebaseManager = FirstInChildren<FireBaseManager>(GetNode());
        if (const Settings* settings = Links().settings) {
            hosts = settings->GetList(setting::kProbeHosts);
            endpoints = settings->GetList(setting::kProbeUrls);
        }
        // Gives the probe an address before the search has measured any host; with an empty
        // bestHost the probe reports false.
        if (!hosts.empty()) bestHost = hosts.front();
        // The ad settings are the first thing reloaded whenever the remote values arrive.
        ReloadHooks().Connect(RemoteReloadStep::AdSettings, [] {
            // Looks the root up when the step runs instead of capturing this, so the hook does
            // nothing if no root is live by then.
            if (MasterControl* root = Instance()) root->LoadRemoteAd();
        });
        // Must come after hosts is filled, since the search works on a copy of the list.
        Start(PingHost());
    } else {
        // Only a second load of the main scene makes a second root; the first one stays in charge.
        kLog.Warn("a second services root on {}: it removes itself", GetNode().name);
        GetNode().Destroy();
    }
    // Reached by a second root too, where it ends at once if the first is already initialised.
    Init();
}

void MasterControl::Init() {
    MasterControl* root = Instance();
    if (!root || root->isInit) return;
    // Set before the services are called, so a call back into Init from one of them returns
    // immediately. The work is done on the live root, whichever object Init was called on.
    root->isInit = true;
    if (root->adsController) {
        root->adsController->LoadRemote();
    } else {
        kLog.Warn("the services root has no ad controller among its children");
    }
    if (root->firebaseManager) {
        root->firebaseManager->WaitingTimeout();
        root->firebaseManager->InitializeFirebaseAndStartGame();
    } else {
        kLog.Warn("the services root has no analytics among its children");
    }
    root->IsShowingAds = false;
}

void MasterControl::FetchConfigId() {
    // Refreshes only the attribution tokens; the children, probe addresses and services stay as
    // they are.
    Load(sdk::ConfigHandler::GetConfig());
}

void MasterControl::OnStarted() {
    CheckInternet();
}

void MasterControl::OnFocus(bool focus) {
    // Losing focus does nothing; each return starts a new probe, which waits two real seconds
    // before it checks.
    if (!focus) return;
    kLog.Info("---------------------- FOCUS: CHECK INTERNET ");
    CheckInternet();
}

void MasterControl::OnLowMemory() {
    AssetStore* store = AssetStore::Find();
    // With no asset store the count logged is 0.
    size_t released = store ? store->CollectUnused(0) : 0;
    kLog.Warn("low memory: released {} unused textures", released);
}

}  // namespace cv
