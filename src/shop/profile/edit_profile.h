#pragma once
#include <string>
#include <string_view>

#include "core/windows/popup.h"
#include "engine/scene/math.h"

namespace cv {

class Button;
class Image;
class Node;
class Text;
class TextInput;

// The rename window: the first rename is free, each later one costs a video. A name is 3 to 15
// letters, digits and blanks (of any script), and not the current one; the field takes 10 at most.
// Closing it, or renaming, goes back to the profile window.
class EditProfile : public Popup {
public:
    static constexpr std::string_view kFirstTimeChangeName = "FirstTimeChangeName";
    static constexpr int kMinLength = 3;
    static constexpr int kMaxLength = 15;

    TextInput* nameTxt = nullptr;
    Text* contentRule = nullptr;
    Color correct;
    Color unCorrect;
    Button* btn = nullptr;
    Image* imgText = nullptr;
    Node* freeObj = nullptr;
    Node* payObj = nullptr;
    Node* freeFlag = nullptr;
    std::string rule1 = "Name must be 3-10 characters and cannot contains .,$#[]/";
    std::string rule2 = "The username already exists!";
    std::string rule3 = "You can use this username";

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

    void Show() override;
    static bool IsFirstChange();
    void Check(const std::string& text);
    void AnimWrong(bool play);
    void ChangeName();
    void ChanegName();
    static void SetChangedName();
    void UpdateName();
    void OnClickClose() override;
    void Hide() override;

    // What the rules make of a text.
    enum class Verdict { WrongLength, WrongCharacter, SameName, Valid };
    static Verdict Judge(std::string_view text, std::string_view currentName);

private:
    void StopTweens();
    bool leaving_ = false;
};

}  // namespace cv
