/*
 * Provides the shared run for win streak tests: a world with the game manager and the milestone
 * component, plus a recorder for the messages that claims send. A test gives the component a table
 * built by Tower, feeds it results through Result, and reads the order and contents of what was
 * sent, along with the saved record and the coins. The recorder is subscribed after both
 * components are created and unsubscribed before the fixture goes away.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../core/save_fixture.h"
#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/game/game_manager.h"
#include "core/save/data_player.h"
#include "core/save/player_inventory_data.h"
#include "core/windows/placement.h"
#include "engine/scene/node.h"
#include "engine/ui/layout.h"
#include "events/win_streak/win_streak_data_user.h"
#include "events/win_streak/win_streak_manage.h"
#include "rewards/reward_tables.h"

namespace cv::test {

// A run with the milestones in its main scene, a tower of `targets` (row 0 the ground), each normal node
// paying coins of its id times 10 then a ticket, the top a chest of coins and tickets, and a record of what
// the claims sent.
struct WinStreakRun : SteppedRun {
    WinStreakManage* manage = nullptr;
    GameManager* game = nullptr;

    // The message handlers live in an object of their own, whose address is the listener in both
    // Listen and Unlisten. The keys list keeps the order across all message kinds, so a test can
    // check what came before what.
    struct Sent : Object {
        std::vector<std::string> keys;
        // Holds the latest multi reward only, while single collects one entry per message.
        RewardAmounts multi;
        std::vector<RewardGiftData> single;
        void OnWindow(Placement placement, Action then) {
            keys.push_back("window " + std::to_string(static_cast<int>(placement)));
            // Continues at once, as if the window had closed immediately, so whatever the sender
            // chained to it is recorded right after the window's key.
            if (then) then();
        }
        // Unlike OnWindow, this and OnMulti leave the continuation unrun: a claim that waits on
        // the reward panel stops there.
        void OnReward(RewardGiftData gift, Action) {
            keys.push_back("reward");
            single.push_back(std::move(gift));
        }
        void OnMulti(RewardAmounts amounts, Action, bool) {
            keys.push_back("multi");
            multi = std::move(amounts);
        }
        void OnGiftState() { keys.push_back("gift state"); }
        void OnClose() { keys.push_back("close"); }
    } sent;

    WinStreakRun() {
        Layouts::SetDataRoot(CINDERVALE_SOURCE_DATA);
        game = &world->Root().AddChild("game").Add<GameManager>();
        manage = &world->Root().AddChild("streak").Add<WinStreakManage>();
        // Comes after both components are added, so messages sent while they are being created are
        // not recorded.
        Listen();
    }
    ~WinStreakRun() override { Unlisten(); }

    void Listen() {
        MessageSystem::StartListening(MessageKey::Windows::ShowWindows, &sent, &Sent::OnWindow);
        MessageSystem::StartListening(MessageKey::Panel::ShowReward, &sent, &Sent::OnReward);
        MessageSystem::StartListening(MessageKey::Popup::ShowMultiReward, &sent, &Sent::OnMulti);
        MessageSystem::StartListening(MessageKey::WinStreak::UpdateGiftState, &sent, &Sent::OnGiftState);
        MessageSystem::StartListening(MessageKey::SkyRise::CloseSkyRise, &sent, &Sent::OnClose);
    }
    void Unlisten() {
        // A test may have taken the world down itself, and then there is nothing to unsubscribe
        // from. Each pair below must match one in Listen, or the recorder would stay subscribed
        // after it is destroyed.
        if (!world) return;
        MessageSystem::StopListening(MessageKey::Windows::ShowWindows, &sent, &Sent::OnWindow);
        MessageSystem::StopListening(MessageKey::Panel::ShowReward, &sent, &Sent::OnReward);
        MessageSystem::StopListening(MessageKey::Popup::ShowMultiReward, &sent, &Sent::OnMulti);
        MessageSystem::StopListening(MessageKey::WinStreak::UpdateGiftState, &sent, &Sent::OnGiftState);
        MessageSystem::StopListening(MessageKey::SkyRise::CloseSkyRise, &sent, &Sent::OnClose);
    }

    // For targets 0, 3 and 6, row 0 gets 0 coins and a ticket, row 1 gets 10 coins and a ticket,
    // and row 2, being last, gets the chest with 500 coins and 3 tickets. A single target gives
    // just the chest, and an empty list an empty table.
    static FeatureMileStoneReward Tower(const std::vector<int>& targets) {
        FeatureMileStoneReward table;
        for (size_t i = 0; i < targets.size(); ++i) {
            RewardInforWinStreak row;
            row.levelTarget = targets[i];
            int id = static_cast<int>(i);
            if (i + 1 == targets.size()) {
                row.reward.giftHolder = GiftHolder::Chest;
                row.reward.reward = {{BrennicRewardType::Coin, 500, 0}, {BrennicRewardType::Ticket, 3, 0}};
            } else {
                row.reward.reward = {{BrennicRewardType::Coin, 10 * id, 0}, {BrennicRewardType::Ticket, 1, 0}};
            }
            table.rewards.push_back(row);
        }
        return table;
    }

    // One result as the event forwards it, counted a frame later.
    void Result(bool won) {
        // The message only hands the result over; the frames after it let the count happen, so a
        // test can read Data() as soon as this returns.
        MessageSystem::TriggerEvent(MessageKey::WinStreak::UpdateWinstreak, won);
        Frames(2);
    }
    static WinStreakDataUser& Data() { return WinStreakDataUser::GetData(); }
    static int Coins() { return DataPlayer::GetModule<PlayerInventoryData>().GetCoin(); }
};

}  // namespace cv::test
