#include "shop/skins/skin_title_new.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/log.h"

namespace cv {

namespace {
constexpr LogTag kLog{"skin"};
}

void SkinTitleNew::OnCreated() {
    SkinTitleToggle::OnCreated();
    // The shop's tabs are sliced to their row: the lit face goes over, no picture is swapped or resized.
    toggleImage = nullptr;
    title = nullptr;
    icon = nullptr;
    onFace = GetNode().FindById("on");
    if (Node* label = GetNode().FindById("label")) textTilte = label->Get<Text>();
    if (Node* picture = GetNode().FindById("icon")) icon2 = picture->Get<Image>();
    if (icon2 && icon2->sprite) plainIcon_ = icon2->sprite->name;
}

void SkinTitleNew::UpdateView() {
    if (onFace) onFace->SetActive(isOn);
    if (textTilte) textTilte->color = isOn ? activeColor : deActiveColor;
    if (!icon2) return;
    const std::string& sprite = isOn && !activeIcon.empty() ? activeIcon : plainIcon_;
    if (sprite.empty()) return;
    try {
        icon2->SetSprite(sprite);
    } catch (const std::exception& e) {
        kLog.Error("{}", e.what());
    }
}

}  // namespace cv
