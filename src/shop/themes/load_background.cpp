/*
 * Shows the picture of the skin in use, of one kind, on an image, a board sprite or both. Creation
 * keeps the name of the picture already there; each refresh goes from the saved id to its
 * catalogue entry and then to the entry's picture, or to the kept name when there is none. The
 * Background kind also refreshes on a message, the others on activation alone.
 */
#include "shop/themes/load_background.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/save/data_player.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "gameplay/board/board_sprite.h"
#include "platform/log.h"
#include "shop/skins/skin_catalogues.h"

namespace cv {

namespace {
constexpr LogTag kLog{"skin"};
}

void LoadBackground::OnCreated() {
    playerSkinsData = &DataPlayer::GetModule<PlayerSkinsData>();
    if (!bg) bg = GetNode().Get<Image>();
    if (!sprite) sprite = GetNode().Get<BoardSprite>();
    if (bg && bg->sprite) original_ = bg->sprite->name;
    // When both targets exist, the board sprite's name replaces the image's as the fallback.
    if (sprite) original_ = sprite->SpriteName();
}

void LoadBackground::OnActivated() {
    // skinType has to stay the same until OnDeactivated, which tests it again to decide whether to
    // unregister.
    if (skinType == SkinType::Background)
        MessageSystem::StartListening(MessageKey::Skin::LoadSkinBG, this, &LoadBackground::LoadBG);
    LoadBG();
}

void LoadBackground::OnDeactivated() {
    if (skinType == SkinType::Background)
        MessageSystem::StopListening(MessageKey::Skin::LoadSkinBG, this, &LoadBackground::LoadBG);
}

void LoadBackground::LoadBG() {
    int id = playerSkinsData->GetIDSkinIsUsing(skinType);
    const SkinCatalogues& catalogues = SkinCatalogues::Current();
    // A saved id outside the catalogue shows entry 0.
    const SkinDisplayData* skin = catalogues.Find(skinType, id);
    if (!skin) skin = catalogues.Find(skinType, 0);
    std::string name = skin && !skin->BG.empty() ? skin->BG : original_;
    // With no skin picture and no kept name, both targets are left alone.
    if (name.empty()) return;
    try {
        if (bg) bg->SetSprite(name);
        if (sprite) sprite->SetSprite(name);
    } catch (const std::exception& e) {
        kLog.Error("skin {} of {} has no picture: {}", id, SkinTypeName(skinType), e.what());
    }
}

}  // namespace cv
