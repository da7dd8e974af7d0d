#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "app/drive/driver.h"
#include "engine/render/frame_builder.h"
#include "engine/scene/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"
#include "gameplay/board/board_input.h"
#include "gameplay/board/level_holder.h"
#include "gameplay/board/solution.h"
#include "gameplay/board/solution_player.h"
#include "gameplay/flow/level_manager.h"
#include "gameplay/results/level_failed_popup.h"
#include "gameplay/results/lose_popup.h"
#include "gameplay/results/win_popup.h"

namespace cv::drive {

namespace {

// The board of the running stage: the board, the camera that shows it and the catcher of its presses.
struct Board {
    Level* level = nullptr;
    Camera* camera = nullptr;
    BoardInput* input = nullptr;
};

std::optional<Board> FindBoard(World& world) {
    LevelHolder* holder = LevelHolder::Instance(world);
    if (!holder || !holder->level || !holder->level->GetNode().ActiveInHierarchy()) return std::nullopt;
    Board board;
    board.level = holder->level;
    Node* space = board.level->GetNode().Parent();
    board.camera = space ? space->Get<Camera>() : nullptr;
    if (!board.camera) return std::nullopt;
    std::vector<BoardInput*> catchers;
    space->GetInChildren(catchers);
    if (catchers.empty()) return std::nullopt;
    board.input = catchers.front();
    return board;
}

// The layout on the board, as the level flow chose it: the layout of a test run, the day's layout in the
// daily challenge, else the catalogue's layout for the stage being played.
int StageLayoutId() {
    LevelManager* levels = LevelManager::Instance();
    if (!levels) return 0;
    if (levels->isTestScene) return levels->levelIndex;
    if (levels->levelIndex < 0) return levels->challengeLevel;
    return levels->levelStat.GetIdStage(levels->levelType);
}

bool HasPlates(const Level& level) {
    for (const Ref<Shape>& shape : level.shapes)
        if (shape && shape->GetNode().ActiveSelf()) return true;
    return false;
}

std::string Where(const Command& command) {
    return fmt::format("line {}: {}", command.line, command.name);
}

}  // namespace

bool Driver::BoardShown() const {
    return FindBoard(app_->GetWorld()).has_value();
}

void Driver::PressBoard(Vec2 boardPoint, const Command& command) {
    // As a finger waits for a banner to go, the press waits until the board itself would take it.
    for (int frame = 0;; ++frame) {
        auto board = FindBoard(app_->GetWorld());
        if (!board) throw DriveFailure(Where(command) + ": there is no board on the screen");
        Vec2 at = board->camera->WorldToScreen(boardPoint);
        const HitEntry* hit = app_->LastFrame().Pick(at);
        if (hit && hit->graphic == board->input) {
            Press(at);
            return;
        }
        if (frame > static_cast<int>(30 / kFrame))
            throw DriveFailure(fmt::format("{}: the board point ({:.2f}, {:.2f}) could not be pressed within 30 s",
                                           Where(command), boardPoint.x, boardPoint.y));
        Step(1);
    }
}

void Driver::Move(const Command& command) {
    App& app = Game(command);
    int screwIndex = static_cast<int>(ParseNumber(command, 0));
    int holeIndex = static_cast<int>(ParseNumber(command, 1));
    auto board = FindBoard(app.GetWorld());
    if (!board) throw DriveFailure(Where(command) + ": there is no board on the screen");
    std::vector<Hole*> holes = BoardHoles(*board->level);
    if (screwIndex < 0 || screwIndex >= static_cast<int>(board->level->screws.size()) ||
        !board->level->screws[static_cast<size_t>(screwIndex)])
        throw DriveFailure(fmt::format("{}: the board has {} screws; there is no screw {}", Where(command),
                                       board->level->screws.size(), screwIndex));
    if (holeIndex < 0 || holeIndex >= static_cast<int>(holes.size()))
        throw DriveFailure(
            fmt::format("{}: the board has {} holes; there is no hole {}", Where(command), holes.size(), holeIndex));
    Ref<Hole> hole(holes[static_cast<size_t>(holeIndex)]);
    Ref<Screw> screw = board->level->screws[static_cast<size_t>(screwIndex)];
    // Until the stage has started, the board ignores a tap: tap again, as a player would, until the
    // screw lifts.
    for (double waited = 0; !screw->IsSelecting(); waited += 0.25) {
        if (waited > 30)
            throw DriveFailure(fmt::format("{}: screw {} did not lift within 30 s", Where(command), screwIndex));
        PressBoard(screw->XYPosition(), command);
        StepFor(0.25);
        if (!screw) throw DriveFailure(fmt::format("{}: screw {} has gone", Where(command), screwIndex));
    }
    if (!hole) throw DriveFailure(fmt::format("{}: hole {} has gone", Where(command), holeIndex));
    PressBoard(hole->XYPosition(), command);
}

void Driver::TapScrew(const Command& command) {
    // One tap on a screw, as a booster that picks a screw asks for.
    App& app = Game(command);
    int screwIndex = static_cast<int>(ParseNumber(command, 0));
    auto board = FindBoard(app.GetWorld());
    if (!board) throw DriveFailure(Where(command) + ": there is no board on the screen");
    if (screwIndex < 0 || screwIndex >= static_cast<int>(board->level->screws.size()) ||
        !board->level->screws[static_cast<size_t>(screwIndex)])
        throw DriveFailure(fmt::format("{}: the board has {} screws; there is no screw {}", Where(command),
                                       board->level->screws.size(), screwIndex));
    PressBoard(board->level->screws[static_cast<size_t>(screwIndex)]->XYPosition(), command);
}

void Driver::Solve(const Command& command) {
    static constexpr double kPace = 1.3;
    static constexpr double kLimit = 900;
    App& app = Game(command);
    std::filesystem::path solutions = SolutionsFolder();
    // The player of a solve that stopped at the out-of-time window plays on, if its board still stands.
    Solving& played = solving_;
    if (!played.player || played.player->state != SolutionPlayer::State::Playing) {
        if (Node* old = played.host.TryGet()) old->Destroy();
        played = Solving{};
    }
    auto shown = [](const Popup* popup) { return popup->isShowing && popup->GetNode().ActiveInHierarchy(); };
    // The win or lose window is up, even under the full-screen ad that a result may bring (the ad is the
    // script's to handle); a full-screen ad's own Continue is not the result screen.
    auto result = [&app, &shown] {
        Node& root = app.GetWorld().Root();
        std::vector<WinPopup*> wins;
        root.GetInChildren(wins);
        std::vector<LevelFailedPopup*> losses;
        root.GetInChildren(losses);
        return std::any_of(wins.begin(), wins.end(), shown) || std::any_of(losses.begin(), losses.end(), shown);
    };
    // The clock ran out: the script buys more time (or gives up) by taps, then solves on.
    auto outOfTime = [&app, &shown] {
        std::vector<LosePopup*> windows;
        app.GetWorld().Root().GetInChildren(windows);
        return std::any_of(windows.begin(), windows.end(), shown);
    };
    auto finish = [&] {
        if (Node* host = played.host.TryGet()) host->Destroy();
        played = Solving{};
        Step(1);
    };
    // The out-of-time window that a resumed solve starts under is the one already answered.
    bool wasOutOfTime = outOfTime();
    std::string stuck;
    for (int frame = 0; frame < static_cast<int>(kLimit / kFrame); ++frame) {
        if (!app_ || !app_->Running()) throw DriveFailure(Where(command) + ": the game ended before the result screen");
        // A result screen still closing from the level before does not count.
        if (played.host && result()) return finish();
        if (SolutionPlayer* playing = played.player.TryGet(); playing && playing->heldUp && !played.heldUpTold) {
            // Not a failure: a player may be kept from the board. The level check assumes no such wait.
            fmt::print(stderr,
                       "{}: the first move on layout {} was held up past the look at the board; this play "
                       "meets another board than the level check's\n",
                       Where(command), played.layout);
            played.heldUpTold = true;
        }
        bool nowOutOfTime = outOfTime();
        if (played.player && nowOutOfTime && !wasOutOfTime) {
            if (!stuck.empty()) fmt::print(stderr, "{}: {}; out of time\n", Where(command), stuck);
            Step(1);
            return;
        }
        wasOutOfTime = nowOutOfTime;
        auto board = FindBoard(app.GetWorld());
        LevelManager* levels = LevelManager::Instance();
        bool subLevel = levels && levels->isSubLevel;
        int layout = StageLayoutId();
        bool newStage =
            board && (board->level != played.board || layout != played.layout || subLevel != played.subLevel);
        if (newStage && HasPlates(*board->level)) {
            auto solution = LoadSolution(solutions, fmt::format("Level_{}", layout));
            if (!solution)
                throw DriveFailure(fmt::format("{}: layout {} has no stored solution", Where(command), layout));
            if (Node* old = played.host.TryGet()) old->Destroy();
            Node& host = board->level->GetNode().Parent()->AddChild("SolutionPlayer");
            auto& added = host.Add<SolutionPlayer>();
            added.level = board->level;
            Camera* camera = board->camera;
            // The player taps from inside a frame: its presses go in as the next frame's input. A tap
            // that a window in the way would take is held back (the loop below closes the window), and
            // the player taps again once the board takes it.
            Ref<BoardInput> input(board->input);
            added.tap = [this, camera, input](Vec2 boardPoint) {
                Vec2 at = camera->WorldToScreen(boardPoint);
                const HitEntry* hit = app_->LastFrame().Pick(at);
                if (!hit || hit->graphic != input.TryGet()) return;
                app_->Inject(InputEvent::Down(at));
                app_->Inject(InputEvent::Up(at));
            };
            added.Play(*solution, static_cast<float>(kPace));
            played.host = Ref<Node>(&host);
            played.player = Ref<SolutionPlayer>(&added);
            played.board = board->level;
            played.layout = layout;
            played.subLevel = subLevel;
            played.heldUpTold = false;
        }
        // A stuck solution on a timed stage waits for its clock, as a player who sees no move does: the
        // out-of-time window stops the solve, and the script frees the board by taps; an untimed one fails.
        if (SolutionPlayer* playing = played.player.TryGet(); playing && playing->state == SolutionPlayer::State::Stuck)
            stuck = fmt::format("the solution of layout {} is stuck after {} moves: {}", played.layout,
                                playing->movesMade, playing->fault);
        // A tutorial or offer that opens between moves is closed as a player would, then play goes on.
        PressAwayCover();
        Step(1);
    }
    throw DriveFailure(
        fmt::format("{}: no result screen within {} s{}", Where(command), kLimit, stuck.empty() ? "" : "; " + stuck));
}

}  // namespace cv::drive
