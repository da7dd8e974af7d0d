#pragma once
#include <string>
#include <vector>

#include "engine/anim/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/scroll_view.h"
#include "shop/store/shop_type.h"

namespace cv {

class Image;
class Node;
class ShopPack;
struct ShopDataSO;
struct SpriteFrame;

// Gives every pack view of a list its behaviour. A view's id names its kind and number,
// "pack-Starter-2"; the list's position is the views' packPosition.
std::vector<ShopPack*> BindBundlePacks(Node& list, PackPosition position);

// A swipeable two-page strip of packs, with a light per page. It is the scroll view of its viewport.
class BundleGameplayScroll : public ScrollView {
public:
    static constexpr float kPageWidth = 896;
    static constexpr float kPageSeconds = 0.5f;

    std::vector<Image*> lights;
    const SpriteFrame* lightOn = nullptr;
    const SpriteFrame* lightOff = nullptr;
    std::vector<ShopPack*> shopPacks;
    const ShopDataSO* shopDataSO = nullptr;
    Node* horizontalRect = nullptr;
    // The shortest horizontal drag that turns the page, in canvas units.
    float rangeDetect = 120;
    float firstPosX = 0;
    float lastPosX = 0;
    bool isDoAction = false;
    int32_t index = 0;
    bool isHaveSpecialBundle = false;
    bool scrollEnabled = true;

    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    virtual void ActiveLights();

protected:
    void SetLights(int page);
    void MovePage();
    static bool SpecialBought();
};

// The rotating strip of the time-out and out-of-lives windows: two packs at a time, chosen by the slot
// order from where the last showing stopped ("BundleListLastID_TimeOut" or "_LiveOff").
class BundleGameplayScrollNew : public BundleGameplayScroll {
public:
    bool isTimeOut = false;
    std::vector<std::pair<int, ShopPack*>> dict;

    void OnStarted() override {}
    void OnActivated() override;
    void ActiveLights() override;
    std::string Key() const { return std::string("BundleListLastID") + (isTimeOut ? "_TimeOut" : "_LiveOff"); }
};

// The buy-booster window's list: one pack at a time, rotating through "BoosterList1".
class BundleSort : public Component {
public:
    static constexpr std::string_view kKey = "BoosterList1";
    std::vector<ShopPack*> shopPacks;
    const ShopDataSO* shopDataSO = nullptr;
    std::vector<std::pair<int, ShopPack*>> dict;

    void OnActivated() override;
};

// One pack chosen by the saved number "KeyUtils.RemoteBoosterIAP" (default 5).
class BundleBoosterPopup : public Component {
public:
    std::vector<ShopPack*> shopPacks;
    const ShopDataSO* shopDataSO = nullptr;

    void OnStarted() override;
};

}  // namespace cv
