/*
 * Pins down the simulated clock, its time zones and the seeded random generator, on which
 * repeatable runs depend. The clock tests compare local time, offset and universal time after
 * explicit advances, including across a summer-time change. The random tests fix the exact
 * sequence of a seed and check the limits and spread of the derived draws.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/clock.h"
#include "platform/random.h"

namespace cv {
namespace {

using namespace std::chrono_literals;

// A text that fails to parse marks the test as failed but still returns a default time, so the
// remaining checks run without reading an empty optional.
LocalTime At(const char* text) {
    std::optional<LocalTime> parsed = ParseLocalTime(text);
    EXPECT_TRUE(parsed) << text;
    return parsed.value_or(LocalTime{});
}

TEST(Clock, SimulatedClockMovesOnlyWhenToldAndKeepsItsZone) {
    SimulatedClock clock(At("2026-03-02T10:00:00"), Zone("Europe/Berlin"));
    EXPECT_EQ(clock.LocalNow(), At("2026-03-02T10:00:00"));
    EXPECT_EQ(clock.Offset(), 1h);
    // Ten o'clock in Berlin in winter is one hour ahead, so the universal time is 09:00.
    EXPECT_EQ(clock.Now(), date::sys_days(date::year(2026) / 3 / 2) + 9h);
    EXPECT_EQ(clock.LocalNow(), At("2026-03-02T10:00:00"));  // reading it does not move it

    clock.AdvanceSeconds(1.0 / 60);
    // A sixtieth of a second is 16666.67 microseconds, which the clock rounds to 16667.
    EXPECT_EQ(clock.LocalNow(), At("2026-03-02T10:00:00") + 16667us);
    // Time may also go backwards. Flooring to seconds removes the 16667 microseconds added above.
    clock.Advance(-std::chrono::duration_cast<std::chrono::microseconds>(48h));
    EXPECT_EQ(date::floor<std::chrono::seconds>(clock.LocalNow()), At("2026-02-28T10:00:00"));

    // Summer time begins at 02:00 on the last Sunday of March: the offset follows the moment.
    SimulatedClock spring(At("2026-03-29T01:30:00"), Zone("Europe/Berlin"));
    // One hour after 01:30 would read 02:30, which does not exist that night, so the local time
    // jumps to 03:30.
    spring.Advance(1h);
    EXPECT_EQ(spring.LocalNow(), At("2026-03-29T03:30:00"));
    EXPECT_EQ(spring.Offset(), 2h);

    SimulatedClock fixed(At("2026-03-02T10:00:00"), Zone("+07:00"));
    EXPECT_EQ(fixed.Offset(), 7h);
    EXPECT_EQ(fixed.Now(), date::sys_days(date::year(2026) / 3 / 2) + 3h);
    // The minus sign covers the minutes as well as the hours.
    EXPECT_EQ(Zone("UTC-03:30").OffsetAt(fixed.Now()), -(3h + 30min));
    EXPECT_EQ(Zone("UTC").OffsetAt(fixed.Now()), 0s);
}

TEST(Clock, BadZonesAndTimesAreRefused) {
    EXPECT_THROW(Zone("Atlantis/Capital"), std::invalid_argument);
    EXPECT_THROW(Zone("+25:00"), std::invalid_argument);
    EXPECT_FALSE(ParseLocalTime("2026-13-01T00:00:00"));
    EXPECT_FALSE(ParseLocalTime("yesterday"));
    EXPECT_FALSE(ParseLocalTime("2026-03-02T10:00:00 and more"));
    EXPECT_EQ(ParseLocalTime("2026-03-02T10:00:00.25"), At("2026-03-02T10:00:00") + 250ms);
}

TEST(Random, OneSeedGivesOneSequenceEverywhere) {
    // Pinned: a change here changes every seeded run and replay.
    Random random(1);
    std::vector<uint32_t> first;
    for (int i = 0; i < 4; ++i) first.push_back(random.NextU32());
    EXPECT_EQ(first, (std::vector<uint32_t>{1695105466u, 1423115009u, 634581793u, 1068227753u}));

    Random again(1), other(2);
    EXPECT_EQ(again.NextU32(), first[0]);
    EXPECT_NE(other.NextU32(), first[0]);
}

TEST(Random, RangesStayInsideAndAreEven) {
    Random random(42);
    int counts[6] = {};
    for (int i = 0; i < 60000; ++i) {
        int value = random.Range(0, 6);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 6);
        ++counts[value];
    }
    // Each value is expected 60000 / 6 = 10000 times. The margin of 500 is over five standard
    // deviations.
    for (int count : counts) EXPECT_NEAR(count, 10000, 500);
    EXPECT_EQ(random.Range(5, 5), 5);
    // An empty or reversed range returns its lower argument.
    EXPECT_EQ(random.Range(5, 2), 5);
    for (int i = 0; i < 1000; ++i) {
        int value = random.Range(-3, -1);
        ASSERT_TRUE(value == -3 || value == -2);
        float f = random.Value();
        ASSERT_GE(f, 0.f);
        ASSERT_LT(f, 1.f);
    }
    // The width of this range exceeds a signed 32-bit integer, so computing it as one would
    // overflow.
    int wide = random.Range(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    EXPECT_LT(wide, std::numeric_limits<int32_t>::max());

    std::vector<int> cards = {1, 2, 3, 4, 5, 6, 7, 8};
    random.Shuffle(std::span(cards));
    std::vector<int> sorted = cards;
    // Sorting the shuffled cards back shows that none was lost or doubled.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

}  // namespace
}  // namespace cv
