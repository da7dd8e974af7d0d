/*
 * Slides the purchase sheet in and out and passes the player's one answer to onAnswer. Open resets
 * the sheet for a product, Answer reports the tap, and the owner calls ShowPaid and later Hide
 * after a confirmation. sheetOpen_ pairs each OutsideSheets::Open with a single Close, whether the
 * sheet slides away or is destroyed first.
 */
#include "services/store/purchase_sheet.h"

#include "core/sound/audio_manager.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "services/outside_sheets.h"
#include "services/store/store_listing.h"

namespace cv {

namespace {
// How far below its resting place the sheet starts: off the bottom of the tallest screen.
constexpr float kSlide = 1400;
constexpr float kSlideSeconds = 0.35f;
}  // namespace

void PurchaseSheet::OnCreated() {
    Popup::OnCreated();
    noAnimZoom = true;
    sheet = &GetNode().Require("sheet");
    // Taken from the layout before any slide moves the node; both slides are measured from it.
    restY_ = sheet->position.y;
    txtProduct = &Find<Text>("product");
    txtPrice = &Find<Text>("price");
    txtState = &Find<Text>("state");
    btnConfirm = &Find<Button>("confirm");
    btnCancel = &Find<Button>("cancel");
    btnConfirm->OnClick(*this, [this] { Answer(true); });
    btnCancel->OnClick(*this, [this] { Answer(false); });
}

void PurchaseSheet::Open(const StoreListing& product) {
    answered_ = false;
    txtProduct->Set(product.title);
    txtPrice->Set(product.PriceText());
    txtState->GetNode().SetActive(false);
    btnConfirm->GetNode().SetActive(true);
    btnCancel->GetNode().SetActive(true);
    // Still true when the sheet is reopened during its slide out, so that case is not counted as a
    // second opening.
    if (!sheetOpen_) OutsideSheets::Open();
    sheetOpen_ = true;
    Popup::Show();
    canvasGroup->interactable = true;
    // Stops a slide out still under way from pulling against the new slide in.
    KillTweens(*sheet);
    sheet->position.y = restY_ + kSlide;
    DoMoveY(*sheet, restY_, kSlideSeconds).SetEase(Ease::OutCubic).SetUnscaled(true);
}

void PurchaseSheet::ShowPaid() {
    btnConfirm->GetNode().SetActive(false);
    btnCancel->GetNode().SetActive(false);
    txtState->GetNode().SetActive(true);
}

void PurchaseSheet::Answer(bool confirmed) {
    // One answer a sheet, however fast the taps come.
    if (answered_) return;
    answered_ = true;
    PlaySfx(SoundSfx::Click);
    // Calls a copy, so the handler may replace onAnswer while it runs. Only a cancel hides the
    // sheet here; a confirmed one stays up to show the payment.
    if (auto answer = onAnswer) answer(confirmed);
    if (!confirmed) Hide();
}

void PurchaseSheet::OnDestroyed() {
    if (sheetOpen_) OutsideSheets::Close();
    sheetOpen_ = false;
    Popup::OnDestroyed();
}

void PurchaseSheet::Hide() {
    canvasGroup->interactable = false;
    KillTweens(*sheet);
    Ref<PurchaseSheet> self(this);
    DoMoveY(*sheet, restY_ + kSlide, kSlideSeconds).SetEase(Ease::InCubic).SetUnscaled(true).OnComplete([self] {
        PurchaseSheet* shown = self.TryGet();
        if (!shown) return;
        // The base hide waits for the end of the slide, so the sheet stays visible while it moves.
        shown->Popup::Hide();
        if (shown->sheetOpen_) OutsideSheets::Close();
        shown->sheetOpen_ = false;
    });
}

}  // namespace cv
