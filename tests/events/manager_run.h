#pragma once
#include <string>
#include <utility>

#include "../core/save_fixture.h"
#include "engine/scene/node.h"
#include "engine/ui/layout.h"

namespace cv::test {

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
