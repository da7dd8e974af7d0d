#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "gameplay/board/solution.h"

namespace cv {

class BoardInput;
class Hole;
class Level;
class Screw;

// Plays a stored solution on the board by taps, as a player would: it taps the screw, then the hole, one
// move every `pace` seconds, and when a hole is still covered by a plate or swinging under one it waits
// for the hole to come free before it reaches for the screw. The plates move in the real physics, so a
// solution that only worked by luck of timing shows up at another pace.
class SolutionPlayer : public Component {
public:
    enum class State { Idle, Playing, Done, Stuck };

    // How long one move may wait for its hole, or for the board to take its taps, before the solution
    // counts as stuck.
    static constexpr float kPatience = 15;
    // How many times a refused move (covered again between the two taps) is tried again.
    static constexpr int kRetries = 8;
    // How long a new board stands before the first move: the start banner, a first intro, and a look.
    // The plates sag onto their screws and keep settling meanwhile, and the moves that follow depend on
    // the board the first tap meets to its last bit; so the first move waits for exactly this many
    // seconds of physics since the stage was built, in the level check as in the game, and the two play
    // the same board.
    static constexpr float kLook = 8;

    Level* level = nullptr;
    // Presses a board point. By default the board's catcher takes it, as after a real tap; the driver
    // sends real pointer presses instead.
    std::function<void(Vec2)> tap;
    BoardInput* input = nullptr;

    // What to do once the listed moves are made: a search or a simulated player steers the board by
    // choosing each further move at the moment a player reaches for it (the pace has passed since the
    // last move), so that a replay of the moves made, at the same pace, taps at the same frames.
    struct Choice {
        enum class Kind { Move, Wait, Stop };
        Kind kind = Kind::Stop;
        SolutionMove move;
        static Choice Make(SolutionMove chosen) { return {Kind::Move, chosen}; }
        static Choice WaitAFrame() { return {Kind::Wait, {}}; }
        static Choice Done() { return {Kind::Stop, {}}; }
    };
    std::function<Choice(SolutionPlayer&)> nextMove;

    State state = State::Idle;
    // The look at the new board is over and the first move may be made; `heldUp` when the first move
    // then had to wait (a banner or window took its press, or it was already later than the look), so
    // that this play meets another board than the level check's.
    bool looked = false;
    bool heldUp = false;
    int movesMade = 0;
    std::string fault;                // why it is stuck
    std::vector<SolutionMove> moves;  // made so far, listed and chosen

    // Starts playing from the board as it stands; a second call starts over with the new moves.
    void Play(Solution solution, float pace);
    void Stop();
    bool Finished() const { return state == State::Done || state == State::Stuck; }

    // The hole takes a screw now: nothing covers it, no screw sits in it, and it is not one to buy.
    static bool HoleIsFree(const Level& level, Hole& hole);
    // Why the move cannot be made yet, or null when it can.
    const char* Waiting(Screw& screw, Hole& hole) const;

private:
    Routine Run(Solution solution, float pace);
    // The steps the board will have stood when a press made now lands, or nothing with no physics.
    std::optional<uint64_t> StepsStood() const;
    void Press(Vec2 boardPoint);
    void Fail(std::string why);
    RoutineHandle running_;
};

}  // namespace cv
