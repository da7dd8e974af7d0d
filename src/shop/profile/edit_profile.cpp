/*
 * Lets the player change the profile name in a popup. Judge gives the verdict on a text: Check
 * turns it into the rule line, its colour and the state of the confirm button at each change, and
 * ChangeName asks for it again at the press. The first change is free, remembered by a preference;
 * later ones are saved after a rewarded ad. A saved name and a plain close both end in Hide, which
 * leads back to the profile window.
 */
#include "shop/profile/edit_profile.h"

#include <utf8proc.h>

#include <vector>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/prefs/device.h"
#include "core/sound/audio_manager.h"
#include "core/windows/placement.h"
#include "engine/anim/ease.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "home/home_ui_handle.h"
#include "platform/preferences.h"
#include "services/root/master_control.h"
#include "shop/profile/profile_looks.h"
#include "shop/profile/profile_manager.h"
#include "shop/profile/user_data.h"

namespace cv {

namespace {

void AskForProfile() {
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowProfile);
}

void SetHome(HomeState state) {
    if (HomeUIHandle* home = HomeUIHandle::Instance()) home->SetHomeState(state);
}

// Blanks at either end are left out.
std::string_view Trimmed(std::string_view text) {
    size_t start = text.find_first_not_of(' ');
    // A text of nothing but blanks gives an empty view.
    if (start == std::string_view::npos) return {};
    size_t end = text.find_last_not_of(' ');
    return text.substr(start, end - start + 1);
}

// Counts the bytes that do not continue a UTF-8 character (10xxxxxx): "é" is the bytes C3 A9, of
// which only C3 counts, so the result is 1.
int CodePoints(std::string_view text) {
    int count = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace

// Length is judged first, then characters, then sameness, so a text that is both too short and
// badly spelled reports WrongLength. Blanks at the ends count towards the length but not in the
// comparison: "Anna " is the same name as "Anna".
EditProfile::Verdict EditProfile::Judge(std::string_view text, std::string_view currentName) {
    int length = 0;
    bool allowed = true;
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    utf8proc_ssize_t at = 0, size = static_cast<utf8proc_ssize_t>(text.size());
    while (at < size) {
        utf8proc_int32_t code = 0;
        utf8proc_ssize_t step = utf8proc_iterate(bytes + at, size - at, &code);
        if (step <= 0) {
            // Bytes that are not valid UTF-8 give no step, so one byte is skipped to keep the loop
            // moving; it still counts as one character of the length.
            allowed = false;
            step = 1;
        } else {
            utf8proc_category_t category = utf8proc_category(code);
            // The range runs over the five letter categories (upper, lower, title case, modifier,
            // other), so letters of any script pass. Punctuation, symbols and separate combining
            // marks do not.
            bool letter = category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
            bool digit = category == UTF8PROC_CATEGORY_ND;
            if (!letter && !digit && code != ' ') allowed = false;
        }
        ++length;
        at += step;
    }
    if (length < kMinLength || length > kMaxLength) return Verdict::WrongLength;
    if (!allowed) return Verdict::WrongCharacter;
    if (Trimmed(text) == Trimmed(currentName)) return Verdict::SameName;
    return Verdict::Valid;
}

void EditProfile::OnCreated() {
    Popup::OnCreated();
    Node& node = GetNode();
    nameTxt = &Find<TextInput>("name-input");
    imgText = nameTxt->GetNode().Get<Image>();
    contentRule = &Find<Text>("rule");
    btn = &Find<Button>("confirm");
    freeObj = &node.Require("free");
    payObj = &node.Require("pay");
    freeFlag = &node.Require("free-flag");
    const Node& looks = node.Require("looks");
    // The right and wrong colours come from the layout's look images, so they are changed there
    // and not here.
    correct = looks.Find<Image>("look-correct").color;
    unCorrect = looks.Find<Image>("look-wrong").color;
    // A field's colour attribute tints its frame, so the typed text takes its colour from a look.
    std::vector<Text*> labels;
    nameTxt->GetNode().GetInChildren(labels, true);
    for (Text* label : labels) label->color = looks.Find<Image>("look-input-text").color;
}

void EditProfile::OnActivated() {
    MessageSystem::StartListening(MessageKey::Popup::ShowEditProfile, this, &EditProfile::Show);
    nameTxt->onChanged.Connect(this, &EditProfile::Check);
    btn->OnClick(this, &EditProfile::ChangeName);
}

void EditProfile::OnDeactivated() {
    MessageSystem::StopListening(MessageKey::Popup::ShowEditProfile, this, &EditProfile::Show);
    nameTxt->onChanged.Disconnect(*this);
    btn->onClick.Disconnect(*this);
    // The wobble loops without end and the tint holds a bare image pointer, so neither may run on
    // past the window.
    StopTweens();
}

void EditProfile::OnDestroyed() {
    StopTweens();
    Popup::OnDestroyed();
}

void EditProfile::StopTweens() {
    // The tag, the input's node and its image are separate tween targets, and each is stopped by
    // itself.
    KillTweens(*freeFlag);
    KillTweens(nameTxt->GetNode());
    if (imgText) KillTweens(*imgText);
}

void EditProfile::Show() {
    // Lets Hide work again when the same window is shown another time.
    leaving_ = false;
    PlayShowAnimation([this] { Popup::Show(); });
    bool free = IsFirstChange();
    freeObj->SetActive(free);
    payObj->SetActive(!free);
    // A wobble left from an earlier showing would otherwise run on beside the new one, or on a tag
    // that is no longer free.
    KillTweens(*freeFlag);
    if (free) {
        // The free tag wobbles to draw the eye.
        freeFlag->rotation = -3;
        // Swings between -3 and 3 degrees, 0.4 seconds each way, until it is killed.
        DoRotate(*freeFlag, 3, 0.4f).SetLoops(-1, LoopType::Yoyo);
    } else {
        freeFlag->rotation = 0;
    }
    freeFlag->SetActive(free);
    if (ProfileManager* profile = ProfileManager::Instance()) {
        ShowPicture(Find<Image>("avatar"), profile->GetAvaAt(UserData::Info().extra.ava));
        ShowPicture(Find<Image>("avatar-frame"), profile->GetFrame(UserData::Info().frame));
    }
    nameTxt->SetValue(UserData::NAME());
    // Sets the rule line and the button for the name just filled in. A name equal to the saved one
    // is never Valid, so confirm stays off until the text differs.
    Check(nameTxt->Value());
}

bool EditProfile::IsFirstChange() {
    // A preference that was never written reads 0 and counts as the first change.
    return Device::Prefs().GetInt(kFirstTimeChangeName, 0) == 0;
}

void EditProfile::Check(const std::string& text) {
    // Starts from the refused state; only the Valid case undoes it.
    contentRule->color = unCorrect;
    btn->interactable = false;
    switch (Judge(text, UserData::NAME())) {
        case Verdict::WrongLength:
            contentRule->Set(rule1);
            // No shake while the name is still being typed.
            AnimWrong(CodePoints(text) > 2);
            break;
        case Verdict::WrongCharacter:
            contentRule->Set(rule1);
            AnimWrong(true);
            break;
        case Verdict::SameName:
            contentRule->Set(rule2);
            AnimWrong(true);
            break;
        case Verdict::Valid:
            btn->interactable = true;
            contentRule->color = correct;
            contentRule->Set(rule3);
            break;
    }
}

void EditProfile::AnimWrong(bool play) {
    if (!play) return;
    Node& input = nameTxt->GetNode();
    if (imgText) {
        // The wrong-input red is the rule text's own colour for a wrong name.
        KillTweens(*imgText);
        // A tint cut short leaves the frame partly red, so each one starts from white, and it
        // returns to white at its end.
        imgText->color = Color::White();
        Image* image = imgText;
        TweenTo(
            image, [image] { return image->color; }, [image](Color c) { image->color = c; }, unCorrect, 0.5f)
            .OnComplete([image] { image->color = Color::White(); });
    }
    // The last shake is ended before a new one starts, so that quick typing does not pile them up.
    KillTweens(input, true);
    // Twelve canvas units: enough to read as a shake on a phone, no more.
    DoShakePosition(input, 0.5f, {12, 12}, 10);
}

void EditProfile::ChangeName() {
    PlaySfx(SoundSfx::Click);
    const std::string text = nameTxt->Value();
    switch (Judge(text, UserData::NAME())) {
        case Verdict::WrongLength:
        case Verdict::WrongCharacter:
            // A text that breaks the rules is cleared, while an unchanged name is left in the
            // field.
            nameTxt->SetValue("");
            contentRule->Set(rule1);
            AnimWrong(true);
            return;
        case Verdict::SameName:
            contentRule->Set(rule2);
            return;
        case Verdict::Valid:
            contentRule->Set(rule3);
            ChanegName();
            return;
    }
}

// The free change is marked as used and saved at once. Any later one waits for the ad's result,
// and an ad that earns no reward leaves both the name and the window as they are.
void EditProfile::ChanegName() {
    if (IsFirstChange()) {
        SetChangedName();
        UpdateName();
        return;
    }
    MasterControl* root = MasterControl::Instance();
    // Without the root there is no ad to show, so nothing is saved and the window stays open.
    if (!root) return;
    root->ShowRewardedAd(*this, [this](bool rewarded) {
        if (!rewarded) return;
        UpdateName();
        Device::LogEvent("Ads_Rewarded_EditName");
    });
}

void EditProfile::SetChangedName() {
    Device::Prefs().SetInt(kFirstTimeChangeName, 1);
}

void EditProfile::UpdateName() {
    // Saved before Hide, which announces the profile change and asks for the profile window, so
    // both come after the new name is stored.
    UserData::UpdateUserInfo("name", nameTxt->Value());
    Hide();
}

void EditProfile::OnClickClose() {
    Popup::OnClickClose();
    Hide();
}

void EditProfile::Hide() {
    // Once: a second close while the window fades out would open a second profile window.
    if (leaving_) return;
    // Set before the messages below, so that a call to Hide arising from them returns at once.
    leaving_ = true;
    // Home first takes the rename's EditProfile off the queue, so the profile window's state is read.
    SetHome(HomeState::Home);
    SetHome(HomeState::Profile);
    MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::ProfilePopup, Action(AskForProfile));
    // Sent on a plain close too, not just after a rename.
    if (ProfileManager* profile = ProfileManager::Instance()) profile->TriggerOnChangeProfile();
    PlayHideAnimation([this] { Popup::Hide(); });
}

}  // namespace cv
