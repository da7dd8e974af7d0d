#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/body.h"
#include "engine/scene/world.h"
#include "gameplay/board/board_catalogues.h"
#include "gameplay/board/board_links.h"
#include "gameplay/board/board_stage.h"
#include "gameplay/board/level_data.h"
#include "gameplay/board/solution.h"

namespace cv {

class SolutionPlayer;

// The game's data folder in the source tree: the layouts, the board catalogues and the rigs a board
// with no window reads.
std::filesystem::path SourceDataFolder();

// Where a plate is now, in board units.
struct PlatePose {
    std::string name;
    bool onBoard = false;  // not yet fallen out
    Pose pose;
};

// The board of one stage with no window: its own world, the shipped catalogues and screw rig, the
// board stage (camera, physics, holder, input, undo) and a level flow that counts cleared stages. The
// level maker's tool, the solver and the proofs play the real physics on it, taps going through the
// real board input. One sandbox plays one stage: Box2D's contact order depends on a world's history, so
// a replay needs a fresh world, as the game makes one at every stage load.
class BoardSandbox {
public:
    static constexpr float kStep = 1.f / 60;

    // Reads the catalogues from the data folder unless some are given (they must outlive the sandbox).
    explicit BoardSandbox(const BoardCatalogues* catalogues = nullptr,
                          std::filesystem::path dataFolder = SourceDataFolder());
    ~BoardSandbox();
    BoardSandbox(const BoardSandbox&) = delete;
    BoardSandbox& operator=(const BoardSandbox&) = delete;

    // Layout N of the levels folder (Level_N.json), built and started as the level flow starts a
    // stage. False, with the reason in `fault`, when it is missing or cannot be built.
    bool Load(int layout);
    bool Load(const std::string& name);
    void Load(const LevelData& data);

    void Step();
    void Run(float seconds);
    double Time() const { return world_->time.time; }

    // The level flow has been told that the stage is cleared.
    bool Cleared() const { return flow_.completed > 0; }
    int Completions() const { return flow_.completed; }

    // Every plate of the layout, in layout order.
    std::vector<PlatePose> Poses() const;
    // Presses the board at a board point, as a tap there does.
    void Tap(Vec2 boardPoint);
    // A solution player on the board. Its presses land as the game's do: a tap made during a frame
    // reaches the board with the next frame's input, before that frame's step, so the screw's travel
    // and the physics after it run on the same frames as in the game.
    SolutionPlayer& AddPlayer();
    // Steps while a player that has just begun looks at the new board (SolutionPlayer::kLook): the
    // stage's clock starts at the first tap, so the time a play takes is counted from there.
    void RunWhileLooking(const SolutionPlayer& player);

    // The board as it is now, for a person mending a layout or a solution: the free board holes and
    // where every plate still on the board hangs.
    std::string Describe() const;

    World& GetWorld() { return *world_; }
    Level& GetLevel() { return *stage.level; }
    const BoardCatalogues& Catalogues() const { return *catalogues_; }

    std::filesystem::path dataFolder;
    std::optional<LevelData> layout;
    std::string fault;
    BoardStage stage;

private:
    struct Flow : StageFlow {
        void LevelCompleted() override { ++completed; }
        int completed = 0;
    };
    std::unique_ptr<World> world_;
    std::unique_ptr<BoardCatalogues> own_;
    std::vector<Vec2> pressed_;  // by the player during the last frame, for the next one
    const BoardCatalogues* catalogues_ = nullptr;
    Flow flow_;
};

// How one replay of a solution went.
struct ReplayResult {
    bool won = false;
    int movesMade = 0;
    double seconds = 0;  // from the first move to the clear, or to the end of the replay
    std::string fault;   // why the player stuck, or why the stage was not cleared
    std::string board;   // the board as left by a failed replay
    int platesLeft = 0;  // on the board at the end of a failed replay
};

// Plays a solution by taps at a pace on a fresh board and waits for the stage to clear, for at most
// `limit` seconds.
ReplayResult Replay(const LevelData& layout, const Solution& solution, float pace, float limit,
                    const BoardCatalogues& catalogues);

}  // namespace cv
