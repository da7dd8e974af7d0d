/*
 * Binds a switch to its nodes, draws its state and handles its press. The order is Bind, then
 * storing the record in its window, then AddListener, since the click handler keeps the record's
 * address. Missing optional nodes are skipped when drawing.
 */
#include "home/settings/slider_setting.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/hud/level_support.h"

namespace cv {

namespace {
Image* ImageOf(Node& root, std::string_view id) {
    Node* node = root.FindById(id);
    return node ? node->Get<Image>() : nullptr;
}
}  // namespace

SliderSetting SliderSetting::Bind(Node& node) {
    SliderSetting slider;
    slider.btnClick = node.Get<Button>();
    if (!slider.btnClick) slider.btnClick = &node.Find<Button>("switch");
    // The background is the image on the button's own node, and null if it has none.
    slider.background = slider.btnClick->GetNode().Get<Image>();
    slider.preview = &node.Find<Image>("knob");
    slider.toggle = &slider.preview->GetNode();
    // The "on" and "off" images are only samples: their sprites are taken for the knob and the
    // nodes are not kept. The colour samples below are used the same way.
    if (Image* on = ImageOf(node, "on")) slider.onState = on->sprite;
    if (Image* off = ImageOf(node, "off")) slider.offState = off->sprite;
    slider.onFace = node.FindById("when-on");
    slider.offFace = node.FindById("when-off");
    if (Node* label = node.FindById("label")) {
        slider.text = label->Get<Text>();
        if (Node* on = node.FindById("on-color"))
            if (Text* sample = on->Get<Text>()) slider.activeColor = sample->color;
        if (Node* off = node.FindById("off-color"))
            if (Text* sample = off->Get<Text>()) slider.deActiveColor = sample->color;
    }
    slider.btnClick->silent = true;
    // Returned by value, so no handler is attached here: one that captured this local would
    // outlive it.
    return slider;
}

void SliderSetting::AddListener(const Object& owner) {
    // The record is a field of its window, so it stays where it is while the window lives.
    SliderSetting* self = this;
    btnClick->OnClick(owner, [self] { self->OnClick(); });
}

void SliderSetting::SetupView(bool state) {
    isOn = state;
    if (preview) preview->sprite = isOn ? onState : offState;
    if (text) text->color = isOn ? activeColor : deActiveColor;
    if (onFace) onFace->SetActive(isOn);
    if (offFace) offFace->SetActive(!isOn);
}

void SliderSetting::OnClick() {
    PlayLevelSfx(SoundSfx::Click);
    isOn = !isOn;
    // The action gets no argument and runs after isOn has flipped but before the new state is
    // drawn.
    if (callBack) callBack();
    SetupView(isOn);
}

}  // namespace cv
