#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "../core/save_fixture.h"
#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/game/game_manager.h"
#include "core/scene/scene_name.h"
#include "core/util/utility_manager.h"
#include "core/windows/placement.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"
#include "rewards/currency_manager.h"

namespace cv::test {

// Hears the windows asked for and the scene changes.
struct ScreensEar : Component {
    std::vector<Placement> asked;
    std::vector<SceneName> scenes;
    void OnActivated() override {
        MessageSystem::StartListening(MessageKey::Windows::ShowWindows, this, &ScreensEar::Window);
        MessageSystem::StartListening(MessageKey::SceneManager::ChangeScene, this, &ScreensEar::Scene);
    }
    void Window(Placement placement, Action) { asked.push_back(placement); }
    void Scene(SceneName name) { scenes.push_back(name); }
    bool Asked(Placement placement) const {
        for (Placement each : asked)
            if (each == placement) return true;
        return false;
    }
};

// The home floor's windows on the 1080 x 1920 canvas with the shipped layouts and tables: the game state,
// the currency table and an ear, with a clock that moves with the frames.
struct ScreensRun : SaveRun {
    GameManager* game = nullptr;
    ScreensEar* ear = nullptr;

    ScreensRun() {
        Layouts::SetDataRoot(CINDERVALE_SOURCE_DATA);
        Build();
    }

    // The app quits and starts again, its store kept.
    void Reopen() {
        Restart();
        Build();
    }

    void Build() {
        world->time.maximumDeltaTime = 10;
        Node& root = world->Root();
        root.pivot = {0, 0};
        root.size = {1080, 1920};
        game = &root.AddChild("game").Add<GameManager>();
        root.AddChild("currency").Add<CurrencyManager>();
        root.AddChild("utility").Add<UtilityManager>();
        ear = &root.AddChild("ear").Add<ScreensEar>();
        game->gameState = GameState::Home;
        Frames(1);
    }

    template <class T>
    T& Open(const std::string& layout) {
        T& window = Layouts::Instantiate(layout, world->Root()).template Add<T>();
        Frames(1);
        return window;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world->Step(1.0 / 60);
    }
    // Time passes for the game and the clock alike, in quarter seconds.
    void Pass(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.25) {
            Advance(std::chrono::milliseconds{250});
            world->Step(0.25);
        }
    }
};

}  // namespace cv::test
