#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../core/save_fixture.h"
#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/game/game_manager.h"
#include "core/windows/placement.h"
#include "engine/anim/rig_library.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"
#include "gameplay/flow/gameplay_controller.h"
#include "gameplay/hud/gameplay_ui.h"
#include "gameplay/hud/level_progress.h"

namespace cv::test {

// Hears what the level screens ask of the window system.
struct WindowEar : Component {
    std::vector<Placement> asked;
    void OnActivated() override {
        MessageSystem::StartListening(MessageKey::Windows::ShowWindows, this, &WindowEar::Heard);
    }
    void Heard(Placement placement, Action) { asked.push_back(placement); }
};

// A level run on the 1080 x 1920 canvas with the shipped layouts and rigs: the game state, the stage
// controller and the HUD, stepped by hand.
struct HudRun : SaveRun {
    GameManager* game = nullptr;
    GameplayController* controller = nullptr;
    GameplayUI* hud = nullptr;
    LevelProgress* clock = nullptr;
    WindowEar* windows = nullptr;

    HudRun() {
        Layouts::SetDataRoot(CINDERVALE_SOURCE_DATA);
        RigLibrary::Of(*world).SetFolder(CINDERVALE_SOURCE_DATA);
        world->time.maximumDeltaTime = 10;
        Node& root = world->Root();
        root.pivot = {0, 0};
        root.size = {1080, 1920};
        game = &root.AddChild("game").Add<GameManager>();
        windows = &root.AddChild("windows").Add<WindowEar>();
        Node& screen = root.AddChild("gameplay");
        screen.anchorMin = {0, 0};
        screen.anchorMax = {1, 1};
        controller = &screen.Add<GameplayController>();
        hud = &GameplayUI::Attach(Layouts::Instantiate("hud/hud", screen));
        clock = hud->levelProgress;
        Step(1.0 / 60);
    }

    void Step(double seconds) { world->Step(seconds); }
    // Steps in frames of 1/60 s, as the game does.
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) world->Step(1.0 / 60);
    }
    void Tap() { MessageSystem::TriggerEvent(MessageKey::UI::StartCountDownPlayTime); }
    // A stage set up and its clock scaled in, so the state is Playing.
    void SetUpClock(float seconds) {
        clock->SetupView(seconds);
        Run(1.1);
    }
    bool Asked(Placement placement) const {
        for (Placement each : windows->asked)
            if (each == placement) return true;
        return false;
    }
};

}  // namespace cv::test
