/*
 * Builds the small reward cell and keeps its icon within a square.
 */
#include "home/gifts/gift_cells.h"

#include "core/widgets/reward_icons.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace cv {

// Shrinks in proportion by the longer side and never enlarges: with side 84, a 168 x 84 icon
// becomes 84 x 42. Checked on each late update, so an icon is fitted again after a new sprite
// changes its size.
void IconFit::OnLateUpdate(float) {
    Vec2& size = GetNode().size;
    float longest = size.x > size.y ? size.x : size.y;
    if (longest <= side || longest <= 0) return;
    size = {size.x * side / longest, size.y * side / longest};
}

// The cell's parts are handed to GiftIcon through its refs, so whoever fills the gift needs no
// node names.
GiftIcon& GiftCells::Small(Node& parent) {
    Node& cell = parent.AddChild("GiftIcon");
    cell.size = {96, 118};
    GiftIcon& gift = cell.Add<GiftIcon>();
    Node& iconNode = cell.AddChild("icon");
    iconNode.position = {0, -14};
    iconNode.Add<IconFit>();
    gift.icon = Ref<Image>(&iconNode.Add<Image>());
    Node& label = cell.AddChild("quantity");
    label.position = {0, 40};
    label.size = {120, 40};
    Text& text = label.Add<Text>();
    text.fontSize = 32;
    text.outlineWidth = 3;
    text.outlineColor = Color{0.36f, 0.17f, 0.05f, 1};
    gift.quantiy = Ref<Text>(&text);
    return gift;
}

}  // namespace cv
