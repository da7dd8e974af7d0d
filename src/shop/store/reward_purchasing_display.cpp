/*
 * Fills one line of a content view with an icon and an amount. The parts are looked up once by id,
 * and both Show overloads repeat that lookup while the icon is unknown, then turn the line on.
 */
#include "shop/store/reward_purchasing_display.h"

#include "core/util/utility_manager.h"
#include "engine/assets/sprite.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace cv {

namespace {
// Null for a missing node as well as for a node without that component, so a layout may leave
// parts out.
template <class T>
T* Optional(Node& node, const char* id) {
    Node* found = node.FindById(id);
    return found ? found->Get<T>() : nullptr;
}
}  // namespace

void RewardPurchasingDisplay::OnCreated() {
    Node& node = GetNode();
    icon = Optional<Image>(node, "icon");
    txtValue = Optional<Text>(node, "value");
    background = Optional<Image>(node, "background");
    smallBackground = Optional<Image>(node, "small-bg");
    bigBackground = Optional<Image>(node, "big-bg");
}

void RewardPurchasingDisplay::Show(BrennicRewardType kind, const SpriteFrame* sprite, int value) {
    // A line that was never active has not looked up its parts yet.
    if (!icon) OnCreated();
    // Returns before the line is turned on, so a line its owner has hidden stays hidden instead of
    // showing an amount without a picture.
    if (!sprite || !icon) return;
    GetNode().SetActive(true);
    icon->sprite = sprite;
    if (txtValue)
        txtValue->Set(kind == BrennicRewardType::NoAds ? std::string("No ADS")
                                                       : UtilityManager::ConvertBrennicRewardValue(kind, value));
    // The background takes its own sprite's size, whatever size the layout gave it.
    if (background && background->sprite) background->GetNode().size = background->sprite->size;
}

void RewardPurchasingDisplay::Show(const SpriteFrame* sprite, int value) {
    if (!icon) OnCreated();
    if (!sprite || !icon) return;
    GetNode().SetActive(true);
    icon->sprite = sprite;
    if (txtValue) txtValue->Set("x" + std::to_string(value));
}

}  // namespace cv
