/*
 * Drives WindowsManager the way the game does, by sending ShowWindows messages, and watches what
 * comes out of it. A request turns canvas touch off at once, the window is made in the next step,
 * and then touch comes back and the caller's callback runs. The tests follow a MessagePopup
 * through showing, fading and closing, and cover requests that cannot be met. A helper component
 * on another node records each message about canvas raycasts, so the order of off and on can be
 * compared.
 */
#include <gtest/gtest.h>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/windows/message_popup.h"
#include "core/windows/windows_manager.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace cv {
namespace {

// Counts what the window system says to the scene's canvas.
struct CanvasEar : Component {
    // Kept in order of arrival: a request that is carried out gives false first and then true.
    std::vector<bool> said;
    void OnActivated() override {
        MessageSystem::StartListening(MessageKey::GameConsole::EnableCanvasRaycast, this, &CanvasEar::Heard);
    }
    void Heard(bool on) { said.push_back(on); }
};

// Sets up a manager with two parent nodes, where index 0 is the lower layer and 1 the upper one.
struct Windows : ::testing::Test {
    World world;
    WindowsManager* manager = nullptr;
    CanvasEar* canvas = nullptr;

    Windows() {
        // Raised so that one long step can stand for many frames, as with the steps of 0.6 s and 1
        // s below.
        world.time.maximumDeltaTime = 10;
        Node& main = world.Root().AddChild("main");
        Node& lower = main.AddChild("lower");
        Node& upper = main.AddChild("upper");
        manager = &main.Add<WindowsManager>();
        manager->parents[0] = &lower;
        manager->parents[1] = &upper;
        canvas = &world.Root().AddChild("canvas").Add<CanvasEar>();
        // Ties the layout name to the component type, so an entry with this reference is built as
        // a MessagePopup.
        WindowsManager::Register<MessagePopup>("windows/message");
    }
    void Ask(Placement placement, Action callback = {}) {
        MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, placement, std::move(callback));
    }
    // Searches the upper parent only, so a box placed on the lower layer would count as missing.
    std::vector<MessagePopup*> Boxes() {
        std::vector<MessagePopup*> boxes;
        manager->parents[1]->GetInChildren(boxes, true);
        return boxes;
    }
};

TEST_F(Windows, TheCatalogueComesFromDataAndTheMessageBoxIsOnTheUpperLayer) {
    ASSERT_NE(manager->GetAssetReference(Placement::MessagePopup), nullptr);
    EXPECT_EQ(manager->GetAssetReference(Placement::MessagePopup)->assetReference, "windows/message");
    for (int i = 0; i < kPlacementCount; ++i) {
        auto placement = static_cast<Placement>(i);
        // These five placements, written by number, belong to the upper layer; all others must
        // report the lower one.
        bool upper = i == 2 || i == 10 || i == 16 || i == 19 || i == 26;
        EXPECT_EQ(WindowsManager::IsWindownLayer2(placement), upper) << PlacementName(placement);
    }
}

TEST_F(Windows, AWindowIsMadeTheFrameAfterTheRequestAndThenTheCallbackShowsIt) {
    bool called = false;
    Ask(Placement::MessagePopup, [&] {
        called = true;
        MessageSystem::TriggerEvent(MessageKey::Popup::ShowMessage, std::string("No connection."));
    });
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(canvas->said, std::vector<bool>{false});
    world.Step(1.0 / 60);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_TRUE(called);
    EXPECT_EQ(canvas->said, (std::vector<bool>{false, true}));
    MessagePopup& box = *Boxes()[0];
    // The message was sent from the callback, so the text proves that the box was already
    // listening when the callback ran.
    EXPECT_EQ(box.txtMessage->Value(), "No connection.");
    // The show callback runs at the next tween update, before the fade; the show completes 0.5 s on.
    bool complete = false;
    box.AddEventShowCompelete(box, [&] { complete = true; });
    world.Step(1.0 / 60);
    EXPECT_TRUE(box.isShowing);
    EXPECT_LT(box.canvasGroup->alpha, 0.5f);
    world.Step(0.3);
    EXPECT_FALSE(complete);
    // The two steps add up to 0.6 s, past the 0.5 s fade, while the first alone is short of it.
    world.Step(0.3);
    EXPECT_TRUE(complete);
    EXPECT_FLOAT_EQ(box.canvasGroup->alpha, 1);
    // Closing fades it out and releases it.
    box.OnClickClose();
    world.Step(0.6);
    // One more frame after the fade lets the closed box be released before the count.
    world.Step(1.0 / 60);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(Windows, TwoRequestsMakeTwoBoxesAndEachHearsTheMessage) {
    Ask(Placement::MessagePopup);
    Ask(Placement::MessagePopup);
    world.Step(1.0 / 60);
    ASSERT_EQ(Boxes().size(), 2u);
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowMessage, std::string("Hello"));
    for (MessagePopup* box : Boxes()) EXPECT_EQ(box->txtMessage->Value(), "Hello");
}

TEST_F(Windows, APlacementWithoutAnEntryMakesNothingAndCallsNothing) {
    std::erase_if(manager->windowsProperties,
                  [](const WindowsProperties& entry) { return entry.placement == Placement::SettingPopup; });
    bool called = false;
    Ask(Placement::SettingPopup, [&] { called = true; });
    world.Step(1.0 / 60);
    EXPECT_FALSE(called);
    // The entry is looked up before touch is turned off. Otherwise the canvas would stay blocked,
    // with no window to bring it back.
    EXPECT_TRUE(canvas->said.empty());
    EXPECT_EQ(manager->MadeWindows(), 0u);
}

TEST_F(Windows, OnlyAShopThatExistsHoldsTheNextOneBack) {
    // The shipped shop is replaced by one whose layout is missing.
    std::erase_if(manager->windowsProperties,
                  [](const WindowsProperties& entry) { return entry.placement == Placement::ShopPanel; });
    manager->windowsProperties.push_back({Placement::ShopPanel, "windows/no-such-layout"});
    int called = 0;
    Ask(Placement::ShopPanel, [&] { ++called; });
    world.Step(1.0 / 60);
    // It failed to be made: the callback still ran, touch came back, and the next shop is not refused.
    EXPECT_EQ(called, 1);
    EXPECT_EQ(canvas->said, (std::vector<bool>{false, true}));
    EXPECT_FALSE(WindowsManager::isShopShowing());
    // The same entry now names a layout that exists, so the next request succeeds where the first
    // failed.
    manager->windowsProperties.back().assetReference = "windows/message";
    Ask(Placement::ShopPanel, [&] { ++called; });
    world.Step(1.0 / 60);
    EXPECT_TRUE(WindowsManager::isShopShowing());
    Ask(Placement::ShopPanel, [&] { ++called; });
    // While a shop is open another request makes no window and waits for no frame, but still calls
    // back: 1 for the failure, 1 for the shop and 1 here.
    EXPECT_EQ(called, 3);  // the callback alone, at once
    EXPECT_EQ(manager->MadeWindows(), 1u);
}

TEST_F(Windows, ACloseBeforeTheDelayIsRefusedAndOneAfterItCloses) {
    Ask(Placement::MessagePopup);
    world.Step(1.0 / 60);
    MessagePopup& box = *Boxes()[0];
    // Set before the message that shows the box, because the delay starts counting with the show.
    box.hasDelayHide = true;
    box.timeDelayToHide = 2;
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowMessage, std::string("Wait"));
    world.Step(1.0 / 60);
    world.Step(1);
    box.OnClickClose();
    world.Step(0.6);
    // Closing after about 1 s was refused; had it been accepted, the 0.6 s since would have faded
    // the box out. After another 0.5 s the 2 s are over and the second close works.
    EXPECT_TRUE(box.isShowing);
    world.Step(0.5);
    box.OnClickClose();
    world.Step(0.6);
    world.Step(1.0 / 60);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(Windows, TheCloseDelayIsCutToWholeMilliseconds) {
    Ask(Placement::MessagePopup);
    world.Step(1.0 / 60);
    MessagePopup& box = *Boxes()[0];
    box.hasDelayHide = true;
    box.timeDelayToHide = 1.0008f;  // 1000 ms, not 1001
    // The qualified name calls the base version directly and bypasses any override in
    // MessagePopup.
    box.Popup::Show();
    EXPECT_FALSE(box.isCanClosePopUp);
    // 1.0004 s lies between 1000 and 1001 ms, so the box can be closed now only if the delay was
    // cut and not rounded.
    world.Step(1.0004);
    EXPECT_TRUE(box.isCanClosePopUp);
}

}  // namespace
}  // namespace cv
