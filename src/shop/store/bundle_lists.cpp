/*
 * Turns the pack nodes of a layout into ShopPack views and decides which of them a bundle list
 * shows. Each time a rotating list is activated it hides its views, fills the slots with the packs
 * on offer, shows the next ones after the saved key and saves where to go on. The base strip adds
 * the paging: a drag is measured from press to release, picks page 0 or 1, and a tween slides the
 * pages there while further drags are ignored. The views and the catalogue must be set before a
 * list is activated.
 */
#include "shop/store/bundle_lists.h"

#include <charconv>

#include "core/prefs/device.h"
#include "core/prefs/key_utils.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/linear_layout.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "shop/store/bundle_slots.h"
#include "shop/store/shop_data.h"
#include "shop/store/shop_pack.h"

namespace cv {

namespace {
constexpr LogTag kLog{"bundles"};

// Walks depth first, so the views come out in layout order. The search stops at a pack node, and
// nothing inside one is taken for a second pack.
void CollectPackNodes(Node& node, std::vector<Node*>& out) {
    if (node.id.rfind("pack-", 0) == 0) {
        out.push_back(&node);
        return;
    }
    for (const auto& child : node.Children()) CollectPackNodes(*child, out);
}

// Without a catalogue the pack is still loaded, with null data.
void Load(ShopPack& pack, const ShopDataSO* catalogue, Action action) {
    pack.LoadData(catalogue ? catalogue->GetShopData(pack.shopType) : nullptr, std::move(action));
}

void Relayout(Node* node) {
    if (!node) return;
    if (LinearLayout* layout = node->Get<LinearLayout>()) layout->Apply(true);
}
}  // namespace

std::vector<ShopPack*> BindBundlePacks(Node& list, PackPosition position) {
    std::vector<Node*> nodes;
    CollectPackNodes(list, nodes);
    std::vector<ShopPack*> packs;
    for (Node* node : nodes) {
        // "pack-" kind "-" number
        std::string_view id = node->id;
        id.remove_prefix(5);
        // The last dash divides kind from number: "pack-Starter-2" is cut to "Starter-2", the dash
        // is at 7, the kind is "Starter" and the digits are "2".
        size_t dash = id.rfind('-');
        std::optional<ShopType> type =
            dash == std::string_view::npos ? std::nullopt : ParseShopType(id.substr(0, dash));
        int number = 0;
        std::string_view digits = dash == std::string_view::npos ? std::string_view{} : id.substr(dash + 1);
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // The end check refuses trailing characters: "2b" parses as 2 but stops before the "b". A
        // refused node is logged and left out, and the others are still bound.
        if (!type || error != std::errc() || end != digits.data() + digits.size()) {
            kLog.Error("{}: a pack view's id is \"pack-KIND-NUMBER\", not \"{}\"", node->source, node->id);
            continue;
        }
        ShopPack* pack = node->Get<ShopPack>();
        // A node that already has a ShopPack keeps it as it is; the parsed kind, number and
        // position go only into a new one.
        if (!pack) pack = &node->Add<ShopPack>(*type, number, position);
        packs.push_back(pack);
    }
    return packs;
}

// ---- The two-page strip ----

bool BundleGameplayScroll::SpecialBought() {
    return Device::Prefs().GetInt(KeyUtils::PlayerBuySpecailOffer, 0) == 1;
}

void BundleGameplayScroll::OnCreated() {
    vertical = false;
    horizontal = true;
    inertia = false;
    Node& node = GetNode();
    horizontalRect = &node.Require("pages");
    SetContent(*horizontalRect);
    for (const char* id : {"light-0", "light-1"})
        if (Node* light = node.Parent() ? node.Parent()->FindById(id) : nullptr)
            if (Image* image = light->Get<Image>()) lights.push_back(image);
    // The lit and dark frames are read from two nodes beside the strip. If either is missing,
    // SetLights leaves the pictures alone.
    if (Node* parent = node.Parent()) {
        if (Node* on = parent->FindById("light-on"))
            if (Image* image = on->Get<Image>()) lightOn = image->sprite;
        if (Node* off = parent->FindById("light-off"))
            if (Image* image = off->Get<Image>()) lightOff = image->sprite;
    }
}

void BundleGameplayScroll::OnStarted() {
    Relayout(horizontalRect);
    for (Image* light : lights) light->GetNode().SetActive(true);
}

void BundleGameplayScroll::OnActivated() {
    index = 0;
    // A page turn cut short by closing may not reach its completion, so the two flags it would
    // restore are reset here. Left as they were, they would make the strip ignore drags and
    // MovePage return at once.
    KillTweens(*horizontalRect);
    isDoAction = false;
    scrollEnabled = true;
    StopMovement();
    horizontalRect->position.x = 0;
    SetLights(0);
}

void BundleGameplayScroll::SetLights(int page) {
    if (lights.size() < 2) return;
    if (lightOn && lightOff) {
        lights[0]->sprite = page == 0 ? lightOn : lightOff;
        lights[1]->sprite = page == 0 ? lightOff : lightOn;
    }
}

void BundleGameplayScroll::ActiveLights() {
    for (Image* light : lights) light->GetNode().SetActive(true);
}

void BundleGameplayScroll::OnBeginDrag(const PointerEvent& event) {
    if (!scrollEnabled) return;
    ScrollView::OnBeginDrag(event);
    // The start point is needed only for paging, which OnEndDrag skips once the special offer is
    // bought.
    if (!SpecialBought()) firstPosX = event.position.x;
}

void BundleGameplayScroll::OnDrag(const PointerEvent& event) {
    if (scrollEnabled) ScrollView::OnDrag(event);
}

void BundleGameplayScroll::OnEndDrag(const PointerEvent& event) {
    if (!scrollEnabled) return;
    ScrollView::OnEndDrag(event);
    // With the special offer bought the strip scrolls freely.
    if (SpecialBought()) return;
    lastPosX = event.position.x;
    // A drag from 500 to 350 gives -150, beyond the range of 120, so page 1 is chosen. A drag of
    // 80 either way keeps the index, and MovePage slides back to the current page.
    float moved = lastPosX - firstPosX;
    if (moved > rangeDetect) index = 0;
    if (moved < -rangeDetect) index = 1;
    SetLights(index);
    MovePage();
}

// Slides to the page's offset, 0 for page 0 and -896 for page 1. Dragging stays off until the
// tween completes, so a finger and the tween don't both move the pages.
void BundleGameplayScroll::MovePage() {
    if (isDoAction) return;
    isDoAction = true;
    scrollEnabled = false;
    StopMovement();
    // The completion goes through a Ref, so it does nothing if the strip is gone by then.
    Ref<BundleGameplayScroll> self(this);
    DoMoveX(*horizontalRect, static_cast<float>(index) * -kPageWidth, kPageSeconds)
        .SetEase(Ease::OutCubic)
        .OnComplete([self] {
            if (BundleGameplayScroll* strip = self.TryGet()) {
                strip->isDoAction = false;
                strip->scrollEnabled = true;
            }
        });
}

// ---- The rotating strip ----

void BundleGameplayScrollNew::OnActivated() {
    BundleGameplayScroll::OnActivated();
    isHaveSpecialBundle = false;
    // Packs shown last time are hidden first, since only the ones picked below are switched on
    // again.
    for (ShopPack* pack : shopPacks) pack->GetNode().SetActive(false);
    std::map<int, ShopPack*> slots = FillBundleSlots(shopPacks);
    dict.assign(slots.begin(), slots.end());
    if (slots.empty()) {
        // With nothing to offer, the lights are updated and the saved key stays as it was.
        ActiveLights();
        return;
    }
    Preferences& prefs = Device::Prefs();
    int key = prefs.GetInt(Key(), 0);
    int wrapAt = static_cast<int>(shopPacks.size());
    Ref<BundleGameplayScrollNew> self(this);
    // With five views and every slot filled, a saved key of 0 shows slots 0 and 1 and saves 2; the
    // next showing takes 2 and 3 and saves 4; the one after takes 4, wraps to 0 and saves 1.
    for (int position = 0; position < 2; ++position) {
        int slot = NextFilledSlot(slots, key, wrapAt);
        // The map isn't empty here, so the slot found is a filled one and the lookup adds no null
        // entry.
        ShopPack* pack = slots[slot];
        pack->GetNode().SetActive(true);
        // Puts the picks at children 0 and 1, the two that ActiveLights looks at.
        pack->GetNode().SetSiblingIndex(position);
        Load(*pack, shopDataSO, [self] {
            if (BundleGameplayScrollNew* strip = self.TryGet()) strip->ActiveLights();
        });
        key = slot + 1;
    }
    prefs.SetInt(Key(), key);
    Relayout(horizontalRect);
    ActiveLights();
}

// The lights show only when both leading pages are active. With a single filled slot both passes
// pick the same pack, so there is one page and no lights.
void BundleGameplayScrollNew::ActiveLights() {
    const auto& children = horizontalRect->Children();
    bool two = children.size() >= 2 && children[0]->ActiveSelf() && children[1]->ActiveSelf();
    for (Image* light : lights) light->GetNode().SetActive(two);
    Relayout(horizontalRect);
}

// ---- The buy-booster list ----

void BundleSort::OnActivated() {
    for (ShopPack* pack : shopPacks) pack->GetNode().SetActive(false);
    std::map<int, ShopPack*> slots = FillBundleSlots(shopPacks);
    dict.assign(slots.begin(), slots.end());
    if (slots.empty()) return;
    Preferences& prefs = Device::Prefs();
    // Same rotation with one pack a time: if 1 is saved and slot 1 is not on offer but slot 2 is,
    // slot 2 is shown and 3 is saved.
    int slot = NextFilledSlot(slots, prefs.GetInt(kKey, 0), static_cast<int>(shopPacks.size()));
    ShopPack* pack = slots[slot];
    pack->GetNode().SetActive(true);
    Load(*pack, shopDataSO, {});
    prefs.SetInt(kKey, slot + 1);
}

// ---- One saved pack ----

void BundleBoosterPopup::OnStarted() {
    int number = Device::Prefs().GetInt("KeyUtils.RemoteBoosterIAP", 5);
    // Hiding comes before the range check, so a number outside 1 to 6, or one that no view has,
    // leaves the list with no pack showing.
    for (ShopPack* pack : shopPacks) pack->GetNode().SetActive(false);
    if (number < 1 || number > 6) return;
    for (ShopPack* pack : shopPacks)
        if (pack->ID == number) {
            pack->GetNode().SetActive(true);
            Load(*pack, shopDataSO, {});
            return;
        }
}

}  // namespace cv
