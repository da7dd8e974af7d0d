#include "quests/master_pass/master_pass_place.h"

#include <algorithm>
#include <exception>

#include "core/game/game_links.h"
#include "core/windows/popup.h"
#include "engine/anim/routine.h"
#include "engine/scene/node.h"
#include "engine/ui/layout.h"
#include "events/bolt_rush/bolt_rush_manager.h"
#include "events/ui/event_slots.h"
#include "gameplay/results/result_links.h"
#include "home/entrance/entrance_links.h"
#include "home/home_ui_handle.h"
#include "platform/log.h"
#include "quests/master_pass/master_pass_btn_home.h"
#include "quests/master_pass/master_pass_iap_panel.h"
#include "quests/master_pass/master_pass_manager.h"
#include "quests/master_pass/master_pass_panel.h"
#include "services/store/purchase_links.h"

namespace cv {

namespace {
constexpr LogTag kLog{"MasterPass"};

// The panel's first-time tutorial holds every press but its Claim: it waits until no other window is up, or
// a window above it would cover that Claim and Home could never be freed.
Routine ShowPanelWhenClear(Ref<MasterPassPanel> panel) {
    co_await Until([panel] {
        const MasterPassPanel* open = panel.TryGet();
        return !open || !Popup::AnyShowing(open->GetWorld(), open);
    });
    if (MasterPassPanel* open = panel.TryGet()) open->ShowPup();
}
}  // namespace

void ConnectMasterPassLinks() {
    // The first access of a run: a season that ended gives way to a new one here.
    GameLinks::Current().seasonPassActive = [] { return MassterPassDataUser::GetData().isActiveMassterPass(); };
}

void PlaceMasterPass(Node& main) {
    auto& manager = main.AddChild("MasterPassManager").Add<MasterPassManager>();

    // A won level's woods come after Ror Izev's streak and before Dive Zozi and Zarezo Rov.
    ResultLinks& results = ResultLinks::Current();
    auto diveZozi = std::find(results.listeners.begin(), results.listeners.end(),
                              static_cast<LevelResultListener*>(BoltRushManager::instance()));
    results.listeners.insert(diveZozi, &manager);
    results.lostItems = [earlier = results.lostItems] {
        LostItems lost = earlier ? earlier() : LostItems{};
        const MasterPassManager* pass = MasterPassManager::instance();
        lost.masterPassUnlocked = pass && pass->IsUnlockMassterPass();
        return lost;
    };

    // The woods' fly-in on Home, and the window it opens the first time.
    EntranceLinks& entrance = EntranceLinks::Current();
    entrance.masterPassUnlocked = [] {
        const MasterPassManager* pass = MasterPassManager::instance();
        return pass && pass->IsUnlockMassterPass();
    };
    entrance.masterPassTutorialStarted = [] {
        const MasterPassManager* pass = MasterPassManager::instance();
        return !pass || pass->IsShowTurFirstOne();
    };
    entrance.showMasterPassPanel = [] {
        MasterPassPanel* panel = MasterPassPanel::instance();
        if (!panel) return;
        // The window and its tutorial take this visit: no event intro comes over them.
        HomeUIHandle::canShowEventPopup() = false;
        if (!Popup::AnyShowing(panel->GetWorld(), panel)) {
            panel->ShowPup();
        } else if (HomeUIHandle* home = HomeUIHandle::Instance()) {
            home->Start(ShowPanelWhenClear(Ref<MasterPassPanel>(panel)));
        }
    };

    // Every completed purchase of the pass grants it, once, whatever screen is up: the offer may have
    // closed, or the purchase may come from an earlier run.
    PurchaseLinks& purchases = PurchaseLinks::Current();
    purchases.rewardIAPPack = [earlier = purchases.rewardIAPPack](const StoreProduct& product) {
        if (earlier) earlier(product);
        if (product.storeId != MasterPassManager::kProductId) return;
        if (MasterPassManager* pass = MasterPassManager::instance()) pass->BuyDone();
    };
}

void PlaceMasterPassInHome(Node& home) {
    try {
        Node& button = Layouts::Instantiate(MasterPassBtnHome::kLayout, home.Require("right-col"));
        // Under the leaderboard, where the fly-in's crown starts.
        if (Node* ranks = home.FindById("btn-leaderboard")) button.SetSiblingIndex(ranks->SiblingIndex() + 1);
        button.Add<MasterPassBtnHome>();
        // The woods of the fly-in land on the button wherever the column puts it.
        if (Node* spot = home.FindById("fly-master-pass")) button.Add<FlySpotPin>().spot = Ref<Node>(spot);
        Layouts::Instantiate(MasterPassPanel::kLayout, home).Add<MasterPassPanel>();
        Layouts::Instantiate(MasterPassIapPanel::kLayout, home).Add<MasterPassIapPanel>();
        if (MasterPassPanel* panel = MasterPassPanel::instance())
            panel->GetNode().Require("bonus-bank").Add<BonusBankView>();
    } catch (const std::exception& e) {
        // Home goes on without the pass's screens; the pass itself still counts.
        kLog.Error("the season pass's screens are missing: {}", e.what());
    }
}

}  // namespace cv
