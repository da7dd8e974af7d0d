/*
 * Sets up what the UI tests share and gives them helpers to write layouts, build them and feed
 * events. Layouts keeps its data root and sprite lookup for the whole process, so the constructor
 * saves the root and the destructor restores it. A test writes its files first, builds them with
 * Make, then presses and steps.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout.h"

namespace cv::test {

// A world with a 1080 x 1920 canvas at the origin, and a data folder of its own that each test writes
// its layouts into.
class UiTest : public ::testing::Test {
protected:
    UiTest() {
        static int counter = 0;
        sourceData = Layouts::DataRoot();
        // The process id keeps test programs that run side by side apart, and the counter does so
        // for the tests within one process.
        data = std::filesystem::temp_directory_path() /
               ("cv-ui-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        Layouts::SetDataRoot(data);
        Layouts::SetSpriteLookup(nullptr);
        // With anchors and pivot at zero the canvas starts at (0, 0), so event positions and
        // canvas coordinates are the same numbers.
        canvas.anchorMin = canvas.anchorMax = canvas.pivot = {0, 0};
        canvas.size = {1080, 1920};
    }
    ~UiTest() override {
        Layouts::SetDataRoot(sourceData);
        Layouts::SetSpriteLookup(nullptr);
        std::filesystem::remove_all(data);
    }

    void Write(const std::string& relative, const std::string& text) {
        auto path = data / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    void Layout(const std::string& name, const std::string& text) { Write("layouts/" + name + ".xml", text); }
    Node& Make(const std::string& name) { return Layouts::Instantiate(name, canvas); }

    // A node's rectangle on the canvas (for nodes that are not rotated).
    static Rect CanvasRect(const Node& node) {
        Rect r = node.LocalRect();
        Affine m = node.WorldMatrix();
        // Two opposite corners go through the world matrix, so the scale of the node and its
        // parents is part of the result.
        Vec2 a = m.Apply({r.x, r.y}), b = m.Apply({r.x + r.w, r.y + r.h});
        return {a.x, a.y, b.x - a.x, b.y - a.y};
    }

    // No frame passes between the two events, so a click has to be reported by the release itself.
    void Tap(Vec2 at) {
        events.Feed(InputEvent::Down(at));
        events.Feed(InputEvent::Up(at));
    }
    void Frames(int count, double dt = 1.0 / 60) {
        for (int i = 0; i < count; ++i) world.Step(dt);
    }

    std::filesystem::path sourceData;
    std::filesystem::path data;
    World world;
    // This and the event system are initialised from world, so they must stay declared after it.
    Node& canvas = world.Root().AddChild("canvas");
    EventSystem events{world.Root()};
};

}  // namespace cv::test
