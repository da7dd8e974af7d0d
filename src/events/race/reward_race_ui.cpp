/*
 * Turns the base reward window into the race's win view by replacing its chest rig, its texts and
 * its claim step. OnCreated prepares the rig, the place badges and the background tap once; SetUp2
 * then fills the view for one win, first through the base Setup and then with the skin and badge
 * of the place. The close control and the background both end in CLickClaim, where isClaimed tells
 * the opening tap from the closing one. Rig errors in these steps are caught and logged, so the
 * view goes on without that part of the chest.
 */
#include "events/race/reward_race_ui.h"

#include <array>
#include <exception>

#include "core/sound/audio_manager.h"
#include "engine/anim/particle_emitter.h"
#include "engine/anim/rig.h"
#include "engine/anim/rig_graphic.h"
#include "engine/anim/rig_library.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/race/race_entry.h"
#include "events/ui/event_chest.h"
#include "platform/log.h"
#include "rewards/gift_group.h"

namespace cv {

namespace {
constexpr LogTag kLog{"RewardRaceUI"};
constexpr std::array<std::string_view, 3> kChestSkins{"gold", "metal", "wood"};
}  // namespace

std::string_view RewardRaceUI::SkinOf(int place) {
    if (place < 0 || place >= static_cast<int>(kChestSkins.size())) return {};
    return kChestSkins[static_cast<size_t>(place)];
}

void RewardRaceUI::OnCreated() {
    Node& node = GetNode();
    // The events' chest, in the race's three finishes, before the base would give the node the plain one.
    if (Node* holder = node.FindById("chest"); holder && !holder->Get<Rig>()) {
        // An error here is logged and skips the RigGraphic too, so the holder does not get a
        // graphic without its rig.
        try {
            holder->Add<Rig>(RigLibrary::Of(GetWorld()).Get(std::string(EventChest::kRig)));
            holder->Add<RigGraphic>();
        } catch (const std::exception& e) {
            kLog.Error("the race chest has no rig: {}", e.what());
        }
    }
    RewardUI::OnCreated();
    grantsOnClose = false;
    isDontUseSounDefault = true;
    badge = &Find<Image>("win-badge");
    congratulation = &Find<Image>("congratulation");
    // A missing look is stored as null instead of being left out, so that the index in sprites
    // stays the place.
    for (int place = 0; place < 3; ++place) {
        Node* look = node.FindById("look-win-badge-" + std::to_string(place));
        Image* image = look ? look->Get<Image>() : nullptr;
        sprites.push_back(image ? image->sprite : nullptr);
    }
    if (Node* back = node.FindById("win-bg"))
        if (Button* button = back->Get<Button>()) button->OnClick(this, &RewardRaceUI::ActionInBgr);
}

void RewardRaceUI::SetUp2(RewardGiftData gift, int place, Action action) {
    RaceSound(SoundSfx::Win);
    isDontUseSounDefault = true;
    // Must be set before the gift is moved into Setup.
    gift.giftHolder = GiftHolder::Chest;
    Setup(std::move(gift), std::move(action));
    // CLickClaim fades this picture out; a fade still running from an earlier use would go on
    // lowering the alpha set here.
    KillTweens(*congratulation);
    congratulation->color.a = 1;
    // Any other place still gets its gift and sound, but keeps the former badge and skin.
    if (place < 0 || place > 2) return;
    if (const SpriteFrame* sprite = sprites[static_cast<size_t>(place)]) badge->sprite = sprite;
    if (chest) {
        try {
            chest->SetSkin(SkinOf(place));
            chest->SetToSetupPose();
        } catch (const std::exception& e) {
            kLog.Error("{}", e.what());
        }
    }
}

void RewardRaceUI::HandleAnimGifts() {
    isClaimed = false;
    for (Rig* rig : {chest, box})
        if (rig) rig->GetNode().SetActive(false);
    // The prizes wait in the chest until it opens.
    if (currentGiftGroup) currentGiftGroup->SetActive(false);
    // Any other holder shows neither rig, and the prizes stay hidden until the claim.
    Rig* shown = giftHolder == GiftHolder::Chest ? chest : giftHolder == GiftHolder::Box ? box : nullptr;
    if (!shown) return;
    shown->GetNode().SetActive(true);
    try {
        shown->ClearTracks();
        shown->SetAnimation(0, "start", false);
        shown->AddAnimation(0, nameAnim, true);
    } catch (const std::exception& e) {
        kLog.Error("{}", e.what());
    }
}

void RewardRaceUI::HandleBtnState() {
    if (claimX2) claimX2->SetActive(canClaimx2);
    if (buyBtn) buyBtn->GetNode().SetActive(mustBuy);
    // Having to buy, or a random gift, goes before the doubled claim: with mustBuy and canClaimx2
    // both set the text is "No, later".
    if (claimTxt) claimTxt->Set(mustBuy || hasGiftRandom ? "No, later" : canClaimx2 ? "No, thanks" : "Tap to open");
}

void RewardRaceUI::CLickClaim() {
    FadeImage(*congratulation, 0, 0.5f);
    if (isClaimed) {
        ClosePanel();
        return;
    }
    if (!canClose) return;
    RaceSound(SoundSfx::Reward2);
    isClaimed = true;
    if (chest) {
        try {
            chest->SetAnimation(0, "open", false);
            chest->AddAnimation(0, "end", true);
        } catch (const std::exception& e) {
            kLog.Error("{}", e.what());
        }
    }
    if (currentGiftGroup) {
        currentGiftGroup->SetActive(true);
        currentGiftGroup->DoAnimation(-40, 330, 0.5f, 0.5f);
    }
    if (confettiShooter) confettiShooter->Play();
    if (claimTxt) claimTxt->Set("Tap to claim");
    // Background taps are refused for 2.5 seconds, 2 of delay and 0.5 of growth. Without a claim
    // button no tween would end the wait, so closing is allowed at once.
    canClose = false;
    if (!claimBtn) {
        canClose = true;
        return;
    }
    KillTweens(*claimBtn);
    claimBtn->scale = {0, 0};
    Ref<RewardRaceUI> self(this);
    DoScale(*claimBtn, 1.f, 0.5f).SetEase(Ease::OutBack).SetDelay(2).OnComplete([self] {
        if (RewardRaceUI* view = self.TryGet()) view->canClose = true;
    });
}

void RewardRaceUI::ActionInBgr() {
    if (canClose) CLickClaim();
}

}  // namespace cv
