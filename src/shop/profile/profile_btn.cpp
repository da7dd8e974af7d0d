/*
 * Draws the player's avatar, frame and name and opens the profile window on a tap. SetProfile
 * draws the avatar and the name, UpdateUI the frame; both read UserData and run again when the
 * manager fires onUpdateProfile. The subscriptions have two owners: the component itself holds
 * UpdateUI from start to destruction, while whileActive_ holds the tap and SetProfile from
 * activation to deactivation.
 */
#include "shop/profile/profile_btn.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/sound/audio_manager.h"
#include "core/windows/placement.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/home_ui_handle.h"
#include "shop/profile/profile_looks.h"
#include "shop/profile/profile_manager.h"
#include "shop/profile/user_data.h"

namespace cv {

namespace {

void AskForProfile() {
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowProfile);
}

}  // namespace

void ProfileBtn::Attach(Node& screen) {
    if (Node* node = screen.FindById("profile")) node->Add<ProfileBtn>();
}

void ProfileBtn::OnCreated() {
    btn = &Find<Button>("profile-button");
    ava = &Find<Image>("profile-ava");
    frame = &Find<Image>("profile-frame");
    name = &Find<Text>("profile-name");
    // A player's name is drawn as typed, tags and all.
    name->richText = false;
}

void ProfileBtn::OnStarted() {
    if (ProfileManager* profile = ProfileManager::Instance())
        profile->onUpdateProfile.Connect(this, &ProfileBtn::UpdateUI);
    // The signal tells only of later changes, so the present frame is drawn here.
    UpdateUI();
}

void ProfileBtn::OnActivated() {
    btn->OnClick(whileActive_, [this] { OnClick(); });
    if (ProfileManager* profile = ProfileManager::Instance())
        profile->onUpdateProfile.Connect(whileActive_, [this] { SetProfile(); });
    // SetProfile is not subscribed while the button is inactive, so changes made in that time are
    // caught up with here.
    SetProfile();
    UpdateUI();
}

void ProfileBtn::OnDeactivated() {
    // Undoes what OnActivated bound; otherwise every return to the screen would add one more
    // handler and a tap would act several times.
    btn->onClick.Disconnect(whileActive_);
    if (ProfileManager* profile = ProfileManager::Instance()) profile->onUpdateProfile.Disconnect(whileActive_);
}

void ProfileBtn::OnDestroyed() {
    if (ProfileManager* profile = ProfileManager::Instance()) profile->onUpdateProfile.Disconnect(*this);
}

void ProfileBtn::SetProfile() {
    ProfileManager* profile = ProfileManager::Instance();
    // Without a manager there are no pictures to look up, and the avatar and name stay as they
    // are.
    if (!profile) return;
    ShowPicture(*ava, profile->GetAvaAt(UserData::Info().extra.ava));
    name->Set(UserData::NAME());
}

void ProfileBtn::UpdateUI() {
    if (ProfileManager* profile = ProfileManager::Instance())
        ShowPicture(*frame, profile->GetFrame(UserData::Info().frame));
}

void ProfileBtn::OnClick() {
    PlaySfx(SoundSfx::Click);
    // Opened by the player: closing it brings no event intro.
    HomeUIHandle::canShowEventPopup() = false;
    if (HomeUIHandle* home = HomeUIHandle::Instance()) home->SetHomeState(HomeState::Profile);
    MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::ProfilePopup, Action(AskForProfile));
}

}  // namespace cv
