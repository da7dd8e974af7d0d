/*
 * Runs one board stage without a window in fixed steps of 1/60 s and replays solutions on it. The
 * constructor builds the world, the stage and the link to the flow counter; Load hands a layout to
 * the level and then starts the holder. An added SolutionPlayer does not press the board itself:
 * its taps queue in pressed_, and Step delivers them before it advances the world. Replay ties
 * these together, stepping until the stage clears, the player gets stuck or the time limit runs
 * out.
 */
#include "gameplay/board/board_sandbox.h"

#include <fmt/format.h>
#include <cmath>

#include "engine/anim/rig_library.h"
#include "gameplay/board/solution_player.h"

#ifndef CINDERVALE_SOURCE_DIR
// With no path defined by the build, the data folder is found relative to the working directory.
#define CINDERVALE_SOURCE_DIR "."
#endif

namespace cv {

std::filesystem::path SourceDataFolder() {
    return std::filesystem::path(CINDERVALE_SOURCE_DIR) / "data";
}

BoardSandbox::BoardSandbox(const BoardCatalogues* catalogues, std::filesystem::path folder)
    : dataFolder(std::move(folder)), world_(std::make_unique<World>()) {
    if (!catalogues) {
        own_ = std::make_unique<BoardCatalogues>(BoardCatalogues::Load(dataFolder / "board"));
        catalogues = own_.get();
    }
    catalogues_ = catalogues;
    RigLibrary::Of(*world_).SetFolder(dataFolder);
    stage = BoardStage::Create(world_->Root());
    stage.level->catalogues = catalogues_;
    BoardLinks::Of(*world_).flow = &flow_;
}

// Members are destroyed in reverse order of declaration, so flow_ and own_ would go before world_;
// the reset drops the world while both still exist.
BoardSandbox::~BoardSandbox() {
    // The pieces read the catalogues and tell the flow as they go.
    world_.reset();
}

bool BoardSandbox::Load(int number) {
    return Load("Level_" + std::to_string(number));
}

bool BoardSandbox::Load(const std::string& name) {
    auto loaded = LoadBuildableLevelData(dataFolder / "levels", name, *catalogues_);
    if (!loaded) {
        // The loader reports failure without a reason, so whether the file exists decides which
        // fault is given.
        fault = std::filesystem::exists(dataFolder / "levels" / (name + ".json")) ? name + " cannot be built"
                                                                                  : name + " does not exist";
        return false;
    }
    Load(*loaded);
    return true;
}

void BoardSandbox::Load(const LevelData& data) {
    layout = data;
    stage.level->SetLevelData(data);
    stage.holder->Initialize();
}

void BoardSandbox::Step() {
    // The game handles a frame's input before it steps the world.
    std::vector<Vec2> presses = std::move(pressed_);
    // A moved-from vector has no guaranteed contents, hence the clear; a tap queued during the
    // step below then waits for the next call.
    pressed_.clear();
    for (Vec2 point : presses) stage.input->Press(point);
    world_->Step(kStep);
}

void BoardSandbox::Run(float seconds) {
    // Rounds to the nearest whole step, so 0.1 s gives 6 steps even if the float quotient lands
    // just under 6.
    for (int frames = static_cast<int>(std::lround(seconds / kStep)); frames > 0; --frames) Step();
}

std::vector<PlatePose> BoardSandbox::Poses() const {
    std::vector<PlatePose> poses;
    for (const Ref<Shape>& shape : stage.level->shapes) {
        Shape* live = shape.TryGet();
        if (!live) continue;
        PlatePose pose;
        pose.name = live->Name();
        pose.onBoard = live->GetNode().ActiveSelf();
        // A plate without a physics body is still listed, with its pose left at the default.
        if (Body* body = live->body ? live->body->PhysicsBody() : nullptr) pose.pose = body->CurrentPose();
        poses.push_back(pose);
    }
    return poses;
}

void BoardSandbox::Tap(Vec2 boardPoint) {
    // Reaches the input at once, without the one-step queue that the player's taps go through.
    stage.input->Press(boardPoint);
}

SolutionPlayer& BoardSandbox::AddPlayer() {
    auto& player = stage.node->AddChild("SolutionPlayer").Add<SolutionPlayer>();
    player.level = stage.level;
    player.input = stage.input;
    player.tap = [this](Vec2 boardPoint) { pressed_.push_back(boardPoint); };
    return player;
}

void BoardSandbox::RunWhileLooking(const SolutionPlayer& player) {
    // The cap, two steps beyond the look time, ends the loop even if the player never reports that
    // it has looked.
    int most = static_cast<int>(std::lround(SolutionPlayer::kLook / kStep)) + 2;
    for (int frame = 0; frame < most && !player.looked && !player.Finished(); ++frame) Step();
}

std::string BoardSandbox::Describe() const {
    std::string text = "free holes:";
    std::vector<Hole*> holes = BoardHoles(*stage.level);
    int free = 0;
    for (size_t h = 0; h < holes.size(); ++h)
        if (SolutionPlayer::HoleIsFree(*stage.level, *holes[h])) {
            // Holes are named by their index in the BoardHoles order.
            text += " " + std::to_string(h);
            ++free;
        }
    if (free == 0) text += " none";
    for (const PlatePose& plate : Poses())
        if (plate.onBoard)
            text += fmt::format("; {} at ({:.2f}, {:.2f}) {:.0f} deg", plate.name, plate.pose.position.x,
                                plate.pose.position.y, plate.pose.angle * 180 / 3.14159265f);
    return text;
}

ReplayResult Replay(const LevelData& layout, const Solution& solution, float pace, float limit,
                    const BoardCatalogues& catalogues) {
    BoardSandbox board(&catalogues);
    board.Load(layout);
    SolutionPlayer& player = board.AddPlayer();
    player.Play(solution, pace);
    board.RunWhileLooking(player);
    // Read after the look, so neither the limit nor the reported seconds include it; both loops
    // below share this one start.
    double start = board.Time();
    while (!board.Cleared() && !player.Finished() && board.Time() - start < limit) board.Step();
    // The last move lets the last plate go; it still has to fall out of the board.
    while (!board.Cleared() && player.state == SolutionPlayer::State::Done && board.Time() - start < limit)
        board.Step();
    ReplayResult result;
    result.won = board.Cleared();
    result.movesMade = player.movesMade;
    result.seconds = board.Time() - start;
    if (!result.won) {
        if (player.state == SolutionPlayer::State::Stuck)
            result.fault = fmt::format("stuck at move {}: {}", player.movesMade, player.fault);
        else if (player.state == SolutionPlayer::State::Done)
            result.fault =
                fmt::format("all {} moves made, but plates are left after {:.0f} s", player.movesMade, limit);
        else
            result.fault = fmt::format("out of time after {} of {} moves ({:.0f} s)", player.movesMade,
                                       solution.moves.size(), limit);
        // The outcome and time are already recorded; stopping the player and running 3 s (180
        // steps) lets loose plates settle or fall before the board is described.
        player.Stop();
        board.Run(3);
        result.board = board.Describe();
        for (const PlatePose& plate : board.Poses()) result.platesLeft += plate.onBoard ? 1 : 0;
    }
    return result;
}

}  // namespace cv
