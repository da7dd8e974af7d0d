/*
 * Checks the small helpers for texts, dates, bits, random orders, log lines and delayed actions,
 * mostly as input and expected output side by side. The formatting and parsing cases are plain
 * calls without frames. Random results are tested only through what holds for every outcome, by
 * sorting them and comparing the elements. The cases for delayed actions step a World by hand, so
 * they can tell what runs inside the call from what waits for later frames.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

#include "core/util/extensions.h"
#include "core/util/fast_math.h"
#include "core/util/log_extension.h"
#include "core/util/time_extension.h"
#include "core/util/utility_manager.h"

namespace cv {
namespace {

using namespace std::chrono_literals;

// Numbers below 10000 stay as they are; from there each step divides by 1000 and cuts to one
// decimal, until fewer than five whole digits are left. 1234567 becomes 1234.5k and stops, while
// 10000000 becomes 10000k and goes on to 10M. 99999 shows 99.9k because nothing is rounded up, a
// zero decimal is dropped, and negative numbers are never shortened.
TEST(FormatNumber, KeepsFourDigitsThenTruncatesEachStep) {
    const std::pair<double, const char*> table[] = {
        {0, "0"},          {9999, "9999"},        {10000, "10k"},          {10050, "10k"},       {12345, "12.3k"},
        {15000, "15k"},    {99999, "99.9k"},      {1000000, "1000k"},      {1234567, "1234.5k"}, {9999999, "9999.9k"},
        {10000000, "10M"}, {123456789, "123.4M"}, {2147483647, "2147.4M"}, {-50000, "-50000"},   {12.7, "12"},
    };
    for (auto [value, text] : table) EXPECT_EQ(UtilityManager::FormatNumber(value), text) << value;
}

TEST(RewardTexts, MinutesHoursAndCounts) {
    using B = BrennicRewardType;
    EXPECT_EQ(UtilityManager::ConvertBrennicRewardValue(B::UnlimitedLife, 59), "59m");
    EXPECT_EQ(UtilityManager::ConvertBrennicRewardValue(B::UnlimitedLife, 60), "1h");
    // Whole hours only: the remaining 30 minutes are dropped, not rounded.
    EXPECT_EQ(UtilityManager::ConvertBrennicRewardValue(B::UnlimitedLife, 90), "1h");
    EXPECT_EQ(UtilityManager::ConvertBrennicRewardValue(B::UnlimitedLife, 150), "2h");
    EXPECT_EQ(UtilityManager::ConvertBrennicRewardValue(B::Coin, 500), "x500");
    EXPECT_EQ(UtilityManager::ConvertBrennicRewardValue(B::None, 3), "x3");
    // The two enums differ here: RewardType::None gives an empty text, while
    // BrennicRewardType::None above is written as a count.
    EXPECT_EQ(UtilityManager::ConvertRewardValue(RewardType::None, 5), "");
    EXPECT_EQ(UtilityManager::ConvertRewardValue(RewardType::Ticket, 5), "");
    EXPECT_EQ(UtilityManager::ConvertRewardValue(RewardType::Coin, 25), "x25");
    EXPECT_EQ(UtilityManager::ConvertRewardValue(RewardType::SpinTicket, 2), "x2");
    EXPECT_EQ(UtilityManager::ConvertRewardValue(RewardType::LiveUnlimit, 120), "2h");
    EXPECT_EQ(UtilityManager::ConvertRewardValue(RewardType::LiveUnlimit, 30), "30m");
}

TEST(UtilityManager, MonthsArraysAndErrorsTheCallerCanCatch) {
    World world;
    UtilityManager& utility = *UtilityManager::Instance();
    EXPECT_EQ(utility.GetMonthTitle(1), "JANUARY");
    EXPECT_EQ(utility.GetMonthTitle(12), "DECEMBER");
    EXPECT_THROW((void)utility.GetMonthTitle(13), std::out_of_range);
    // Months count from 1, so 0 must throw and not wrap round or read in front of the table.
    EXPECT_THROW((void)utility.GetMonthTitle(0), std::out_of_range);
    EXPECT_EQ(UtilityManager::ConvertArrayByString("3,1,-4"), (std::vector<int>{3, 1, -4}));
    EXPECT_THROW((void)UtilityManager::ConvertArrayByString("3,x"), std::invalid_argument);
    // An empty field between commas is an error, not a zero and not skipped.
    EXPECT_THROW((void)UtilityManager::ConvertArrayByString("3,,4"), std::invalid_argument);
    std::vector<int> list{1, 2, 3, 4, 5, 6};
    auto& same = utility.Shuffle(list);
    // The same address shows that the shuffle works in place and returns its argument, not a copy.
    EXPECT_EQ(&same, &list);
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST(TimeExtension, TheTwoLargestUnits) {
    auto text = [](std::chrono::duration<double> span) { return TimeExtension::ToMyString(span, "d", "h", "m", "s"); };
    // The second unit is printed even when it is zero.
    EXPECT_EQ(text(24h), "1d 0h");
    // 53 h is 2 days and 5 hours; the 10 minutes fall below the two largest units and are dropped.
    EXPECT_EQ(text(53h + 10min), "2d 5h");
    EXPECT_EQ(text(5h + 30min + 9s), "5h 30m");
    EXPECT_EQ(text(59min + 59s), "59m 59s");
    EXPECT_EQ(text(4min + 7s), "4m 7s");
    // A negative span carries the sign on both numbers.
    EXPECT_EQ(text(-(4min + 7s)), "-4m -7s");
}

TEST(Extensions, TextsListsAndBits) {
    // A run of tabs counts as one separator and a comma separates too, but a separator at the end
    // still yields a last empty text. SplitLine below keeps the empty line in the middle.
    EXPECT_EQ(StringExtension::SplitBlankSpace("a\t\tb,c\t"), (std::vector<std::string>{"a", "b", "c", ""}));
    EXPECT_EQ(StringExtension::SplitLine("a\n\nb"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(Stringify::ToString(std::vector<std::string>{}), "");
    // The separator follows each element, the last one included, so callers get a trailing comma
    // and space.
    EXPECT_EQ(Stringify::ToString(std::vector<std::string>{"a", "b"}), "a, b, ");
    EXPECT_EQ(Stringify::CapitalizeEachWord("hello world-wide"), "Hello World-Wide");
    EXPECT_EQ(ArrayExtension::GetIndexOf({4, 5, 4}, 4), 0);
    EXPECT_EQ(ArrayExtension::GetIndexOf({4, 5}, 9), -1);
    // An empty inner list never counts as a match: here {1, 2} makes the result true, and two
    // empty lists below give false.
    EXPECT_TRUE(ArrayExtension::HasItem({{}, {1, 2}}, {1, 2, 3}));
    EXPECT_FALSE(ArrayExtension::HasItem({{}, {}}, {1}));
    EXPECT_FALSE(ArrayExtension::HasItem({}, {1}));
    // The bit position wraps at 32, so 33 means bit 1, whose value is 2.
    EXPECT_EQ(FastMath::Bitmask::OnBit(0, 33), 2);
    EXPECT_EQ(FastMath::Bitmask::OffBit(3, 0), 2);
    // A negative number has its sign bit set. Counting by shifting right until zero would never
    // end, because the shift brings in ones.
    EXPECT_EQ(FastMath::Bitmask::GetOnBitAmount(-1), 32);
    EXPECT_EQ(FastMath::Bitmask::ToString(5), "101");
    EXPECT_EQ(FastMath::Bitmask::ToString(-1), std::string(32, '1'));
    EXPECT_EQ(FastMath::Clamp(5, 10, 0), 10);  // min tested first
    using namespace std::chrono;
    EXPECT_EQ(FastMath::DMYComparision(2026y / 3 / 4, 2026y / 3 / 2), 1);
    EXPECT_EQ(FastMath::MYComparision(2026y / 3 / 4, 2026y / 3 / 2), 0);
    // The year decides before the month: December 2025 is earlier than January 2026 although 12 is
    // greater than 1.
    EXPECT_EQ(FastMath::MYComparision(2025y / 12 / 4, 2026y / 1 / 2), -1);
}

TEST(Extensions, RandomOrdersKeepTheirElements) {
    World world;
    auto order = FastMath::GetRandomizedOrderList(3, 7);
    std::sort(order.begin(), order.end());
    // Both ends belong to the range, so 3 to 7 gives five numbers. With the start above the end
    // the list is empty.
    EXPECT_EQ(order, (std::vector<int>{3, 4, 5, 6, 7}));
    EXPECT_TRUE(FastMath::GetRandomizedOrderList(5, 4).empty());
    EXPECT_FALSE(FastMath::GachaSucceeded(0));
    EXPECT_TRUE(FastMath::GachaSucceeded(1));
    std::vector<int> list{1, 2, 3, 4};
    FastMath::ShuffleWithProbability(list, 0.5f);
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4}));
}

TEST(LogExtension, ColourTaggedLines) {
    EXPECT_EQ(LogExtension::Line("Cv.Shop", "hello"), "<color=#FF00FF>[Cv.Shop]</color> hello");
    // Channels are rounded to bytes, 0.5 * 255 = 127.5 giving 80 in hex. The alpha of 0 has no
    // effect on the tag.
    EXPECT_EQ(LogExtension::Line("T", "hi", Color{1, 0.5f, 0, 0}),
              "<color=#FF00FF>[T]</color> <color=#FF8000>hi</color>");
}

// Has no behaviour of its own; it only gives the waiting actions a component to belong to.
struct Host : Component {};

TEST(WaitExtension, ActionsThatAreDueRunInsideTheCall) {
    World world;
    Host& host = world.Root().AddChild("host").Add<Host>();
    int runs = 0;
    WaitExtension::WaitForFrames(host, 0, [&] { ++runs; });
    WaitExtension::WaitForCondition(host, [] { return true; }, [&] { ++runs; });
    // No step has run yet: waiting for zero frames and for a condition that already holds both
    // finish inside the call.
    EXPECT_EQ(runs, 2);
    bool ready = false;
    WaitExtension::WaitForCondition(host, [&] { return ready; }, [&] { ++runs; });
    WaitExtension::WaitForFrames(host, 2, [&] { ++runs; });
    WaitExtension::WaitForSeconds(host, 0.1f, [&] { ++runs; });
    world.Step(0.016);
    // After one frame of 0.016 s none of the three is due: the flag is false, one more frame is
    // needed, and 0.1 s has not passed.
    EXPECT_EQ(runs, 2);
    ready = true;
    // Ten more frames add 0.16 s, enough for the frame count and the 0.1 s wait, so all three run
    // exactly once.
    for (int i = 0; i < 10; ++i) world.Step(0.016);
    EXPECT_EQ(runs, 5);
}

TEST(UtilityManager, HostsRoutinesUntilStopAllHosted) {
    World world;
    UtilityManager& utility = *UtilityManager::Instance();
    int ticks = 0;
    WaitExtension::WaitForSeconds(utility, 10, [&] { ++ticks; });
    EXPECT_EQ(utility.HostedCount(), 1u);
    utility.StopAllHosted();
    for (int i = 0; i < 5; ++i) world.Step(3);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(utility.HostedCount(), 0u);
}

}  // namespace
}  // namespace cv
