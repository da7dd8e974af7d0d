/*
 * Stores comma-separated lists in a Preferences of its own, loads AdPacing from them and checks
 * the thresholds it gives for a level. The seconds list has to match the level list in length,
 * while a short plays list only makes the missing bracket fall back to 2. A list that does not
 * parse is replaced whole by its default, without touching the others.
 */
#include "services/ads/ad_pacing.h"

#include <gtest/gtest.h>

#include "../../platform/test_support.h"
#include "core/prefs/key_utils.h"
#include "platform/notices.h"
#include "platform/preferences.h"

namespace cv {
namespace {

struct PacingCase {
    const char* levels;
    const char* seconds;
    const char* plays;
    int level;
    int firstLevel;
    float secondsNeeded;
    int playsNeeded;
};

// The thresholds as tuned: the first bracket's plays are its level value, a level beyond every bracket
// takes the first seconds and 2 plays, and lists of unequal length count as missing.
TEST(AdPacing, ThresholdsFollowTheBrackets) {
    // With levels 4,10,50, level 7 lies between 4 and 10, so the second bracket asks for 3 plays.
    // Level 3 is in the first and needs 4, the bracket's own level. Level 60 is past 50 and takes
    // the first seconds, 60, and 2 plays.
    const PacingCase cases[] = {
        {"2,2,2,2,2", "90,90,90,90,90", "3,3,3,3,3", 1, 2, 90, 2},
        {"2,2,2,2,2", "90,90,90,90,90", "3,3,3,3,3", 5, 2, 90, 2},
        {"5,10,20", "60,90", "1,2,3", 7, 5, 60, 2},
        {"4,10,50", "60,60,60", "1,3,5", 3, 4, 60, 4},
        {"4,10,50", "60,60,60", "1,3,5", 7, 4, 60, 3},
        {"4,10,50", "60,70,80", "1,3,5", 60, 4, 60, 2},
        {"4,10,50", "60,70,80", "1,3,5", 30, 4, 80, 5},
        // A bracket with no plays entry needs 2.
        {"4,10", "60,70", "1", 7, 4, 70, 2},
    };
    test::TempFolder folder;
    Notices notices;
    Preferences store(folder.path, notices);
    for (const PacingCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.levels << " / " << c.seconds << " / " << c.plays << " at " << c.level);
        // All three keys are written for each case, so nothing of the case before remains in the
        // shared store.
        store.SetString(KeyUtils::RemoteAdsSettingLevel, c.levels);
        store.SetString(KeyUtils::RemoteAdsSettingTimeLevel, c.seconds);
        store.SetString(KeyUtils::RemoteAdSettingPlay, c.plays);
        AdPacing pacing = AdPacing::Load(store);
        EXPECT_EQ(pacing.GetFirstLevelShowInter(), c.firstLevel);
        EXPECT_FLOAT_EQ(pacing.GetMaxTimeCountDownShowInter(c.level), c.secondsNeeded);
        EXPECT_EQ(pacing.GetCountPlayCheck(c.level), c.playsNeeded);
    }
}

TEST(AdPacing, ListsThatDoNotReadTakeTheirDefaults) {
    test::TempFolder folder;
    test::LogCapture log;
    Notices notices;
    Preferences store(folder.path, notices);
    AdPacing fresh = AdPacing::Load(store);
    EXPECT_EQ(fresh.adSettingLevel, (std::vector<int>{2, 2, 2, 2, 2}));
    EXPECT_EQ(fresh.adSettingTimeLevel, (std::vector<float>{90, 90, 90, 90, 90}));
    EXPECT_EQ(fresh.adSettingPlay, (std::vector<int>{3, 3, 3, 3, 3}));

    // One bad entry spoils the list: 4 and 9 are dropped too.
    store.SetString(KeyUtils::RemoteAdsSettingLevel, "4,x,9");
    store.SetString(KeyUtils::RemoteAdsSettingTimeLevel, "30.5,45,60");
    store.SetString(KeyUtils::RemoteAdSettingPlay, "");
    AdPacing mixed = AdPacing::Load(store);
    EXPECT_EQ(mixed.adSettingLevel, (std::vector<int>{2, 2, 2, 2, 2}));
    EXPECT_EQ(mixed.adSettingTimeLevel, (std::vector<float>{30.5f, 45, 60}));
    EXPECT_EQ(mixed.adSettingPlay, (std::vector<int>{3, 3, 3, 3, 3}));
    // The log names the key and quotes the stored text.
    EXPECT_NE(log.Text().find("KeyUtils.RemoteAdsSettingLevel holds \"4,x,9\""), std::string::npos);
}

}  // namespace
}  // namespace cv
