#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "rewards/reward_tables.h"

namespace cv {

// The seven features whose reward tables the remote value chooses, in the order they are installed.
enum class RewardList { Daily, Spin, DailyChallenge, MasterPass, Online, WinStreak, LevelProgress };

// Holds every version of the seven reward tables and gives each feature the version that "Reward_Data"
// chooses. One lives in the main scene for the whole run.
//
// A feature's table owner calls Own as it is made, before it draws anything: it takes the chosen version
// at once, and again at each later LoadRemote while it lives (an owner that must keep what it drew, such
// as a turning wheel, takes the new version in its setter when it is free to). An index outside a list
// leaves that owner on its own table.
class RewardRemoteManager : public Component {
public:
    static constexpr std::string_view RemoteKey = "Reward_Data";
    static RewardRemoteManager* Instance();

    int32_t remoteData = 0;
    RewardTables tables;
    // Where the index comes from: the remote values unless set (tests give their own).
    std::function<int32_t()> readIndex;

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    // Reads the index (the fetched value, or before a fetch the stored or built-in one) and installs it
    // into every living owner.
    void LoadRemote();

    // The chosen version of a list, or null when the index is outside it.
    const FeatureReward* Daily() const { return Chosen(tables.dailyReward); }
    const FeatureRateReward* Spin() const { return Chosen(tables.spinReward); }
    const nlohmann::ordered_json* DailyChallenge() const { return Chosen(tables.dailyChallengeReward); }
    const nlohmann::ordered_json* MasterPass() const { return Chosen(tables.masterPassReward); }
    const FeatureReward* Online() const { return Chosen(tables.onlineReward); }
    const FeatureMileStoneReward* WinStreak() const { return Chosen(tables.winstreakReward); }
    const FeatureLevelProgressReward* LevelProgress() const { return Chosen(tables.levelProgressReward); }

    // The owner's setter gets the chosen version now and at each LoadRemote while the owner lives; it is
    // not called when the index is outside the list.
    template <class T>
    void Own(const Object& owner, RewardList list, std::function<void(const T&)> set);

    // The log line of an install.
    static std::string_view InstallLine(RewardList list);

private:
    template <class T>
    const T* Chosen(const std::vector<T>& versions) const {
        if (remoteData < 0 || static_cast<size_t>(remoteData) >= versions.size()) return nullptr;
        return &versions[static_cast<size_t>(remoteData)];
    }
    struct Owner {
        std::shared_ptr<const Life> life;
        RewardList list;
        std::function<bool()> install;  // false when the index is outside its list
    };
    void Install(Owner& owner);
    std::vector<Owner> owners_;
};

template <class T>
void RewardRemoteManager::Own(const Object& owner, RewardList list, std::function<void(const T&)> set) {
    const T* (RewardRemoteManager::*pick)() const = nullptr;
    if constexpr (std::is_same_v<T, FeatureRateReward>) pick = &RewardRemoteManager::Spin;
    if constexpr (std::is_same_v<T, nlohmann::ordered_json>)
        pick = list == RewardList::MasterPass ? &RewardRemoteManager::MasterPass : &RewardRemoteManager::DailyChallenge;
    if constexpr (std::is_same_v<T, FeatureReward>)
        pick = list == RewardList::Online ? &RewardRemoteManager::Online : &RewardRemoteManager::Daily;
    if constexpr (std::is_same_v<T, FeatureMileStoneReward>) pick = &RewardRemoteManager::WinStreak;
    if constexpr (std::is_same_v<T, FeatureLevelProgressReward>) pick = &RewardRemoteManager::LevelProgress;
    Owner entry{owner.LifeToken(), list, [this, pick, set = std::move(set)] {
                    const T* chosen = (this->*pick)();
                    if (chosen) set(*chosen);
                    return chosen != nullptr;
                }};
    Install(entry);
    owners_.push_back(std::move(entry));
}

}  // namespace cv
