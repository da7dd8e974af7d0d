/*
 * Keeps pictures and effect nodes in step with the theme in use. Both components register for
 * theme changes while active and refresh at once on activation, so a change sent in between is not
 * missed. The picture component remembers the sprite it was built with, which lets the default
 * theme undo a seasonal one; the effect component only switches nodes on and off.
 */
#include "shop/themes/load_theme_element.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "gameplay/board/board_sprite.h"
#include "platform/log.h"
#include "shop/themes/theme_manager.h"

namespace cv {

namespace {
constexpr LogTag kLog{"theme"};
}

void LoadThemeElement::OnCreated() {
    // The node is searched only when neither target was assigned, the image first; a board sprite
    // is looked for only if that finds nothing.
    if (!bg && !sprite) bg = GetNode().Get<Image>();
    if (!bg && !sprite) sprite = GetNode().Get<BoardSprite>();
    if (bg && bg->sprite) original_ = bg->sprite->name;
    if (sprite) original_ = sprite->SpriteName();
}

void LoadThemeElement::OnActivated() {
    MessageSystem::StartListening(MessageKey::UI::ChangeTheme, this, &LoadThemeElement::LoadElement);
    LoadElement();
}

void LoadThemeElement::OnDeactivated() {
    MessageSystem::StopListening(MessageKey::UI::ChangeTheme, this, &LoadThemeElement::LoadElement);
}

void LoadThemeElement::LoadElement() {
    ThemeManager* themes = ThemeManager::Instance();
    const std::string* name = themes ? themes->GetElementInTheme(elementType) : nullptr;
    // The border is left out of the restore below: its null name has to reach SetEnabled as false,
    // or a theme without a border would still show one.
    const bool border = elementType == ElementTheme::PlayBtnBorder;
    // The default theme is the screen as it was made: going back to it restores the picture.
    if (!name && !border && themes && themes->IsOrgTheme() && !original_.empty()) name = &original_;
    try {
        if (bg) {
            // Records the name being applied, empty when the picture is left as it is.
            bgSpr = name ? *name : std::string();
            if (name) bg->SetSprite(*name);
            // Comes after SetSprite, so a picture that fails to load skips this and the border
            // stays shown or hidden as it was.
            if (border) bg->SetEnabled(name != nullptr);
        } else if (sprite) {
            elementSpr = name ? *name : std::string();
            if (name) sprite->SetSprite(*name);
            if (border) sprite->SetEnabled(name != nullptr);
        }
    } catch (const std::exception& e) {
        kLog.Error("the theme's picture for this element is missing: {}", e.what());
    }
}

void ThemeEffectHandle::OnActivated() {
    MessageSystem::StartListening(MessageKey::UI::ChangeTheme, this, &ThemeEffectHandle::LoadEffect);
    LoadEffect();
}

void ThemeEffectHandle::OnDeactivated() {
    MessageSystem::StopListening(MessageKey::UI::ChangeTheme, this, &ThemeEffectHandle::LoadEffect);
}

void ThemeEffectHandle::LoadEffect() {
    ThemeManager* themes = ThemeManager::Instance();
    // The theme's id is the index: id 2 activates the third entry and switches the others off, and
    // an id past the end switches all of them off. No manager counts as id 0. Null entries are
    // skipped but keep their place.
    size_t current = themes ? static_cast<size_t>(themes->CurrentTheme()) : 0;
    for (size_t i = 0; i < themeEfx.size(); ++i)
        if (themeEfx[i]) themeEfx[i]->SetActive(i == current);
}

}  // namespace cv
