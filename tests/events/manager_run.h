#pragma once
#include <string>
#include <utility>

#include "../core/save_fixture.h"
#include "engine/scene/node.h"
#include "engine/ui/layout.h"

namespace cv::test {

// A save run whose world and clock step together: Frames by 1/60 s, Seconds by tenths, the longest frame the
// world takes.
struct SteppedRun : SaveRun {
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.AdvanceSeconds(1.0 / 60);
            world->Step(1.0 / 60);
        }
    }
    void Seconds(int n) {
        for (int i = 0; i < n * 10; ++i) {
            clock.AdvanceSeconds(0.1);
            world->Step(0.1);
        }
    }
};

// One event manager on the root of a fresh save run, with the shipped data. Make() adds it again, as the
// next start does after Restart().
template <class Manager>
struct ManagerRun : SteppedRun {
    Manager* manager = nullptr;

    explicit ManagerRun(std::string node) : node_(std::move(node)) {
        Layouts::SetDataRoot(CINDERVALE_SOURCE_DATA);
        Make();
    }
    void Make() {
        manager = &world->Root().AddChild(node_).template Add<Manager>();
        Frames(1);
    }

private:
    std::string node_;
};

}  // namespace cv::test
