#pragma once
#include "engine/anim/tween.h"
#include "shop/skins/skin_group.h"

namespace cv {

// The skin shop's page: the grid of one kind's skins under the tabs, the background in use behind it,
// and the arrow that hints at more cells below. A tap on a skin on sale buys it at once.
class SkinGroupNew : public SkinGroup {
public:
    SkinType firstGroupType = SkinType::Screw;
    Node* content2 = nullptr;
    Node* arrowDown = nullptr;
    Node* tooltip = nullptr;
    Text* tooltipText = nullptr;

    void OnStarted() override;
    void LoadPreview(const std::string& previewSprite, const std::string& bgSprite, bool isBackground) override;
    void ActiveBuyButton(int price, std::function<void()> buy) override;

    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;
    void OnLateUpdate(float dt) override;

    void ShowTooltip(const std::string& text);

private:
    Tween pulse_;
    Tween tooltipTimer_;
    bool arrowShown_ = false;
};

}  // namespace cv
