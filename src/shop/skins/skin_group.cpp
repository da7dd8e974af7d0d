/*
 * Shows one catalogue at a time on a fixed set of cells and passes changes of highlight and use on
 * to all of them. The cells are put into the list from outside, and call back into the page when
 * they are tapped. OnCreated must run before ShowSkinGroup, which dereferences the skins record
 * fetched there.
 */
#include "shop/skins/skin_group.h"

#include <fmt/format.h>

#include "core/save/data_player.h"
#include "core/save/player_skins_data.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "platform/log.h"
#include "shop/skins/item_skin_shop_display.h"
#include "shop/skins/skin_catalogues.h"

namespace cv {

namespace {
constexpr LogTag kLog{"skin"};

struct SkinGroupStatics {
    Ref<SkinGroup> instance;
};

// An empty name leaves the present picture alone. A sprite that fails to load is logged instead of
// thrown, so one bad picture does not stop the page.
void SetPicture(Image* image, const std::string& sprite, bool nativeSize) {
    if (!image || sprite.empty()) return;
    try {
        image->SetSprite(sprite);
        if (nativeSize) image->SetNativeSize();
    } catch (const std::exception& e) {
        kLog.Error("{}", e.what());
    }
}
}  // namespace

SkinGroup* SkinGroup::instance() {
    World* world = World::TryCurrent();
    return world ? world->Statics<SkinGroupStatics>().instance.TryGet() : nullptr;
}

void SkinGroup::OnCreated() {
    GetWorld().Statics<SkinGroupStatics>().instance = Ref<SkinGroup>(this);
    playerSkinsData = &DataPlayer::GetModule<PlayerSkinsData>();
}

void SkinGroup::OnStarted() {
    ShowSkinGroup(SkinType::Background);
}

void SkinGroup::OnDestroyed() {
    auto& statics = GetWorld().Statics<SkinGroupStatics>();
    // Another page may have registered itself before this one is destroyed; its entry must
    // survive.
    if (statics.instance.TryGet() == this) statics.instance = Ref<SkinGroup>();
}

const SkinsDataSO& SkinGroup::GetSkinsDataSO(SkinType type) const {
    return SkinCatalogues::Current().Get(type);
}

void SkinGroup::ShowSkinGroup(SkinType type) {
    shownType = type;
    if (content) {
        // Both steps are needed: movement left over from the previous kind could carry the new
        // list away from its top.
        if (Node* list = content->Content()) list->position.y = 0;
        content->StopMovement();
    }
    // Cells past the end of the catalogue are never loaded, so they have to be hidden here. With
    // 12 cells and 8 skins, cells 8 to 11 stay hidden; with more skins than cells, the surplus
    // skins are logged and left out.
    for (ItemSkinShopDisplay* cell : skins) cell->GetNode().SetActive(false);
    const auto& catalogue = GetSkinsDataSO(type).skinDisplayDatas;
    if (catalogue.size() > skins.size())
        kLog.Error("the page has {} cells for {} skins of {}", skins.size(), catalogue.size(), SkinTypeName(type));
    for (size_t i = 0; i < catalogue.size() && i < skins.size(); ++i)
        skins[i]->Load(static_cast<int>(i), catalogue[i], *playerSkinsData, type);
}

void SkinGroup::DeActiveAllHighlight() {
    for (ItemSkinShopDisplay* cell : skins) cell->highlightPreview->SetActive(false);
}

void SkinGroup::DeActiveItemUsing() {
    for (ItemSkinShopDisplay* cell : skins) cell->SetViewOwner();
}

void SkinGroup::LoadPreview(const std::string& previewSprite, const std::string& bgSprite, bool isBackground) {
    SetPicture(preview, previewSprite, true);
    // The default is filled in here because SetPicture ignores an empty name, which would leave
    // the previous background showing.
    if (isBackground) SetPicture(BG, bgSprite.empty() ? std::string("home/background") : bgSprite, false);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): an override keeps the callback
void SkinGroup::ActiveBuyButton(int price, std::function<void()>) {
    // What would bind the plain page's buy button is left open: it names the price and sells nothing.
    if (txtPrice) txtPrice->Set(fmt::format("Buy {0}", price));
}

}  // namespace cv
