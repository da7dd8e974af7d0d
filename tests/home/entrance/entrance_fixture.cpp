/*
 * Stages visits to the home screen and records what the offer chain asks for on each. StartHandler
 * has to run before Visit, because Visit reports its scene changes through the handler. Visit then
 * drops the previous screen, builds a new one and runs frames, while the ear fills its lists from
 * the messages sent meanwhile and the intro hook counts event intros.
 */
#include "entrance_fixture.h"

#include "core/bus/message_key.h"
#include "engine/ui/layout.h"
#include "home/entrance/entrance_links.h"
#include "home/home_scene.h"

namespace cv::test {

void OfferEar::OnCreated() {
    MessageSystem::StartListening(MessageKey::Windows::ShowWindows, this, &OfferEar::Window);
    MessageSystem::StartListening(MessageKey::Popup::ShowCustomIAPPack, this, &OfferEar::Pack);
    MessageSystem::StartListening(MessageKey::Popup::ShowRemoveAdsPack, this, &OfferEar::RemoveAds);
    MessageSystem::StartListening(MessageKey::Popup::ShowFlashSalePack, this, &OfferEar::FlashSale);
    MessageSystem::StartListening(MessageKey::Popup::ShowSpin, this, &OfferEar::Spin);
    MessageSystem::StartListening(MessageKey::Popup::ShowDailyReward, this, &OfferEar::DailyGift);
}

// Undoes the subscriptions of OnCreated with the same keys and methods; one left behind would keep
// a pointer to a destroyed component.
void OfferEar::OnDestroyed() {
    MessageSystem::StopListening(MessageKey::Windows::ShowWindows, this, &OfferEar::Window);
    MessageSystem::StopListening(MessageKey::Popup::ShowCustomIAPPack, this, &OfferEar::Pack);
    MessageSystem::StopListening(MessageKey::Popup::ShowRemoveAdsPack, this, &OfferEar::RemoveAds);
    MessageSystem::StopListening(MessageKey::Popup::ShowFlashSalePack, this, &OfferEar::FlashSale);
    MessageSystem::StopListening(MessageKey::Popup::ShowSpin, this, &OfferEar::Spin);
    MessageSystem::StopListening(MessageKey::Popup::ShowDailyReward, this, &OfferEar::DailyGift);
}

// The placement is recorded before the callback runs, since the callback may send a show message
// straight back to this object.
void OfferEar::Window(Placement placement, Action callback) {
    windows.push_back(placement);
    if (callback) callback();
}

EntranceRun::EntranceRun() {
    Layouts::SetDataRoot(CINDERVALE_SOURCE_DATA);
    AssetStore* store = assets.get();
    Layouts::SetSpriteLookup([store](const std::string& name) -> const SpriteFrame* {
        // A sprite already in the store wins. An unknown name gets a 180 by 180 frame added under
        // that name, so layouts can be built without their real images.
        if (const SpriteFrame* known = store->TrySprite(name)) return known;
        SpriteFrame frame;
        frame.name = name;
        frame.size = {180, 180};
        return &store->AddSprite(frame);
    });
    ear = &root->Add<OfferEar>();
    EntranceLinks::Of(*world).setupIntroEvent = [this] { ++intros; };
}

EntranceRun::~EntranceRun() {
    // The lookup is set through a static call and holds a raw pointer to the asset store. It is
    // cleared here, before the base fixture's members are destroyed.
    Layouts::SetSpriteLookup(nullptr);
}

void EntranceRun::StartHandler() {
    handle = &ShowPopUpHandle::Build(*root);
}

void EntranceRun::Visit(SceneName from, float seconds) {
    if (home) {
        home->GetNode().Parent()->Destroy();
        home = nullptr;
        Frames(1);
    }
    // One visit is two scene changes, away and back to Home. The handler hears both before the new
    // screen is built.
    handle->OnChangeScene(from);
    handle->OnChangeScene(SceneName::Home);
    Node& canvas = world->Root().AddChild("canvas");
    canvas.anchorMin = canvas.anchorMax = canvas.pivot = {0, 0};
    canvas.size = {1080, 1920};
    BuildHomeScene(canvas);
    home = HomeUIHandle::Instance();
    // A failed assertion leaves Visit before any frames run, but the calling test goes on.
    ASSERT_NE(home, nullptr);
    Seconds(seconds);
}

}  // namespace cv::test
