#include "events/ui/prize_box.h"

#include "core/widgets/reward_icons.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "events/framework/progress_event.h"

namespace cv {

namespace {
GiftIcon& MakeCell(Node& parent) {
    Node& made = Layouts::Instantiate(PrizeBox::kCellLayout, parent);
    auto& cell = made.Add<GiftIcon>();
    if (Node* icon = made.FindById("icon")) cell.icon = Ref<Image>(icon->Get<Image>());
    if (Node* amount = made.FindById("amount")) cell.quantiy = Ref<Text>(amount->Get<Text>());
    return cell;
}
}  // namespace

BoxContainGIft& PrizeBox::Make(Node& host) {
    return Attach(Layouts::Instantiate(kLayout, host));
}

BoxContainGIft& PrizeBox::Attach(Node& box) {
    BoxContainGIft* gift = box.Get<BoxContainGIft>();
    if (!gift) gift = &box.Add<BoxContainGIft>();
    Node* cells = box.FindById("cells");
    gift->parent = Ref<Node>(cells ? cells : &box);
    gift->giftIconPref = MakeCell;
    return *gift;
}

void PrizeBox::SetUp(BoxContainGIft& box, const ProgressEventReward& tier, float scale) {
    // Filled at once rather than at the next frame: a window dresses its part before it shows, while
    // the box is still hidden and could not host the wait.
    for (const Ref<GiftIcon>& cell : box.pool)
        if (GiftIcon* shown = cell.TryGet()) shown->GetNode().SetActive(false);
    for (const BrennicRewardData& reward : tier.ToBrennicData()) box.GetGiftIcon().SetUp(reward, scale);
}

}  // namespace cv
