#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../home_fixture.h"
#include "core/bus/message_system.h"
#include "core/scene/scene_name.h"
#include "core/windows/placement.h"
#include "engine/scene/component.h"
#include "home/entrance/show_pop_up_handle.h"
#include "home/home_ui_handle.h"

namespace cv::test {

// Hears the windows the chain asks for (and makes each at once, running its callback) and the show
// messages those callbacks send.
class OfferEar : public Component {
public:
    std::vector<Placement> windows;
    // "pack 2", "remove-ads", "flash-sale", "spin", "daily-gift", in the order sent.
    std::vector<std::string> shown;

    void OnCreated() override;
    void OnDestroyed() override;
    void Window(Placement placement, Action callback);
    void Pack(int pack) { shown.push_back("pack " + std::to_string(pack)); }
    void RemoveAds() { shown.emplace_back("remove-ads"); }
    void FlashSale() { shown.emplace_back("flash-sale"); }
    void Spin() { shown.emplace_back("spin"); }
    void DailyGift() { shown.emplace_back("daily-gift"); }
    void Clear() {
        windows.clear();
        shown.clear();
    }
};

// The chain over the real home screen (the shipped layout and levels, every sprite made up), with the
// long-lived offer handler and an ear for what they ask. The event intros are counted.
struct EntranceRun : HomeRun {
    OfferEar* ear = nullptr;
    ShowPopUpHandle* handle = nullptr;
    HomeUIHandle* home = nullptr;
    int intros = 0;

    EntranceRun();
    ~EntranceRun() override;

    // The app starts: the handler counts the start.
    void StartHandler();
    // Leaves for `from` and comes back to the home screen, which is made anew; `seconds` of frames follow.
    void Visit(SceneName from, float seconds = 1);
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
};

}  // namespace cv::test
