#include "shop/screens/shop.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/linear_layout.h"
#include "engine/ui/scroll_view.h"
#include "shop/offers/pack_slot.h"

namespace cv {

namespace {
// Inner containers first, so that each outer one measures laid-out children.
void LayOut(Node& root) {
    std::vector<LinearLayout*> layouts;
    root.GetInChildren(layouts, true);
    for (auto it = layouts.rbegin(); it != layouts.rend(); ++it) (*it)->Apply(true);
}
}  // namespace

void Shop::OnCreated() {
    Setup();
}

void Shop::Setup() {
    if (scrollRect) return;
    scrollRect = &Find<ScrollView>("shop-list");
    verticalRect = scrollRect->Content();
    if (!verticalRect) verticalRect = &GetNode().Require("shop-content");
    groupsPosition = {&GetNode().Require("group-bundles"), &GetNode().Require("group-tickets"),
                      &GetNode().Require("group-coins")};
    shopPacks = PackSlot::AttachAll(*verticalRect, PackPosition::Shop);
}

void Shop::OnActivated() {
    for (PackSlot* pack : shopPacks) {
        pack->LoadData([self = Ref<Shop>(this)] {
            if (Shop* shop = self.TryGet()) shop->Relayout();
        });
    }
    Relayout();
    if (pending_) {
        ShopGroup group = *pending_;
        pending_.reset();
        MoveToPosition(group);
    }
}

void Shop::Relayout() {
    // The containers lay out again when their children change; the scroll is kept inside the new height.
    LayOut(*verticalRect);
    scrollRect->ClampToBounds();
}

void Shop::MoveToPosition(ShopGroup group) {
    if (!GetNode().ActiveInHierarchy()) {
        pending_ = group;
        return;
    }
    if (group == ShopGroup::Bundles) {
        scrollRect->SetNormalizedPosition({0, 0});
        return;
    }
    Node* anchor = groupsPosition[static_cast<size_t>(group)];
    if (!anchor) return;
    LayOut(*verticalRect);
    float top = verticalRect->LocalRect().y;
    // Through the local matrices up to the content: the window may still be zoomed to nothing.
    Affine toContent = anchor->LocalMatrix();
    for (Node* node = anchor->Parent(); node && node != verticalRect; node = node->Parent())
        toContent = node->LocalMatrix() * toContent;
    float offset = toContent.Apply({0, 0}).y - top;
    float travel = verticalRect->ComputedSize().y * verticalRect->scale.y - scrollRect->GetNode().ComputedSize().y;
    if (travel <= 0) return;
    scrollRect->SetNormalizedPosition({0, std::clamp((offset - sectionMargin) / travel, 0.f, 1.f)});
}

float Shop::ScrolledTo() const {
    return scrollRect->NormalizedPosition().y;
}

}  // namespace cv
