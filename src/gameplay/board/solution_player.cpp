#include "gameplay/board/solution_player.h"

#include <algorithm>
#include <optional>

#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"
#include "gameplay/board/board_input.h"
#include "gameplay/board/board_links.h"
#include "gameplay/board/hole.h"
#include "gameplay/board/level.h"
#include "gameplay/board/screw.h"
#include "platform/log.h"

namespace cv {

namespace {
constexpr LogTag kLog{"solution"};
// A screw counts as sitting in a hole this close to it (as the board's catcher counts it).
constexpr float kSeated = 0.05f;
// The pause between picking the screw up and tapping the hole: a player's hand crossing the board.
float ReachTime(float pace) {
    return std::clamp(pace * 0.25f, 0.1f, 0.4f);
}
}  // namespace

bool SolutionPlayer::HoleIsFree(const Level& level, Hole& hole) {
    if (hole.requestAd || !hole.GetNode().ActiveInHierarchy()) return false;
    for (const Ref<Screw>& screw : level.screws)
        if (Screw* live = screw.TryGet();
            live && live->GetNode().ActiveInHierarchy() && (live->XYPosition() - hole.XYPosition()).Length() < kSeated)
            return false;
    return hole.CanInsertScrew();
}

void SolutionPlayer::Play(Solution solution, float pace) {
    running_.Stop();
    state = State::Playing;
    looked = false;
    heldUp = false;
    movesMade = 0;
    moves.clear();
    fault.clear();
    running_ = Start(Run(std::move(solution), pace));
}

void SolutionPlayer::Stop() {
    running_.Stop();
    if (state == State::Playing) state = State::Idle;
}

void SolutionPlayer::Press(Vec2 boardPoint) {
    if (tap)
        tap(boardPoint);
    else if (input)
        input->Press(boardPoint);
}

const char* SolutionPlayer::Waiting(Screw& screw, Hole& hole) const {
    if (!BoardLinks::Of(GetWorld()).isCanClick || screw.Travelling()) return "the board takes no taps";
    if (!screw.CanUse() || !screw.GetNode().ActiveInHierarchy()) return "the screw is locked or gone";
    if (!HoleIsFree(*level, hole)) return "the hole stays covered or busy";
    return nullptr;
}

void SolutionPlayer::Fail(std::string why) {
    kLog.Error("the solution is stuck at move {}: {}", movesMade, why);
    fault = std::move(why);
    state = State::Stuck;
}

std::optional<uint64_t> SolutionPlayer::StepsStood() const {
    // A board with no physics has nothing to settle.
    PhysicsWorld* physics = level ? level->GetNode().GetInParent<PhysicsWorld>() : nullptr;
    if (!physics) return std::nullopt;
    return physics->StepsSinceReset() + 1;
}

Routine SolutionPlayer::Run(Solution solution, float pace) {
    float reach = ReachTime(pace);
    // The look: a press made now lands before the next step, so the first goes once the board has
    // stood for the look, less that one step.
    auto look = static_cast<uint64_t>(std::lround(kLook / GetWorld().time.fixedDeltaTime));
    for (auto stood = StepsStood(); stood && *stood < look; stood = StepsStood()) co_await NextFrame();
    auto stood = StepsStood();
    heldUp = stood && *stood > look;
    looked = true;
    double lastMove = GetWorld().time.time - pace;
    for (size_t next = 0;; ++next) {
        SolutionMove move;
        if (next < solution.moves.size()) {
            move = solution.moves[next];
        } else if (nextMove) {
            while (GetWorld().time.time - lastMove + reach < pace) co_await NextFrame();
            Choice choice = nextMove(*this);
            while (choice.kind == Choice::Kind::Wait) {
                co_await NextFrame();
                choice = nextMove(*this);
            }
            if (choice.kind == Choice::Kind::Stop) break;
            move = choice.move;
        } else {
            break;
        }
        if (!level) {
            Fail("there is no board");
            co_return;
        }
        std::vector<Hole*> holes = BoardHoles(*level);
        if (move.screw >= static_cast<int>(level->screws.size()) || move.hole >= static_cast<int>(holes.size())) {
            Fail("screw " + std::to_string(move.screw) + " or hole " + std::to_string(move.hole) +
                 " is not on the board");
            co_return;
        }
        Screw* screw = level->screws[static_cast<size_t>(move.screw)].TryGet();
        Ref<Hole> hole(holes[static_cast<size_t>(move.hole)]);
        if (!screw) {
            Fail("screw " + std::to_string(move.screw) + " has gone");
            co_return;
        }
        Ref<Screw> held(screw);
        double firstTry = GetWorld().time.time;
        for (int attempt = 0;; ++attempt) {
            double since = GetWorld().time.time;
            // A player keeps their rhythm, and waits for the hole to come free before reaching for the screw.
            while (GetWorld().time.time - lastMove + reach < pace || !held || !hole || Waiting(*held, *hole)) {
                if (!held || !hole) {
                    Fail("a piece of move " + std::to_string(movesMade) + " has gone");
                    co_return;
                }
                if (movesMade == 0) heldUp = true;
                if (GetWorld().time.time - since > kPatience) {
                    const char* why = Waiting(*held, *hole);
                    Fail("screw " + std::to_string(move.screw) + " to hole " + std::to_string(move.hole) + ": " +
                         (why ? why : "no tap was taken"));
                    co_return;
                }
                co_await NextFrame();
            }
            Press(held->XYPosition());
            co_await Seconds(reach);
            if (!held || !hole) continue;
            if (!held->IsSelecting()) {
                if (movesMade == 0) heldUp = true;
                // The pick-up did not take (a banner swallowed it, or the stage has not started): tap
                // again, as long as a player would.
                if (GetWorld().time.time - firstTry > kPatience) {
                    Fail("screw " + std::to_string(move.screw) + " cannot be picked up");
                    co_return;
                }
                continue;
            }
            Press(hole->XYPosition());
            lastMove = GetWorld().time.time;
            // A press may be taken on the next frame (the driver's are); look once it has landed.
            co_await Frames(2);
            if (!held || !hole) continue;
            if (held->Travelling() || (held->XYPosition() - hole->XYPosition()).Length() < kSeated) break;
            // Covered again in the moment between the taps: the tap put the screw back down.
            if (movesMade == 0) heldUp = true;
            if (held->IsSelecting()) Press(held->XYPosition());
            if (attempt >= kRetries) {
                Fail("hole " + std::to_string(move.hole) + " refuses screw " + std::to_string(move.screw));
                co_return;
            }
        }
        ++movesMade;
        moves.push_back(move);
    }
    state = State::Done;
}

}  // namespace cv
