#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include "core/data/data_assets.h"
#include "gameplay/boosters/tutorial_booster_popup.h"
#include "gameplay/flow/gameplay_controller.h"
#include "gameplay/flow/level_catalogue.h"
#include "gameplay/flow/level_manager.h"
#include "home/spin/spin_controller.h"
#include "rewards/reward_tables.h"
#include "rewards_fixture.h"

namespace cv::test {
namespace {

// What a player holds, counted as earned: spins are taken at their expected value, so amounts are
// fractional. Tickets are what is left after the lives bought with them.
struct Purse {
    double coin = 0;
    double ticket = 0;
    double spinTicket = 0;
    double booster = 0;
    double unlimitedMinutes = 0;
    int spins = 0;
    int refills = 0;
    int day = 0;
};

// The play pattern of docs/economy.md. A player who never pays plays eight levels a day and wins each,
// is online twenty minutes a day (the online gifts at 3, 8 and 15 minutes), takes the daily gift every
// day, spins once a day when a spin ticket or the first free spin allows, and runs out of lives every
// sixteen levels, refilling them with tickets when there are enough. With videos, one offer in three
// (a level's x2, a gift's or a spin's x2, a milestone's bonus) is watched.
constexpr int kLevelsADay = 8;
constexpr int kOnlineGiftsADay = 3;
constexpr int kLevelsPerRefill = 16;
constexpr int kVideoEvery = 3;

struct Economy : RewardsRun {
    RewardTables tables;
    LevelCatalogue* catalogue = nullptr;
    int spinEvery = 0;
    std::vector<int> boosterUnlocks;
    double boosterPrice = 0;
    double lifePrice = 0;

    Economy() {
        tables = RewardTables::Load(RewardTables::DefaultFolder());
        catalogue = &LevelCatalogue::Of(*world);
        SpinController& spin = main->AddChild("spin").Add<SpinController>();
        Frames(1);
        spinEvery = spin.GetLimitStackLevel();
        // The game's own unlock levels when no remote value overrides them.
        boosterUnlocks = GameplayController::ParseUnlockLevels("");
        boosterPrice = CurrencyManager::Instance()->GetPrice(BrennicRewardType::Undo);
        lifePrice = CurrencyManager::Instance()->GetPrice(BrennicRewardType::Life);
    }

    struct Run {
        Purse purse;
        bool videos = false;
        int offers = 0;

        // One offer of a video; true when this player watches it.
        bool Watches() { return videos && ++offers % kVideoEvery == 0; }
        void Add(const BrennicRewardData& reward, double times) {
            double value = reward.value * times;
            switch (reward.rewardType) {
                case BrennicRewardType::Coin:
                    purse.coin += value;
                    break;
                case BrennicRewardType::Ticket:
                    purse.ticket += value;
                    break;
                case BrennicRewardType::SpinTicket:
                    purse.spinTicket += value;
                    break;
                case BrennicRewardType::Replay:
                case BrennicRewardType::AddTime:
                case BrennicRewardType::Unscrew:
                case BrennicRewardType::Undo:
                    purse.booster += value;
                    break;
                case BrennicRewardType::UnlimitedLife:
                    purse.unlimitedMinutes += value;
                    break;
                default:
                    // AddHole pays nothing; skins are bought, not counted.
                    break;
            }
        }
        void Gift(const RewardGiftData& gift, double times = 1) {
            if (gift.allowX2 && Watches()) times *= 2;
            for (const BrennicRewardData& reward : gift.reward) Add(reward, times);
            // The bonus is one booster or one ticket, drawn evenly from five kinds.
            if (gift.hasGiftRandom && Watches()) {
                purse.booster += 0.8;
                purse.ticket += 0.2;
            }
        }
    };

    // The purse after every level up to `last`, with the version of every table.
    std::map<int, Purse> Play(size_t version, bool videos, int last) {
        const FeatureReward& daily = tables.dailyReward.at(version);
        const FeatureReward& online = tables.onlineReward.at(version);
        const FeatureRateReward& wheel = tables.spinReward.at(version);
        const FeatureLevelProgressReward& milestones = tables.levelProgressReward.at(version);
        double weights = 0;
        for (const SpinReward& slot : wheel.gifts) weights += slot.percent;

        Run run;
        run.videos = videos;
        Purse& purse = run.purse;
        std::map<int, Purse> byLevel;
        bool freeSpin = true;
        int stack = 0;
        for (int level = 1; level <= last;) {
            ++purse.day;
            run.Gift(daily.gifts.at(static_cast<size_t>((purse.day - 1) % 7)));
            for (int i = 0; i < kOnlineGiftsADay; ++i) run.Gift(online.gifts.at(static_cast<size_t>(i)));
            if (freeSpin || purse.spinTicket >= 1) {
                if (!freeSpin) purse.spinTicket -= 1;
                freeSpin = false;
                ++purse.spins;
                double times = run.Watches() ? 2 : 1;
                for (const SpinReward& slot : wheel.gifts)
                    for (const BrennicRewardData& reward : slot.reward.reward)
                        run.Add(reward, times * slot.percent / weights);
            }
            for (int played = 0; played < kLevelsADay && level <= last; ++played, ++level) {
                int coins = LevelManager::GetCoinNormalModeReward(catalogue->GetLevelType(level));
                purse.coin += run.Watches() ? 2 * coins : coins;
                if (++stack >= spinEvery) {
                    purse.spinTicket += 1;
                    stack = 0;
                }
                for (int unlock : boosterUnlocks)
                    if (unlock == level) purse.booster += TutorialBoosterPopup::kGift;
                for (const LevelProgressInfor& milestone : milestones.rewards)
                    if (milestone.levelTarget == level) run.Gift(milestone.reward);
                if (level % kLevelsPerRefill == 0 && purse.ticket >= lifePrice) {
                    purse.ticket -= lifePrice;
                    ++purse.refills;
                }
                byLevel[level] = purse;
            }
        }
        return byLevel;
    }

    // Boosters that the player could use by now: those held and those the tickets left can buy.
    double Boosters(const Purse& purse) const { return purse.booster + purse.ticket / boosterPrice; }

    // The cheapest skin a player can buy for coins by `level`: one on sale from the start, or a
    // milestone's skin from its unlock level.
    int CheapestSkinBy(int level) const {
        int cheapest = 0;
        for (SkinType kind : {SkinType::Background, SkinType::Screw, SkinType::Board})
            for (const SkinDisplayData& skin : SkinsDataSO::Load(kind).skinDisplayDatas) {
                bool forSale = (skin.typeSkin == TypeSkin::Free && skin.id > 0) ||
                               (skin.typeSkin == TypeSkin::LevelProgress && skin.levelUnlock <= level);
                if (forSale && skin.price > 0 && (cheapest == 0 || skin.price < cheapest)) cheapest = skin.price;
            }
        return cheapest;
    }

    void PrintTable(size_t version, bool videos, const std::map<int, Purse>& byLevel) const {
        std::printf("version %zu, %s\n", version, videos ? "one video in three" : "no videos");
        for (int level : {10, 20, 50, 100}) {
            const Purse& p = byLevel.at(level);
            std::printf(
                "  level %3d day %2d: coins %6.0f tickets %5.1f spin tickets %4.1f spins %2d boosters "
                "%5.1f usable %5.1f unlimited %4.0f min refills %d\n",
                level, p.day, p.coin, p.ticket, p.spinTicket, p.spins, p.booster, Boosters(p), p.unlimitedMinutes,
                p.refills);
        }
    }
};

TEST_F(Economy, APlayerWhoNeverPaysAffordsABoosterEveryFewLevelsAndAFirstSkinByLevelTwenty) {
    ASSERT_GT(catalogue->GetMaxLevel(), 0);
    ASSERT_GT(spinEvery, 0);
    ASSERT_GT(boosterPrice, 0);
    ASSERT_GT(lifePrice, 0);
    ASSERT_EQ(tables.levelProgressReward.size(), 2u);
    std::map<int, Purse> shipped = Play(0, false, 100);
    if (std::getenv("CINDERVALE_ECONOMY_TABLE"))
        for (size_t version : {0u, 1u})
            for (bool videos : {false, true}) PrintTable(version, videos, Play(version, videos, 100));

    // A booster at least every five levels, all the way, after the lives bought with tickets.
    for (const auto& [level, purse] : shipped) EXPECT_GE(Boosters(purse), level / 5.0) << "level " << level;
    // ... and not one every level or two, or they stop being a choice.
    EXPECT_LE(Boosters(shipped.at(100)), 100 / 3.0);
    // Lives are bought with tickets now and then, not never.
    EXPECT_GE(shipped.at(100).refills, 3);

    // The first skin is bought by level 20, not on the first day.
    int firstSkin = CheapestSkinBy(20);
    ASSERT_GT(firstSkin, 0);
    EXPECT_GE(shipped.at(20).coin, firstSkin);
    EXPECT_LT(shipped.at(kLevelsADay).coin, firstSkin);
    // Coins buy no more than a skin in about twelve levels: beyond that they pile up.
    EXPECT_LE(shipped.at(100).coin, 100 / 12.0 * firstSkin);

    // The test variant is the richer one, and watching videos pays.
    std::map<int, Purse> richer = Play(1, false, 100);
    std::map<int, Purse> watched = Play(0, true, 100);
    EXPECT_GT(richer.at(100).coin, shipped.at(100).coin);
    EXPECT_GT(Boosters(richer.at(100)), Boosters(shipped.at(100)));
    EXPECT_GT(watched.at(100).coin, shipped.at(100).coin);
    EXPECT_GT(Boosters(watched.at(100)), Boosters(shipped.at(100)));
}

}  // namespace
}  // namespace cv::test
