#pragma once
#include <functional>
#include <string_view>

#include "core/util/reward_kinds.h"
#include "engine/scene/component.h"
#include "gameplay/results/result_links.h"
#include "quests/master_pass/massster_pass_data_user.h"
#include "quests/master_pass/master_pass_data.h"

namespace cv {

// The season pass in the main scene: its tier table (the version "Reward_Data" chooses), the unlock
// level, the woods of won levels, the claims of tier rewards and the premium purchase. The record
// itself is MassterPassDataUser; the screens read both.
class MasterPassManager : public Component, public LevelResultListener {
public:
    static constexpr std::string_view kProductId = "tallowmere_masterpass";
    static constexpr std::string_view kTutorialKey = "firstShowMasterPass";
    // The unlock level while the remote value gives none.
    static constexpr int kDefaultUnlock = 15;

    static MasterPassManager* instance();

    MassterPassDataUser* dataUser = nullptr;
    MasterPassData masterPassData;

    void OnCreated() override;
    void OnDestroyed() override;

    // The first number of the remote "Battle_Pass".
    int GetLevelUnlock() const;
    // Read afresh at each call: the pass opens as soon as the level reaches it.
    bool IsUnlockMassterPass() const;
    // The woods of one won level; nothing below the unlock level or once every tier is completed.
    void UpdateCard(int valueInc);
    bool CheckPassLevel(int levelCur, int amountCard) const;
    // The window's first-time tutorial has started (once per installation).
    bool IsShowTurFirstOne() const;
    void SetDoneTut();
    // The reward kind of a code of the designers' sheets.
    static BrennicRewardType Gettype(int id);
    void HandelForWinStreak(bool isWin);

    // Grants one tier's bundle of a row and records the claim; false (and nothing granted) when the
    // tier cannot be claimed now, so a second press of the same cell pays nothing.
    // `act`, when given, runs once the bundle is granted, before the claim is recorded.
    bool ClaimGift(int idGift, TypeMasterPass typeMasterPass, bool isFreeGift, const std::function<void()>& act = {});
    // A completed purchase of the premium pass: run once for each, whatever screen is up.
    void BuyDone();

    void OnLevelResult(const LevelResult& result) override;
};

}  // namespace cv
