/*
 * Chooses what the player sees on arriving at the home screen: a daily gift, the wheel, one pack
 * offer or nothing. A scene change starts a routine that waits for the home screen and hands it
 * the next view; ShowCheerPopup later picks the path for a return from gameplay or for any other
 * arrival. Offers go through OpenOffer, which waits for other windows to close. Counters in the
 * object space offers between visits, while flags in the preferences keep the one-time offers from
 * repeating.
 */
#include "home/entrance/show_pop_up_handle.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/bus/message_key.h"
#include "core/prefs/device.h"
#include "core/prefs/key_utils.h"
#include "core/prefs/pref_info.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "core/save/player_starter_data.h"
#include "core/windows/popup.h"
#include "core/windows/windows_manager.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "home/entrance/entrance_links.h"
#include "home/home_ui_handle.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "services/remote/remote_reload.h"

namespace cv {

namespace {
constexpr LogTag kLog{"ShowPopUpHandle"};

// The pack windows' contents, as "Popup.ShowCustomIAPPack" names them.
constexpr int kSpecialOfferPack = 0;
constexpr int kStarterPack = 1;
constexpr int kMasterPassPack = 2;

struct PopUpSlot {
    Ref<ShowPopUpHandle> instance;
};

// Only the stored value 1 counts as bought; a missing key reads as 0.
bool SpecialOfferBought() {
    return Device::Prefs().GetInt(KeyUtils::PlayerBuySpecailOffer, 0) == 1;
}

PlayerStarterData& Starter() {
    return DataPlayer::GetModule<PlayerStarterData>();
}

Action ShowPack(int pack) {
    // Nothing is sent here: the pack number is copied into an action that sends the message when
    // it is run.
    return [pack] { MessageSystem::TriggerEvent(MessageKey::Popup::ShowCustomIAPPack, pack); };
}

}  // namespace

ShowPopUpHandle* ShowPopUpHandle::Instance() {
    World* world = World::TryCurrent();
    // Returns null when there is no current world or no handle is registered, so callers must
    // check.
    return world ? world->Statics<PopUpSlot>().instance.TryGet() : nullptr;
}

ShowPopUpHandle& ShowPopUpHandle::Build(Node& root) {
    auto& handle = root.AddChild("ShowPopUpHandle").Add<ShowPopUpHandle>();
    // Without a manager on the root, windows is not set here, and OpenOffer then skips its check
    // for a missing window.
    if (WindowsManager* manager = root.Get<WindowsManager>()) handle.windows = Ref<WindowsManager>(manager);
    return handle;
}

int ShowPopUpHandle::TimeSession() {
    return Device::Prefs().GetInt(kTimeSessionPlay, 0);
}

void ShowPopUpHandle::OnCreated() {
    GetWorld().Statics<PopUpSlot>().instance = Ref<ShowPopUpHandle>(this);
    LoadRemote();
    // The hook looks the handle up when it runs instead of holding this pointer, so it does
    // nothing once the handle is gone.
    ReloadHooks().Connect(RemoteReloadStep::HomePopups, [] {
        if (ShowPopUpHandle* handle = Instance()) handle->LoadRemote();
    });
    MessageSystem::StartListening(MessageKey::SceneManager::ChangeScene, this, &ShowPopUpHandle::OnChangeScene);
    // The count goes up at creation, so the very first session already reads 1 when
    // DoShowFocusPopUp asks.
    Device::Prefs().SetInt(kTimeSessionPlay, TimeSession() + 1);
    // A new record opens the starter pack's window from now.
    DataPlayer::GetModule<PlayerStarterData>();
}

void ShowPopUpHandle::OnDestroyed() {
    MessageSystem::StopListening(MessageKey::SceneManager::ChangeScene, this, &ShowPopUpHandle::OnChangeScene);
    auto& slot = GetWorld().Statics<PopUpSlot>();
    // The slot is cleared only if it still names this handle, so a newer handle's registration
    // survives.
    if (slot.instance == this) slot.instance.Reset();
}

void ShowPopUpHandle::LoadRemote() {
    std::string text = Device::Prefs().GetString(kRemoteKey, kRemoteDefault);
    // Two commas make three parts. "5,3" falls back to the default text, while in "5,3,1,9" the
    // fourth part is ignored.
    if (std::count(text.begin(), text.end(), ',') < 2) {
        kLog.Warn("\"{}\" has fewer than three parts: \"{}\" is used", text, kRemoteDefault);
        text = kRemoteDefault;
    }
    std::vector<std::string> parts;
    size_t from = 0;
    for (int i = 0; i < 3; ++i) {
        size_t comma = text.find(',', from);
        parts.push_back(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        from = comma == std::string::npos ? text.size() : comma + 1;
    }
    try {
        size_t used = 0;
        int numbers[3];
        for (int i = 0; i < 3; ++i) {
            numbers[i] = std::stoi(parts[i], &used);
            // Only spaces may follow the number.
            if (parts[i].find_first_not_of(' ', used) != std::string::npos) throw std::invalid_argument(parts[i]);
        }
        // The fields are written only after all three parts have parsed, so a bad third part
        // cannot leave a mix of new and old numbers.
        levelShowRemoveAd = numbers[0];
        levelIntervalShowIAP = numbers[1];
        thirdNumber = numbers[2];
    } catch (const std::exception&) {
        kLog.Warn("\"{}\" is not three numbers: offers from level 5, every 3 visits", text);
        // Only these two get fixed values; thirdNumber keeps what it had.
        levelShowRemoveAd = 5;
        levelIntervalShowIAP = 3;
    }
}

void ShowPopUpHandle::OnChangeScene(SceneName name) {
    // A new scene ends whatever the last visit was still waiting for.
    StopAllRoutines();
    if (name == SceneName::Home) {
        // This must read currentScene before it is overwritten below, while it still names the
        // scene being left.
        switchFromGameplayToHome = currentScene == SceneName::Gameplay;
        Start(ShowPopUpHome(Ref<ShowPopUpHandle>(this), switchFromGameplayToHome));
    }
    currentScene = name;
}

HomeUIHandle* ShowPopUpHandle::Home() {
    return HomeUIHandle::Instance();
}

void ShowPopUpHandle::SetEventViewPopup() {
    if (HomeUIHandle* home = Home()) home->SetEventViewPopup();
}

Routine ShowPopUpHandle::ShowPopUpHome(Ref<ShowPopUpHandle> self, bool isFromGameplayScene) {
    co_await Until([] { return Home() != nullptr; });
    co_await Frames(3);
    // The home screen is looked up afresh on each check, and the wait ends only when it exists, so
    // the pointer fetched below can be used without a null test.
    co_await Until([] {
        HomeUIHandle* home = Home();
        return home && home->homeState() != HomeState::ScrewQuest;
    });
    if (!self) co_return;
    HomeUIHandle* home = Home();
    // A return from gameplay moves on to the home's next view, while any other arrival is sent to
    // the cheer view.
    if (isFromGameplayScene)
        home->SetNextHomeViewPopup();
    else
        home->SetCustomViewPopup(HomePopupOrder::CheerPopup);
}

// The flag set at the last arrival at home still tells which path applies.
void ShowPopUpHandle::ShowCheerPopup() {
    Ref<ShowPopUpHandle> self(this);
    Start(switchFromGameplayToHome ? ShowPopUpBackHome(self) : DoShowFocusPopUp(self));
}

Routine ShowPopUpHandle::ShowPopUpBackHome(Ref<ShowPopUpHandle> self) {
    co_await Seconds(0.1f);
    co_await NextFrame();
    co_await Until([] { return Home() != nullptr; });
    if (!self) co_return;
    ShowPopUpHandle& handle = *self;
    handle.levelCurrent = DataPlayer::GetModule<PlayerLevelData>().GetLevelCurrent();
    // With levelShowRemoveAd at 5, a player at level 5 goes straight to the event view and level 6
    // is the first to get offers. Visits below that are not counted in countShow.
    if (handle.levelCurrent <= handle.levelShowRemoveAd) {
        SetEventViewPopup();
        co_return;
    }
    ++handle.countShow;
    // The value -1 marks the first counted visit of this handle; later visits choose by priority.
    if (handle.lastShowRemove == -1) {
        handle.lastShowRemove = 0;
        handle.FirstTimeShowHome();
    } else {
        handle.ShowWithPiority();
    }
}

Routine ShowPopUpHandle::DoShowFocusPopUp(Ref<ShowPopUpHandle> self) {
    if (TimeSession() <= 1) {
        // The very first start: no offer, on to the event intro.
        if (HomeUIHandle* home = Home()) home->SetNextHomeViewPopup();
        co_return;
    }
    co_await Seconds(0.1f);
    if (!self) co_return;
    // The home state is ended before the gift or the pack is asked for.
    if (HomeUIHandle* home = Home()) home->SetEndHomeState();
    // A waiting daily gift takes the place of the pack on this visit.
    if (self->HasDailyReward())
        self->ShowDailyGift();
    else
        self->ShowPackFocus();
}

void ShowPopUpHandle::FirstTimeShowHome() {
    Preferences& prefs = Device::Prefs();
    if (prefs.GetInt(kFirstTimeShowHome, 0) == 1) {
        if (HomeUIHandle* home = Home()) home->SetNextHomeViewPopup();
        return;
    }
    // The flag is stored before the offer is tried, so this one chance is used up even if no
    // window opens.
    prefs.SetInt(kFirstTimeShowHome, 1);
    ShowRemoveAd();
}

void ShowPopUpHandle::ShowRemoveAd() {
    // With no ads in use, or the special offer bought, there is nothing to sell, and the home
    // moves on to the event view.
    if (!PrefInfo::IsUsingAd() || SpecialOfferBought()) {
        SetEventViewPopup();
        return;
    }
    OpenOffer(Placement::RemoveAdsPopup, [] { MessageSystem::TriggerEvent(MessageKey::Popup::ShowRemoveAdsPack); });
}

bool ShowPopUpHandle::SecondTimeShowHome() {
    Preferences& prefs = Device::Prefs();
    if (prefs.GetInt(kSecondTimeShowHome, 0) == 1) return false;
    prefs.SetInt(kSecondTimeShowHome, 1);
    // The countdown is renewed first because ShowStarter opens the pack only while it runs.
    Starter().ReNewTime();
    ShowStarter();
    // True tells the caller that this visit is taken, whether the pack opened or the event view
    // was asked for.
    return true;
}

void ShowPopUpHandle::ShowStarter() {
    if (!Starter().IsHaveCountDownPack()) {
        SetEventViewPopup();
        return;
    }
    OpenOffer(Placement::IAPPackPopup, ShowPack(kStarterPack));
}

void ShowPopUpHandle::ShowWithPiority() {
    // Availability is tested first, so the one-time flag is not spent while the starter pack
    // cannot be sold.
    if (PlayerStarterData::IsAvailable() && SecondTimeShowHome()) return;
    if (!FinishProgressSpin()) {
        ShowIAPPackFromList();
        return;
    }
    // The event intro runs while the wheel opens; the wheel's close asks for it again.
    ShowSpin();
    if (HomeUIHandle* home = Home()) home->SetNextHomeViewPopup();
}

void ShowPopUpHandle::ShowIAPPackFromList() {
    // With an interval of 3 and preShow at 4, visit 6 shows no pack and visit 7 does, which then
    // moves preShow to 7.
    if (countShow - preShow < levelIntervalShowIAP) {
        SetEventViewPopup();
        return;
    }
    preShow = countShow;
    // These two are always in the list, so its size is never zero in the modulo below. With four
    // candidates, index 3 is followed by 0.
    std::vector<Offer> candidates{&ShowPopUpHandle::ShowMaster, &ShowPopUpHandle::ShowFlashSale};
    if (!SpecialOfferBought()) candidates.push_back(&ShowPopUpHandle::ShowSpecialOffer);
    if (AllowShowStarterPack()) candidates.push_back(&ShowPopUpHandle::ShowStarter);
    if (PrefInfo::IsUsingAd()) candidates.push_back(&ShowPopUpHandle::ShowRemoveAd);
    // The index carries over between visits while the list is made afresh each time.
    currentIapPopup = (currentIapPopup + 1) % static_cast<int>(candidates.size());
    kLog.Error("Show in home pack: {}", currentIapPopup);
    (this->*candidates[static_cast<size_t>(currentIapPopup)])();
}

void ShowPopUpHandle::ShowPackFocus() {
    SetFocusList();
    if (focusIAP.empty()) {
        SetEventViewPopup();
        return;
    }
    (this->*focusIAP.front())();
}

void ShowPopUpHandle::SetFocusList() {
    // The first call builds the list and keeps its order, so the master pack comes first. Later
    // calls only remove entries and rotate.
    if (focusIAP.empty()) {
        focusIAP.push_back(&ShowPopUpHandle::ShowMaster);
        if (!SpecialOfferBought()) focusIAP.push_back(&ShowPopUpHandle::ShowSpecialOffer);
        if (AllowShowStarterPack()) focusIAP.push_back(&ShowPopUpHandle::ShowStarter);
        return;
    }
    auto drop = [this](Offer offer) { std::erase(focusIAP, offer); };
    // Entries that no longer apply are removed before the rotation, so none of them can reach the
    // front.
    if (SpecialOfferBought()) drop(&ShowPopUpHandle::ShowSpecialOffer);
    if (!Starter().IsHaveCountDownPack()) drop(&ShowPopUpHandle::ShowStarter);
    // Master, special, starter becomes special, starter, master, so each call offers a different
    // pack as long as more than one is left.
    if (focusIAP.size() > 1) std::rotate(focusIAP.begin(), focusIAP.begin() + 1, focusIAP.end());
}

void ShowPopUpHandle::ShowMaster() {
    OpenOffer(Placement::IAPPackPopup, ShowPack(kMasterPassPack));
}

void ShowPopUpHandle::ShowSpecialOffer() {
    if (SpecialOfferBought()) return;
    OpenOffer(Placement::IAPPackPopup, ShowPack(kSpecialOfferPack));
}

void ShowPopUpHandle::ShowFlashSale() {
    OpenOffer(Placement::IAPPackPopup, [] { MessageSystem::TriggerEvent(MessageKey::Popup::ShowFlashSalePack); });
}

void ShowPopUpHandle::ShowSpin() {
    // The hand-over is off because ShowWithPiority asks for the next view itself; with it on, a
    // missing wheel window would make the home move on twice.
    OpenOffer(Placement::SpinPanel, [] { MessageSystem::TriggerEvent(MessageKey::Popup::ShowSpin); }, false);
}

void ShowPopUpHandle::ShowDailyGift() {
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowDailyReward);
}

void ShowPopUpHandle::OpenOffer(Placement placement, Action show, bool handOver) {
    WindowsManager* manager = windows.TryGet();
    // A placement without an asset would never open, and so never close to continue the chain; the
    // event view is asked for here instead, unless the caller handles that. Without a manager the
    // request is sent unchecked.
    if (manager && !manager->GetAssetReference(placement)) {
        kLog.Info("no {} window in this game yet: nothing opens", PlacementName(placement));
        if (handOver) SetEventViewPopup();
        return;
    }
    // An offer never opens over another window: a first-time tutorial under it would hold the presses
    // that close the offer while the offer covers the one press the tutorial waits for.
    if (Popup::AnyShowing(GetWorld())) {
        // The routine belongs to this component, so the next scene change drops an offer that is
        // still waiting.
        Start(OpenOfferWhenClear(Ref<ShowPopUpHandle>(this), placement, std::move(show)));
        return;
    }
    MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, placement, std::move(show));
}

Routine ShowPopUpHandle::OpenOfferWhenClear(Ref<ShowPopUpHandle> self, Placement placement, Action show) {
    // The wait also ends when the handle is gone, which keeps the test from reaching through a
    // dead reference; the check below then drops the offer. The arguments are taken by value
    // because the routine outlives the call that started it.
    co_await Until([self] { return !self || !Popup::AnyShowing(self->GetWorld()); });
    if (!self) co_return;
    MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, placement, std::move(show));
}

bool ShowPopUpHandle::FinishProgressSpin() const {
    const EntranceLinks& links = EntranceLinks::Of(GetWorld());
    // True when a ticket is held and no levels are left to play before the next one. With the
    // ticket link unconnected the count is 0, so the wheel is not opened.
    return EntranceLinks::Number(links.spinTickets) > 0 && EntranceLinks::Number(links.spinStackLevel) == 0;
}

bool ShowPopUpHandle::AllowShowStarterPack() const {
    // Both must hold: the countdown still runs and the pack can be sold.
    return Starter().IsHaveCountDownPack() && PlayerStarterData::IsAvailable();
}

bool ShowPopUpHandle::HasDailyReward() const {
    const EntranceLinks& links = EntranceLinks::Of(GetWorld());
    // If the gift is not unlocked, the waiting link is not called at all.
    return EntranceLinks::Ask(links.dailyGiftUnlocked) && EntranceLinks::Ask(links.dailyGiftWaiting);
}

}  // namespace cv
