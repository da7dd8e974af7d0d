/*
 * Runs the page of the shop window: it shows a kind on each activation, sells on a tap, and
 * manages a timed tooltip and a pulsing scroll arrow. The arrow is decided anew each frame from
 * the grid's position, with arrowShown_ remembering the last answer. The pulse and the tooltip
 * timer are held as members so that hiding or destroying the page can stop them.
 */
#include "shop/skins/skin_group_new.h"

#include "core/save/player_skins_data.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "gameplay/hud/level_support.h"
#include "platform/log.h"
#include "shop/skins/skin_catalogues.h"

namespace cv {

namespace {
constexpr LogTag kLog{"skin"};
}

// The page fills itself each time it is shown, not once at its start.
void SkinGroupNew::OnStarted() {}

void SkinGroupNew::OnDestroyed() {
    pulse_.Kill();
    tooltipTimer_.Kill();
    SkinGroup::OnDestroyed();
}

void SkinGroupNew::OnActivated() {
    // OnDeactivated kills the pulse but leaves arrowShown_ as it was. Clearing it here lets
    // OnLateUpdate start a new pulse.
    if (arrowDown) arrowDown->SetActive(false);
    arrowShown_ = false;
    ShowSkinGroup(firstGroupType);
    const SkinCatalogues& catalogues = SkinCatalogues::Current();
    const SkinDisplayData* inUse =
        catalogues.Find(SkinType::Background, playerSkinsData->GetIDSkinIsUsing(SkinType::Background));
    // A saved id outside the catalogue falls back to skin 0, so inUse stays null just for an empty
    // catalogue.
    if (!inUse) inUse = catalogues.Find(SkinType::Background, 0);
    if (inUse) LoadPreview(inUse->preview, inUse->BG, true);
}

void SkinGroupNew::OnDeactivated() {
    pulse_.Kill();
    tooltipTimer_.Kill();
}

void SkinGroupNew::LoadPreview(const std::string&, const std::string& bgSprite, bool isBackground) {
    // Screws and boards change no picture on this page, and the preview sprite is ignored for
    // backgrounds too.
    if (!isBackground || !BG) return;
    try {
        // Skin 0 has no picture of its own: it is Home's landscape.
        BG->SetSprite(bgSprite.empty() ? std::string("home/background") : bgSprite);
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
    // The earlier timer must go first. With taps at 0 s and 1.5 s it would hide the second text at
    // 2 s instead of 3.5 s.
    tooltipTimer_.Kill();
    tooltipTimer_ = DelayedCall(this, 2.f, [this] { tooltip->SetActive(false); });
}

void SkinGroupNew::OnLateUpdate(float) {
    if (!content2 || !arrowDown) return;
    // Scrolled less than a quarter of the list, and the list is longer than its window: there is more below.
    const float scrolled = -content2->position.y;
    const float room = content ? content->GetNode().LocalRect().h : 0;
    const float height = content2->LocalRect().h;
    // For a list 1200 high in a window of 800, the arrow shows down to a y of -300, a quarter of
    // the list, and goes beyond that. Without a scroll view the room is 0, so any list with a
    // height counts as longer.
    if (height > room && scrolled <= height / 4) {
        // Without this return a new pulse would start on every frame.
        if (arrowShown_) return;
        arrowShown_ = true;
        arrowDown->SetActive(true);
        arrowDown->scale = {1, 1};
        pulse_ = DoScale(*arrowDown, 1.1f, 0.45f).SetLoops(-1, LoopType::Yoyo);
    } else if (arrowShown_) {
        arrowShown_ = false;
        // Killed before the scale is reset, or the pulse would go on changing it.
        pulse_.Kill();
        arrowDown->scale = {1, 1};
        arrowDown->SetActive(false);
    }
}

}  // namespace cv
