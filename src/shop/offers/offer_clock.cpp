/*
 * Turns the saved ends of the flash sale and the starter window into seconds left and writes them
 * into a label once a second. CountDown takes both the end and the wording as functions, so one
 * loop serves either offer.
 */
#include "shop/offers/offer_clock.h"

#include <fmt/format.h>
#include <cmath>
#include <cstdint>

#include "core/prefs/device.h"
#include "core/save/data_player.h"
#include "core/save/player_flash_sale_data.h"
#include "core/save/player_starter_data.h"
#include "engine/ui/text.h"
#include "home/lives/lives_clock.h"

namespace cv::OfferClock {

namespace {
int64_t Whole(double seconds) {
    return seconds > 0 ? static_cast<int64_t>(std::floor(seconds)) : 0;
}
}  // namespace

double SecondsLeft(SaveTime end) {
    return LivesClock::SecondsUntil(end, Device::Now());
}

std::string Seconds(double seconds) {
    return fmt::format("{}s", Whole(seconds));
}

std::string StarterSpan(double seconds) {
    int64_t s = Whole(seconds);
    constexpr int64_t kDay = int64_t{24} * 3600;
    // 108000 seconds is one day with 21600 over, so it reads "1d 6h"; minutes are dropped in this
    // form.
    if (s > kDay) return fmt::format("{}d {}h", s / kDay, s % kDay / 3600);
    return fmt::format("{:02}:{:02}:{:02}", s % kDay / 3600, s % 3600 / 60, s % 60);
}

Routine CountDown(EndOf end, Ref<Text> label, Form form) {
    while (true) {
        double left = SecondsLeft(end());
        if (left <= 0) co_return;
        // A label that is gone skips the write, but the loop runs on until the time is up.
        if (Text* text = label.TryGet()) text->Set(form(LivesClock::ShownSeconds(left)));
        co_await RealSeconds(1);
    }
}

SaveTime FlashSaleEnd() {
    return DataPlayer::GetModule<PlayerFlashSaleData>().GetTimeCount();
}

SaveTime StarterEnd() {
    auto& starter = DataPlayer::GetModule<PlayerStarterData>();
    // With no pack to offer the end is now, which finishes a running count at its next tick.
    return starter.IsHaveCountDownPack() ? starter.GetTimeCount() : Device::Now();
}

}  // namespace cv::OfferClock
