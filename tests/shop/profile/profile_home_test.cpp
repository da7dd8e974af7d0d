/*
 * Runs the Home scene with its profile button and follows one rename from the first click to the
 * new name on the button. ProfileWindows listens for window requests and builds the two profile
 * windows, while ProfileHome prepares the sprites, the saved player and the scene. The test then
 * moves through the Home states by calling the windows' own handlers, and checks that each state
 * replaces the last.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../home/home_fixture.h"
#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/windows/placement.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "home/home_scene.h"
#include "home/home_ui_handle.h"
#include "shop/profile/edit_profile.h"
#include "shop/profile/profile_btn.h"
#include "shop/profile/profile_manager.h"
#include "shop/profile/profile_popup.h"
#include "shop/profile/user_data.h"

namespace cv::test {
namespace {

// Makes the profile's windows as the window manager would: on request, then runs the request's action.
struct ProfileWindows : Component {
    // Records each request in order, even for a placement that is not built here, so the test can
    // compare the whole sequence.
    std::vector<Placement> asked;
    // Points to the latest window of its kind. A second request overwrites it, so a reference
    // taken earlier may be to a window that has gone.
    ProfilePopUp* profile = nullptr;
    EditProfile* rename = nullptr;
    void OnActivated() override {
        MessageSystem::StartListening(MessageKey::Windows::ShowWindows, this, &ProfileWindows::Make);
    }
    void Make(Placement placement, Action callback) {
        asked.push_back(placement);
        if (placement == Placement::ProfilePopup) {
            profile = &Layouts::Instantiate("profile/profile", GetWorld().Root()).Add<ProfilePopUp>();
            profile->releaseOnHide = true;
        } else if (placement == Placement::EditProfilePopup) {
            rename = &Layouts::Instantiate("profile/edit_profile", GetWorld().Root()).Add<EditProfile>();
            rename->releaseOnHide = true;
        } else {
            return;
        }
        // Runs only after the window exists and its component is added, because the action may
        // address the new window. A placement that is not built returns earlier, without running
        // it.
        if (callback) callback();
    }
};

struct ProfileHome : HomeRun {
    ProfileWindows* windows = nullptr;
    HomeUIHandle* home = nullptr;
    ProfileBtn* button = nullptr;

    ProfileHome() {
        Layouts::SetDataRoot(CINDERVALE_SOURCE_DATA);
        AssetStore* sprites = assets.get();
        // Gives any unknown name a 100 by 100 frame and adds it to the store, so layouts find a
        // sprite for each name without loading artwork.
        Layouts::SetSpriteLookup([sprites](const std::string& name) -> const SpriteFrame* {
            if (const SpriteFrame* known = sprites->TrySprite(name)) return known;
            SpriteFrame frame;
            frame.name = name;
            frame.size = {100, 100};
            return &sprites->AddSprite(frame);
        });
        ProfileManager::Place(world->Root());
        windows = &root->Add<ProfileWindows>();
        // Saved before the scene is built and the first frames run, so the button shows "Jo" and
        // not a newly made player.
        store->SetString(UserData::fileName, R"({"id":"USER_0042_x","name":"Jo","country":"FRANCE","score":4})");
        Node& canvas = world->Root().AddChild("canvas");
        canvas.anchorMin = canvas.anchorMax = canvas.pivot = {0, 0};
        canvas.size = {1080, 1920};
        Node& screen = BuildHomeScene(canvas);
        ProfileBtn::Attach(screen);
        Frames(3);
        home = HomeUIHandle::Instance();
        button = screen.Require("profile").Get<ProfileBtn>();
    }
    // The lookup holds a plain pointer to this fixture's asset store and is set globally, so it
    // must be removed before the store goes.
    ~ProfileHome() override { Layouts::SetSpriteLookup(nullptr); }
};

TEST_F(ProfileHome, TheButtonOpensTheProfileAndRenamingLeavesOneStateQueued) {
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->name->Value(), "Jo");
    button->btn->Click();
    EXPECT_EQ(home->homeState(), HomeState::Profile);
    ASSERT_NE(windows->profile, nullptr);
    Frames(60);

    // The rename takes the profile's place on the queue, rather than queueing behind it.
    windows->profile->OnClickEdit();
    EXPECT_EQ(home->homeState(), HomeState::EditProfile);
    ASSERT_NE(windows->rename, nullptr);
    Frames(60);
    EditProfile& rename = *windows->rename;
    EXPECT_TRUE(rename.freeObj->ActiveSelf());
    EXPECT_FALSE(rename.btn->interactable);  // "Jo" is too short
    // Too short to shake: the field still shows on white, where its dark text reads.
    EXPECT_EQ(rename.imgText->color, Color::White());
    // Setting the text is followed by an explicit Check, which is the step that judges the name
    // and enables the button.
    rename.nameTxt->SetValue("Joanna");
    rename.Check(rename.nameTxt->Value());
    EXPECT_TRUE(rename.btn->interactable);
    rename.ChangeName();
    Frames(60);

    // Free the first time; back to the profile window, the only state queued; the button follows.
    EXPECT_EQ(UserData::NAME(), "Joanna");
    // The flag goes from its default of 0 to 1, which uses up the free rename.
    EXPECT_EQ(store->GetInt(EditProfile::kFirstTimeChangeName, 0), 1);
    EXPECT_EQ(home->homeState(), HomeState::Profile);
    // Going Home must take effect at once; a state left over in the queue would show up here
    // instead.
    home->SetHomeState(HomeState::Home);
    EXPECT_EQ(home->homeState(), HomeState::Home);
    EXPECT_EQ(button->name->Value(), "Joanna");
    EXPECT_EQ(windows->asked,
              (std::vector<Placement>{Placement::ProfilePopup, Placement::EditProfilePopup, Placement::ProfilePopup}));
}

}  // namespace
}  // namespace cv::test
