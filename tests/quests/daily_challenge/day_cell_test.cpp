#include <gtest/gtest.h>

#include "../../core/save_fixture.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "quests/daily_challenge/calendar.h"

namespace cv::test {
namespace {

// A date cell of the calendar pops in without its press spring, and rests at full size once in.
struct DayCell : SaveRun {
    DayCell() {
        Layouts::SetDataRoot(CINDERVALE_SOURCE_DATA);
        Node& cell = Layouts::Instantiate("daily_challenge/day", world->Root());
        day = &cell.Add<UINuvi::Day>();
        press = cell.Get<Button>();
        world->Step(1.0 / 60);
    }
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) world->Step(1.0 / 60);
    }
    UINuvi::Day* day = nullptr;
    Button* press = nullptr;
};

TEST_F(DayCell, ItsPressSpringIsOffWhileItPopsInAndBackOnceItRestsAtFullSize) {
    ASSERT_NE(press, nullptr);
    CalendarMonth::Cell cell;
    cell.inMonth = true;
    cell.dayNum = 4;
    cell.date = std::chrono::year{2026} / 3 / 5;
    day->UpdateDay(cell, true);
    EXPECT_FALSE(press->hasEffect);
    Seconds(0.2);
    EXPECT_FALSE(press->hasEffect);
    Seconds(1);
    EXPECT_TRUE(press->hasEffect);
    EXPECT_FLOAT_EQ(press->RestingScale().x, 1.f);
    EXPECT_FLOAT_EQ(day->GetNode().scale.x, 1.f);

    // Hidden mid-pop, it comes back with its spring.
    day->UpdateDay(cell, true);
    Seconds(0.05);
    day->GetNode().SetActive(false);
    EXPECT_TRUE(press->hasEffect);
}

}  // namespace
}  // namespace cv::test
