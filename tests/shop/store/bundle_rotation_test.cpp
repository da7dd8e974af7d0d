/*
 * Checks how a rotating list of shop packs picks which views to show, and how it remembers its
 * place between showings. The helpers build a node tree by hand, attach the list component while
 * the tree is inactive, then switch the tree off and on to cause one showing. Each showing reads a
 * saved slot number, shows the offerable packs found from there, and writes back the slot after
 * the last one shown. Showings within a test therefore depend on the ones before them, through
 * that saved number.
 */
#include <gtest/gtest.h>

#include "core/prefs/key_utils.h"
#include "core/prefs/pref_info.h"
#include "core/save/player_starter_data.h"
#include "engine/ui/image.h"
#include "shop/store/bundle_lists.h"
#include "store_fixture.h"

namespace cv {
namespace {

using Shown = std::vector<int>;

// The five packs of a rotating list, in a strip or a single list made by hand, with every pack
// offerable unless a test says otherwise.
class BundleRotation : public test::ShopRun {
protected:
    BundleRotation() {
        DataPlayer::GetModule<PlayerLevelData>().SetLevelCurrent(20);
        DataPlayer::GetModule<PlayerStarterData>().ReNewTime();
    }

    // The order here fixes the slot numbers the tests rely on: slot 0 holds pack 2, slot 1 pack 1,
    // slot 2 pack 6, slot 3 pack 8 and slot 4 pack 7. The parent node owns the views; the returned
    // pointers only refer to them.
    std::vector<ShopPack*> Packs(Node& parent) {
        const std::pair<ShopType, int> packs[] = {{ShopType::Starter, 2},
                                                  {ShopType::Special, 1},
                                                  {ShopType::Profestional, 6},
                                                  {ShopType::NoAds, 8},
                                                  {ShopType::Master, 7}};
        std::vector<ShopPack*> made;
        for (auto [type, id] : packs)
            made.push_back(&parent.AddChild(ShopTypeName(type)).Add<ShopPack>(type, id, PackPosition::OutOfMovePopup));
        return made;
    }

    BundleGameplayScrollNew& Strip(bool timeOut) {
        Node& list = world->Root().AddChild("list");
        // Inactive before the component is added, so that its packs and catalogue are set by the
        // time the first activation counts as a showing.
        list.SetActive(false);
        Node& strip = list.AddChild("strip");
        Node& pages = strip.AddChild("pages");
        pages.id = "pages";
        // The lights hang under the list, beside the strip and not inside it. Nothing here assigns
        // the component's `lights` or `horizontalRect`, so it has to find these nodes itself.
        for (const char* id : {"light-0", "light-1"}) {
            Node& light = list.AddChild(id);
            light.id = id;
            light.Add<Image>();
        }
        auto& made = strip.Add<BundleGameplayScrollNew>();
        // Selects the saved place: true uses the `_TimeOut` key, false the `_LiveOff` key.
        made.isTimeOut = timeOut;
        made.shopPacks = Packs(pages);
        made.shopDataSO = &manager->shopDataSO;
        return made;
    }

    // One showing: the numbers of the views shown, in strip order.
    static Shown Show(BundleGameplayScroll& strip) {
        Node& list = *strip.GetNode().Parent();
        list.SetActive(false);
        list.SetActive(true);
        Shown shown;
        // Reads the node's children and not `shopPacks`, because a showing can reorder the
        // children: slots 4 and 0 come out as 7 then 2, although pack 2 was made first.
        for (const auto& child : strip.horizontalRect->Children())
            if (child->ActiveSelf()) shown.push_back(child->Get<ShopPack>()->ID);
        return shown;
    }
    // The list without its view at `index`.
    void Drop(BundleGameplayScrollNew& strip, size_t index) {
        // The node goes first, while the list still holds the pointer to it, and the erase then
        // keeps a dead pointer out of the next showing. Later indexes move down by one, so drop
        // higher slots before lower ones.
        strip.shopPacks[index]->GetNode().Destroy();
        strip.shopPacks.erase(strip.shopPacks.begin() + static_cast<std::ptrdiff_t>(index));
        Frames(1);
    }
    static bool LightsShown(const BundleGameplayScroll& strip) {
        return strip.lights.size() == 2 && strip.lights[0]->GetNode().ActiveSelf() &&
               strip.lights[1]->GetNode().ActiveSelf();
    }
};

TEST_F(BundleRotation, TheStripShowsTwoSlotsAtATimeAndWrapsToTheLowest) {
    BundleGameplayScrollNew& strip = Strip(true);
    EXPECT_EQ(Show(strip), (Shown{2, 1}));
    EXPECT_EQ(store->GetInt("BundleListLastID_TimeOut"), 2);
    EXPECT_EQ(Show(strip), (Shown{6, 8}));
    EXPECT_EQ(store->GetInt("BundleListLastID_TimeOut"), 4);
    // Starting at slot 4 leaves one slot before the end, so the second view comes from slot 0. The
    // place saved is then 1, the slot after the last one shown.
    EXPECT_EQ(Show(strip), (Shown{7, 2}));
    EXPECT_EQ(store->GetInt("BundleListLastID_TimeOut"), 1);
    EXPECT_TRUE(LightsShown(strip));
    // The out-of-lives strip keeps its own place.
    EXPECT_EQ(store->GetInt("BundleListLastID_LiveOff", -1), -1);
    // Each shown view holds its catalogue entry.
    for (ShopPack* pack : strip.shopPacks)
        if (pack->GetNode().ActiveSelf()) EXPECT_TRUE(pack->shopData);
}

TEST_F(BundleRotation, PacksThatMayNotBeOfferedLeaveTheirSlotsEmpty) {
    store->SetInt(KeyUtils::PlayerBuySpecailOffer, 1);
    PrefInfo::SetAd(false);
    DataPlayer::GetModule<PlayerLevelData>().SetLevelCurrent(3);  // before the starter's level
    BundleGameplayScrollNew& strip = Strip(false);
    // Only the professional and master bundles are left: slots 2 and 4.
    EXPECT_EQ(Show(strip), (Shown{6, 7}));
    // Slot 4 was the last shown, so the saved place is 5, one past the final slot. The next
    // showing has to accept that value and wrap to slot 0, from where it finds slots 2 and 4
    // again.
    EXPECT_EQ(store->GetInt("BundleListLastID_LiveOff"), 5);
    EXPECT_EQ(Show(strip), (Shown{6, 7}));
}

TEST_F(BundleRotation, ASingleFilledSlotShowsOneViewAndNoLightsAndNoneShowsNothing) {
    store->SetInt(KeyUtils::PlayerBuySpecailOffer, 1);
    PrefInfo::SetAd(false);
    DataPlayer::GetModule<PlayerLevelData>().SetLevelCurrent(3);
    BundleGameplayScrollNew& strip = Strip(true);
    Drop(strip, 4);  // no master view
    Shown shown = Show(strip);
    EXPECT_EQ(shown, (Shown{6}));
    // The lone view was made as child 2 but ends up as child 1, so a showing with one view also
    // moves it.
    EXPECT_EQ(strip.horizontalRect->Children()[1]->Get<ShopPack>()->ID, 6);
    EXPECT_FALSE(LightsShown(strip));

    Drop(strip, 2);  // no professional view either
    // A place of 3 with no pack left to offer: the showing must leave the number as it was.
    store->SetInt("BundleListLastID_TimeOut", 3);
    Show(strip);
    EXPECT_EQ(store->GetInt("BundleListLastID_TimeOut"), 3);
}

TEST_F(BundleRotation, TheBuyBoosterListTakesTheFirstFilledSlotFromItsPlace) {
    Node& list = world->Root().AddChild("booster-list");
    list.SetActive(false);
    auto& sort = list.Add<BundleSort>();
    sort.shopPacks = Packs(list);
    sort.shopDataSO = &manager->shopDataSO;
    PrefInfo::SetAd(false);  // slot 3 empty
    // Slot 3 is empty, so the search moves on to slot 4 (pack 7) and saves 5. The second showing
    // wraps from 5 to slot 0 (pack 2) and saves 1.
    store->SetInt("BoosterList1", 3);
    auto shown = [&] {
        list.SetActive(false);
        list.SetActive(true);
        Shown ids;
        for (ShopPack* pack : sort.shopPacks)
            if (pack->GetNode().ActiveSelf()) ids.push_back(pack->ID);
        return ids;
    };
    EXPECT_EQ(shown(), (Shown{7}));
    EXPECT_EQ(store->GetInt("BoosterList1"), 5);
    EXPECT_EQ(shown(), (Shown{2}));
    EXPECT_EQ(store->GetInt("BoosterList1"), 1);
}

}  // namespace
}  // namespace cv
