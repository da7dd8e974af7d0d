#include "shop/skins/skin_group.h"

#include "core/save/data_player.h"
#include "core/save/player_skins_data.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "gameplay/hud/level_support.h"
#include "platform/log.h"
#include "shop/skins/item_skin_shop_display.h"
#include "shop/skins/skin_catalogues.h"

namespace cv {

namespace {
constexpr LogTag kLog{"skin"};

struct SkinGroupStatics {
    Ref<SkinGroupNew> instance;
};
}  // namespace

SkinGroupNew* SkinGroupNew::instance() {
    World* world = World::TryCurrent();
    return world ? world->Statics<SkinGroupStatics>().instance.TryGet() : nullptr;
}

void SkinGroupNew::OnCreated() {
    GetWorld().Statics<SkinGroupStatics>().instance = Ref<SkinGroupNew>(this);
    playerSkinsData = &DataPlayer::GetModule<PlayerSkinsData>();
}

void SkinGroupNew::OnDestroyed() {
    pulse_.Kill();
    tooltipTimer_.Kill();
    auto& statics = GetWorld().Statics<SkinGroupStatics>();
    if (statics.instance.TryGet() == this) statics.instance = Ref<SkinGroupNew>();
}

void SkinGroupNew::OnActivated() {
    if (arrowDown) arrowDown->SetActive(false);
    arrowShown_ = false;
    ShowSkinGroup(firstGroupType);
    const SkinCatalogues& catalogues = SkinCatalogues::Current();
    const SkinDisplayData* inUse =
        catalogues.Find(SkinType::Background, playerSkinsData->GetIDSkinIsUsing(SkinType::Background));
    if (inUse) LoadPreview(inUse->preview, inUse->BG, true);
}

void SkinGroupNew::OnDeactivated() {
    pulse_.Kill();
    tooltipTimer_.Kill();
}

const SkinsDataSO& SkinGroupNew::GetSkinsDataSO(SkinType type) const {
    return SkinCatalogues::Current().Get(type);
}

void SkinGroupNew::ShowSkinGroup(SkinType type) {
    shownType = type;
    if (content) {
        if (Node* list = content->Content()) list->position.y = 0;
        content->StopMovement();
    }
    for (ItemSkinShopDisplayNew* cell : skins) cell->GetNode().SetActive(false);
    const auto& catalogue = GetSkinsDataSO(type).skinDisplayDatas;
    if (catalogue.size() > skins.size())
        kLog.Error("the shop has {} cells for {} skins of {}", skins.size(), catalogue.size(), SkinTypeName(type));
    for (size_t i = 0; i < catalogue.size() && i < skins.size(); ++i)
        skins[i]->Load(static_cast<int>(i), catalogue[i], *playerSkinsData, type);
}

void SkinGroupNew::DeActiveAllHighlight() {
    for (ItemSkinShopDisplayNew* cell : skins) cell->highlightPreview->SetActive(false);
}

void SkinGroupNew::DeActiveItemUsing() {
    for (ItemSkinShopDisplayNew* cell : skins) cell->SetViewOwner();
}

void SkinGroupNew::LoadPreview(const std::string&, const std::string& bg, bool isBackground) {
    if (!isBackground || !BG) return;
    try {
        // Skin 0 has no picture of its own: it is Home's landscape.
        BG->SetSprite(bg.empty() ? std::string("home/background") : bg);
    } catch (const std::exception& e) {
        kLog.Error("{}", e.what());
    }
}

void SkinGroupNew::ActiveBuyButton(int, std::function<void()> buy) {
    PlayLevelSfx(SoundSfx::Click);
    if (buy) buy();
}

void SkinGroupNew::ShowTooltip(const std::string& text) {
    if (!tooltip || !tooltipText) return;
    tooltipText->Set(text);
    tooltip->SetActive(true);
    tooltipTimer_.Kill();
    tooltipTimer_ = DelayedCall(this, 2.f, [this] { tooltip->SetActive(false); });
}

void SkinGroupNew::OnLateUpdate(float) {
    if (!content2 || !arrowDown) return;
    // Scrolled less than a quarter of the list, and the list is longer than its window: there is more below.
    const float scrolled = -content2->position.y;
    const float room = content ? content->GetNode().LocalRect().h : 0;
    const float height = content2->LocalRect().h;
    if (height > room && scrolled <= height / 4) {
        if (arrowShown_) return;
        arrowShown_ = true;
        arrowDown->SetActive(true);
        arrowDown->scale = {1, 1};
        pulse_ = DoScale(*arrowDown, 1.1f, 0.45f).SetLoops(-1, LoopType::Yoyo);
    } else if (arrowShown_) {
        arrowShown_ = false;
        pulse_.Kill();
        arrowDown->scale = {1, 1};
        arrowDown->SetActive(false);
    }
}

}  // namespace cv
