#pragma once
#include <vector>

#include "core/windows/popup.h"
#include "engine/anim/routine.h"
#include "shop/offers/offer_pack_links.h"

namespace cv {

class Button;
class PackSlot;

// The pack window: one store pack at a time, a chosen one (0 the special offer, 1 the starter pack, 2 the
// master bundle), the flash sale, or one drawn at random. Its close buttons come in late, so that the
// offer is seen before it can be waved away.
class IAPPackPopup : public Popup {
public:
    // How long the close buttons stay away after the window opens (editor data).
    float delayShowBtn = 1.5f;
    // The layout's packs in order; the flash sale is the last.
    std::vector<PackSlot*> shopPacks;
    // Further close buttons ("no thanks").
    std::vector<Button*> closeButtons;
    // Minutes of a flash sale, read when the window is made.
    int32_t flashsaleAvaiableTime = 0;

    // Where a chosen pack that may not be offered, and a drawn one, fall back to.
    static constexpr size_t kChosenFallback = 3;
    static constexpr size_t kRandomFallback = 2;

    void ShowCustomIAPPack(int index, Action action);
    void ShowFlashSalePack();
    // A pack drawn at random.
    void Show() override;
    void Hide() override;
    void PlayShowAnimation(Action callback) override;
    void OnClickClose() override;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

    // The analytics event of a shown pack, or "" for a kind that reports none.
    static std::string_view ShowEvent(ShopType kind);

private:
    void ShowChosen(int index) { ShowCustomIAPPack(index, nullptr); }
    PackSlot* FlashSaleView() const { return shopPacks.empty() ? nullptr : shopPacks.back(); }
    void StartFlashSale(PackSlot& view);
    void Present(PackSlot& view, Action bought);
    Action HideAfter(Action action);
    static Routine ShowCloseButtons(Ref<IAPPackPopup> self);
    bool hiding_ = false;
    bool handedOver_ = false;
};

}  // namespace cv
