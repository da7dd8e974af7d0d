/*
 * Holds the season's table of tiers and points at the player's record, and is where the two meet:
 * wins add woods and complete tiers, claims pay out bundles, and a purchase turns the premium row
 * on. OnCreated loads the first table version and then lets the remote choice replace it. dataUser
 * is the run's shared record, which this component does not own, so screens that read it through
 * the manager see each change at once. UpdateCard and ClaimGift both check against the table
 * before they touch the record.
 */
#include "quests/master_pass/master_pass_manager.h"

#include <exception>
#include <string>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/prefs/device.h"
#include "core/prefs/game_constant.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "core/save/player_live_offer_data.h"
#include "core/sound/audio_manager.h"
#include "core/util/utility_manager.h"
#include "engine/scene/world.h"
#include "events/win_streak/win_streak_panel.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "quests/master_pass/master_pass_iap_panel.h"
#include "quests/master_pass/master_pass_panel.h"
#include "rewards/milestones/level_progress_import.h"
#include "rewards/reward_remote_manager.h"
#include "services/fire_base_manager.h"
#include "shop/profile/frame_data.h"

namespace cv {

namespace {

constexpr LogTag kLog{"MasterPassManager"};

struct ManagerStatics {
    Ref<MasterPassManager> instance;
};

}  // namespace

MasterPassManager* MasterPassManager::instance() {
    return World::Current().Statics<ManagerStatics>().instance.TryGet();
}

void MasterPassManager::OnCreated() {
    GetWorld().Statics<ManagerStatics>().instance = Ref<MasterPassManager>(this);
    dataUser = &MassterPassDataUser::GetData();
    MessageSystem::StartListening(MessageKey::Panel::ShowResult, this, &MasterPassManager::HandelForWinStreak);
    if (RewardRemoteManager* remote = RewardRemoteManager::Instance()) {
        // The first version stands until the remote choice installs its own.
        if (!remote->tables.masterPassReward.empty()) {
            try {
                masterPassData = ParseMasterPassData(remote->tables.masterPassReward.front());
            } catch (const std::exception& e) {
                kLog.Error("the season pass's first table does not read: {}", e.what());
            }
        }
        // masterPassData is assigned after a parse has succeeded, so a bad version cannot leave it
        // half filled. The player's levelCur and amountCard are not recomputed for the new table.
        remote->Own<nlohmann::ordered_json>(
            *this, RewardList::MasterPass, [this](const nlohmann::ordered_json& version) {
                try {
                    masterPassData = ParseMasterPassData(version);
                } catch (const std::exception& e) {
                    kLog.Error("the chosen season pass table does not read, the last one stays: {}", e.what());
                }
            });
    }
}

void MasterPassManager::OnDestroyed() {
    MessageSystem::StopListening(MessageKey::Panel::ShowResult, this, &MasterPassManager::HandelForWinStreak);
    auto& statics = GetWorld().Statics<ManagerStatics>();
    if (statics.instance.TryGet() == this) statics.instance.Reset();
}

int MasterPassManager::GetLevelUnlock() const {
    FireBaseManager* remote = FireBaseManager::Instance();
    if (!remote) return kDefaultUnlock;
    // The first number of the list is the unlock level; without a remote or with an empty list the
    // default holds.
    std::vector<int32_t> numbers = remote->GetConfigValue(ConfigName::Battle_Pass).ListIntValue;
    return numbers.empty() ? kDefaultUnlock : numbers.front();
}

bool MasterPassManager::IsUnlockMassterPass() const {
    return DataPlayer::GetModule<PlayerLevelData>().GetLevelCurrent() >= GetLevelUnlock();
}

// The range test has to come first: Requirement throws past the last tier.
bool MasterPassManager::CheckPassLevel(int levelCur, int amountCard) const {
    return levelCur < masterPassData.Count() && amountCard >= masterPassData.Requirement(levelCur);
}

// Woods won before the pass unlocks are not kept. With needs of 10 and 20 ahead and amountCard at
// 8, a win of 25 makes 33: the first turn of the loop leaves 23, the second 3, and two tiers are
// completed. The loop ends because levelCur grows at each turn.
void MasterPassManager::UpdateCard(int valueInc) {
    if (!IsUnlockMassterPass()) return;
    MassterPassDataUser& data = *dataUser;
    // Once the table is complete woods are no longer counted, so sumAllCard stands still as well.
    if (data.levelCur >= masterPassData.Count()) return;
    data.IncCard(valueInc);
    // One big win may complete several tiers; the surplus stays toward the next.
    while (data.levelCur < masterPassData.Count() && CheckPassLevel(data.levelCur, data.amountCard))
        data.IncLevel(data.amountCard - masterPassData.Requirement(data.levelCur));
}

// True once SetDoneTut has stored 1; a key not yet written reads as 0.
bool MasterPassManager::IsShowTurFirstOne() const {
    return Device::Prefs().GetInt(kTutorialKey, 0) != 0;
}

void MasterPassManager::SetDoneTut() {
    Device::Prefs().SetInt(kTutorialKey, 1);
}

BrennicRewardType MasterPassManager::Gettype(int id) {
    return RewardKindOfCode(id);
}

// Losses are stored as well as wins, so justWin holds the latest result.
void MasterPassManager::HandelForWinStreak(bool isWin) {
    WinStreakPanel::justWin() = isWin;
}

// Each shape of a won level counts as one wood; a lost level adds nothing.
void MasterPassManager::OnLevelResult(const LevelResult& result) {
    if (result.won) UpdateCard(result.shapesInLevel);
}

// The claim is tested here again, whatever the caller's cell shows, so a later call for a gift
// already recorded returns false and pays nothing. typeMasterPass picks the bundle; isFreeGift
// affects the name of the logged event alone.
bool MasterPassManager::ClaimGift(int idGift, TypeMasterPass typeMasterPass, bool isFreeGift,
                                  const std::function<void()>& act) {
    if (idGift < 0 || idGift >= masterPassData.Count()) return false;
    TierState state = TierStateOf(masterPassData, *dataUser, idGift);
    bool claimable = typeMasterPass == TypeMasterPass::Free ? state.freeClaimable : state.vipClaimable;
    if (!claimable) return false;
    MessageSystem::TriggerEvent(MessageKey::MasterPass::UpdateTutStep, 1);
    Device::LogEvent((isFreeGift ? "Battle_Pass_Free_" : "Battle_Pass_Activate_") + std::to_string(idGift));
    PlaySfx(SoundSfx::ClickGetCoin);
    const MasterPassInforReward& tier = masterPassData.masterPassInforRewards[static_cast<size_t>(idGift)];
    const RewardGiftData& bundle = typeMasterPass == TypeMasterPass::Free ? tier.masterPassFree : tier.masterPass;
    // Kinds the grant does not know pay nothing; the rest of the bundle still does.
    for (const BrennicRewardData& reward : bundle.reward) UtilityManager::Receive(reward);
    // act runs after the rewards are paid and before the claim is recorded: a TierStateOf taken
    // inside it still finds the gift claimable.
    if (act) act();
    dataUser->ReciveGift(idGift, typeMasterPass);
    return true;
}

void MasterPassManager::BuyDone() {
    int level = DataPlayer::GetModule<PlayerLevelData>().GetLevelCurrent();
    Device::LogEvent("Purchase_BattlePass");
    Device::LogEvent("Purchase_BattlePass_" + std::to_string(level));
    // The record comes first, because the window's SetUp and the listeners below may read
    // isActiveMassterPass. Either window may be absent when the purchase ends, hence the null
    // tests.
    dataUser->ActiveMasterPass();
    if (MasterPassIapPanel* offer = MasterPassIapPanel::instance()) offer->CloseAfterPurchase();
    // maxLive is set before UpdateLiveGroup goes out, so listeners that read it find the new
    // value.
    GameConstant::maxLive() = 8;
    if (MasterPassPanel* panel = MasterPassPanel::instance()) panel->SetUp();
    MessageSystem::TriggerEvent(MessageKey::UI::UpdateLiveGroup,
                                DataPlayer::GetModule<PlayerLiveOfferData>().GetIsUsing());
    MessageSystem::TriggerEvent(MessageKey::MasterPass::BuyMasterpass);
    FrameData::addFrame(1);
}

}  // namespace cv
