#pragma once
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

#include "../../core/save_fixture.h"
#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/game/game_manager.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "core/windows/placement.h"
#include "engine/scene/node.h"
#include "engine/ui/layout.h"
#include "gameplay/board/board_catalogues.h"
#include "gameplay/board/level.h"
#include "gameplay/board/level_data.h"
#include "gameplay/flow/flow_links.h"
#include "gameplay/flow/gameplay_controller.h"
#include "gameplay/flow/gameplay_scene.h"
#include "gameplay/flow/level_catalogue.h"
#include "gameplay/flow/level_manager.h"
#include "gameplay/hud/gameplay_ui.h"
#include "gameplay/hud/level_progress.h"

namespace cv::test {

// Stands in for the windows and banners: records what the flow asked for and answers at once, as the
// real ones do when they have shown themselves.
struct Windows : Component {
    std::vector<std::string> shown;
    std::vector<BoosterType> tutorials;
    std::vector<bool> results;
    int loses = 0;
    // Banners run their callback when they end; a test may hold them.
    bool holdBanners = false;
    std::vector<Action> heldBanners;

    void OnActivated() override {
        MessageSystem::StartListening(MessageKey::Windows::ShowWindows, this, &Windows::ShowWindows);
        MessageSystem::StartListening(MessageKey::Panel::ShowCongratsPanel, this, &Windows::Congrats);
        MessageSystem::StartListening(MessageKey::Panel::ShowStartPanel, this, &Windows::Start);
        MessageSystem::StartListening(MessageKey::Panel::ShowWarningPanel, this, &Windows::Warning);
        MessageSystem::StartListening(MessageKey::Panel::ShowResult, this, &Windows::Result);
        MessageSystem::StartListening(MessageKey::Panel::ShowLose, this, &Windows::Lose);
        MessageSystem::StartListening(MessageKey::Popup::ShowTutorialBooster, this, &Windows::Tutorial);
    }
    void ShowWindows(Placement placement, Action callback) {
        shown.push_back(std::string(boost::describe::enum_to_string(placement, "?")));
        if (callback) callback();
    }
    void Banner(const char* name, Action callback) {
        shown.emplace_back(name);
        if (holdBanners)
            heldBanners.push_back(std::move(callback));
        else if (callback)
            callback();
    }
    void Congrats(Action callback) {
        shown.emplace_back("Congrats");
        if (callback) callback();
    }
    void Start(Action callback) { Banner("Start", std::move(callback)); }
    void Warning(Action callback) { Banner("Warning", std::move(callback)); }
    void Result(bool won) { results.push_back(won); }
    void Lose() { ++loses; }
    void Tutorial(BoosterType type) { tutorials.push_back(type); }
};

// A run with the Gameplay scene's pieces on a hand-stepped world, over layouts written by the test.
// Every plate of a test layout is an I3 bar, whose outline the fixture gives the board.
struct FlowRun : SaveRun {
    TempFolder levels;
    Node* scene = nullptr;
    Windows* windows = nullptr;
    LevelManager* manager = nullptr;
    GameplayController* controller = nullptr;
    Level* board = nullptr;
    std::vector<std::string> calls;

    FlowRun() {
        Layouts::SetDataRoot(CINDERVALE_SOURCE_DATA);
        BoardCatalogues& catalogues = BoardCatalogues::Of(*world);
        catalogues.loaded = true;
        catalogues.outlines.typedPaths.resize(static_cast<size_t>(ShapeType::I3) + 1);
        catalogues.outlines.typedPaths[static_cast<size_t>(ShapeType::I3)].path = {
            {-1.5f, -0.3f}, {1.5f, -0.3f}, {1.5f, 0.3f}, {-1.5f, 0.3f}};
        windows = &world->Root().AddChild("windows").Add<Windows>();
        FlowLinks& links = FlowLinks::Of(*world);
        links.setUsableBooster = [this](BoosterType type, bool usable) {
            calls.push_back(fmt::format("usable {} {}", static_cast<int>(type), usable));
        };
    }

    // A layout of `plates` bars, each on one screw, and a free hole at (3, 7).
    void Layout(int id, int plates, LevelType type = LevelType::Normal) {
        LevelData data;
        data.levelType = type;
        for (int i = 0; i < plates; ++i) {
            ShapeData shape;
            shape.position = {0, static_cast<float>(i * 2 - plates), 0};
            shape.scale = {1, 1, 1};
            shape.type = ShapeType::I3;
            shape.layer = static_cast<PhysicalLayer>(7 + i % 13);
            data.shapeDatas.push_back(shape);
            ScrewData screw;
            screw.position = {-1.2f, shape.position.y};
            data.screwDatas.push_back(screw);
        }
        // One free hole in the board, up and to the right of every plate.
        HoleData free;
        free.position = {3, 7, 0};
        data.holeDatas.push_back(free);
        WriteFile(levels / fmt::format("Level_{}.json", id), LevelDataText(data));
    }

    void Catalogue(const std::vector<LevelStat>& stats) {
        std::string text = R"({"levelStats": [)";
        for (size_t i = 0; i < stats.size(); ++i)
            text += fmt::format(R"({}{{"idStage": [{}, {}, {}]}})", i ? "," : "", stats[i].idStage[0],
                                stats[i].idStage[1], stats[i].idStage[2]);
        WriteFile(levels / "catalogue_0.json", text + "]}");
        LevelCatalogue::Of(*world).Load(levels.path);
    }

    // The scene, built inactive as the scene loader does, then brought in; its stage loads at the
    // first step.
    void Open(int currentLevel = 1) {
        PlayerLevelData& progress = DataPlayer::GetModule<PlayerLevelData>();
        progress.SetLevelCurrent(currentLevel);
        Node& holder = world->Root().AddChild("gameplay");
        holder.SetActive(false);
        Node& canvas = holder.AddChild("canvas");
        canvas.size = {1080, 1920};
        scene = &BuildGameplayScene(canvas);
        // The scene connects the HUD's clock and the board's holder and undo; the test also notes when
        // the flow reaches them.
        FlowLinks& links = FlowLinks::Of(*world);
        Note(links.cancelScrewTravel, "cancelTravel");
        Note(links.clearUndo, "clearUndo");
        Note(links.clearCountdown, "clearCountdown");
        Note(links.stopClock, "stopClock");
        manager = scene->Get<LevelManager>();
        manager->levelsFolder = levels.path;
        controller = scene->Get<GameplayController>();
        board = manager->levelHolder.TryGet();
        holder.SetActive(true);
        Step();
    }

    void Note(std::function<void()>& link, std::string name) {
        link = [this, inner = link, name] {
            calls.push_back(name);
            if (inner) inner();
        };
    }
    LevelProgress& Clock() { return *GameplayUI::Instance()->levelProgress; }

    void Step(double seconds = 1.0 / 60) { world->Step(seconds); }
    void Wait(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) Step();
    }
    GameManager& Game() { return *GameManager::Instance(); }
    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
    int Shown(const std::string& name) const {
        return static_cast<int>(std::count(windows->shown.begin(), windows->shown.end(), name));
    }
};

}  // namespace cv::test
