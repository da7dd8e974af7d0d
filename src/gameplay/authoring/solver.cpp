#include "gameplay/authoring/solver.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <tuple>

#include "gameplay/authoring/solver_plan.h"
#include "gameplay/authoring/solver_view.h"
#include "gameplay/board/board_sandbox.h"
#include "gameplay/board/solution_player.h"

namespace cv {

namespace {

// How long a play waits for a move to become possible (a plate swinging away from a hole) before it
// counts as a dead end.
constexpr double kDeadEndWait = 6;
// How much chance a fresh start puts into its choices (scores differ by 15 for a screw less).
constexpr float kRestartNoise = 30;
// What spending a hole that lies under no plate on a move that frees nothing costs.
constexpr float kSpentHole = 20;
// How many boards the plan looks at before each move.
constexpr int kPlanNodes = 1500;

// What holding a plate with n screws costs: a free plate nothing, the last screw the most, so that a
// move that lets a plate go scores above one that only loosens it.
float HoldCost(size_t screws) {
    return screws == 0 ? 0.f : 40.f + 15.f * static_cast<float>(screws - 1);
}

struct Ranked {
    SolutionMove move;
    float score = 0;
    size_t order = 0;  // among the moves, for a stable order of equal scores
};

// Where every screw sits: a board the play has been on before, when it comes round again.
using Placing = std::vector<int>;

// `last` is the screw moved last: moving it again at once mostly undoes the move. A move that puts the
// screws back as they stood before goes round in a circle.
std::vector<Ranked> Rank(const SolverView& view, std::mt19937_64& random, float noise, int last,
                         const std::set<Placing>& seen) {
    std::vector<Ranked> ranked;
    std::uniform_real_distribution<float> jitter(0, 1);
    for (const SolutionMove& move : view.moves) {
        size_t s = static_cast<size_t>(move.screw), h = static_cast<size_t>(move.hole);
        float score = 0;
        std::vector<int> touched = view.held[s];
        for (int p : view.covers[h])
            if (std::find(touched.begin(), touched.end(), p) == touched.end()) touched.push_back(p);
        bool frees = false;
        for (int p : touched) {
            const SolverView::Plate& plate = view.plates[static_cast<size_t>(p)];
            bool loses = std::find(view.held[s].begin(), view.held[s].end(), p) != view.held[s].end();
            bool gains = std::find(view.covers[h].begin(), view.covers[h].end(), p) != view.covers[h].end();
            size_t before = plate.pins.size();
            size_t after = before - (loses ? 1 : 0) + (gains ? 1 : 0);
            score += HoldCost(before) - HoldCost(after);
            if (after == 0) {
                frees = true;
                // Upper plates first: they lie over the rest. A plate that goes opens the holes it blocks.
                score += 0.5f * static_cast<float>(plate.layer);
                for (size_t other = 0; other < view.covers.size(); ++other) {
                    const auto& over = view.covers[other];
                    bool free = std::find(view.freeHoles.begin(), view.freeHoles.end(), static_cast<int>(other)) !=
                                view.freeHoles.end();
                    if (!free && over.size() == 1 && over[0] == p) score += 8;
                }
            }
        }
        // A hole under no plate takes a screw for good: spend it on a move that lets a plate go.
        if (view.covers[h].empty() && !frees) score -= kSpentHole;
        if (move.screw == last) score -= 25;
        Placing after = view.screwHole;
        after[s] = move.hole;
        if (seen.count(after)) score -= 50;
        if (noise > 0) score += noise * jitter(random);
        ranked.push_back({move, score, ranked.size()});
    }
    std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        return a.score != b.score ? a.score > b.score : a.order < b.order;
    });
    return ranked;
}

struct Play {
    std::vector<SolutionMove> moves;
    std::vector<std::vector<SolutionMove>> options;  // the moves worth trying at each point
    bool won = false;
    int platesLeft = 0;
    std::string why;
    std::string board;  // as the play left it
};

// A win, or fewer plates left, or as many in fewer moves.
bool Better(const Play& a, const Play& b) {
    if (a.won != b.won) return a.won;
    if (a.platesLeft != b.platesLeft) return a.platesLeft < b.platesLeft;
    return a.moves.size() < b.moves.size();
}

struct Search {
    const LevelData& layout;
    const BoardCatalogues& catalogues;
    const SolveOptions& options;
    std::mt19937_64 random;

    // Plays the prefix, then `forced` when given, then the best moves (with some noise).
    Play Run(const std::vector<SolutionMove>& prefix, const std::vector<std::vector<SolutionMove>>& prefixOptions,
             std::optional<SolutionMove> forced, float noise) {
        Play play;
        play.options = prefixOptions;
        BoardSandbox board(&catalogues);
        board.Load(layout);
        SolutionPlayer& player = board.AddPlayer();
        double waitingSince = -1;
        bool gaveUp = false;
        std::set<Placing> seen;
        // The moves the player could have made while this play waited. A replay makes a listed move at
        // the first frame the board takes it, so a move chosen after a wait must be one that could not
        // be made earlier in that wait, or the replay would make it sooner, on another board.
        std::set<std::pair<int, int>> passedBy;
        player.nextMove = [&](SolutionPlayer& self) {
            SolverView view = SolverView::Of(board.GetLevel(), self);
            if (view.plates.empty() && view.falling == 0) return SolutionPlayer::Choice::Done();
            std::erase_if(view.moves,
                          [&](const SolutionMove& move) { return passedBy.count({move.screw, move.hole}) > 0; });
            if (view.moves.empty()) {
                for (size_t s = 0; s < view.screwUsable.size(); ++s)
                    if (view.screwUsable[s])
                        for (int h : view.freeHoles) passedBy.insert({static_cast<int>(s), h});
                // Plates swing away from holes and fall out of the board in a moment: give them that.
                if (waitingSince < 0) waitingSince = board.Time();
                if (board.Time() - waitingSince < kDeadEndWait) return SolutionPlayer::Choice::WaitAFrame();
                play.why = view.plates.empty()      ? "plates lie on the board with nothing holding them"
                           : view.freeHoles.empty() ? "no hole left free"
                                                    : "no screw that holds a plate can move";
                gaveUp = true;
                return SolutionPlayer::Choice::Done();
            }
            waitingSince = -1;
            passedBy.clear();
            size_t depth = self.moves.size();
            seen.insert(view.screwHole);
            std::vector<Ranked> ranked =
                Rank(view, random, noise, self.moves.empty() ? -1 : self.moves.back().screw, seen);
            // A plan that clears the board with the plates held still leads, when the board lets its
            // first move be made.
            SolverPlan plan = PlanAhead(view, kPlanNodes);
            if (plan.clears && !plan.moves.empty()) {
                auto at = std::find_if(ranked.begin(), ranked.end(), [&](const Ranked& r) {
                    return r.move.screw == plan.moves[0].screw && r.move.hole == plan.moves[0].hole;
                });
                if (at != ranked.end()) std::rotate(ranked.begin(), at, at + 1);
            }
            if (depth == prefix.size() && forced) {
                auto at = std::find_if(ranked.begin(), ranked.end(), [&](const Ranked& r) {
                    return r.move.screw == forced->screw && r.move.hole == forced->hole;
                });
                if (at != ranked.end()) std::rotate(ranked.begin(), at, at + 1);
            }
            std::vector<SolutionMove> worth;
            for (size_t i = 0; i < ranked.size() && worth.size() < static_cast<size_t>(options.width); ++i)
                worth.push_back(ranked[i].move);
            if (play.options.size() > depth) play.options.resize(depth);
            play.options.push_back(worth);
            return SolutionPlayer::Choice::Make(worth.front());
        };
        player.Play(Solution{prefix}, options.pace);
        board.RunWhileLooking(player);
        double start = board.Time();
        while (!board.Cleared() && !player.Finished() && board.Time() - start < options.limit) board.Step();
        while (!board.Cleared() && player.state == SolutionPlayer::State::Done && !gaveUp &&
               board.Time() - start < options.limit)
            board.Step();
        play.moves = player.moves;
        play.won = board.Cleared() && board.Time() - start <= options.limit;
        if (!play.won) {
            if (player.state == SolutionPlayer::State::Stuck)
                play.why = player.fault;
            else if (play.why.empty())
                play.why = "out of time";
            player.Stop();
            SolverView end = SolverView::Of(board.GetLevel(), player);
            play.platesLeft = static_cast<int>(end.plates.size()) + end.falling;
            play.board = board.Describe();
        }
        return play;
    }
};

}  // namespace

SolveResult SolveLayout(const LevelData& layout, const BoardCatalogues& catalogues, const SolveOptions& options) {
    Search search{layout, catalogues, options, std::mt19937_64(options.seed)};
    SolveResult result;
    Play best = search.Run({}, {}, std::nullopt, 0);
    Play overall = best;  // the best of all plays, while `best` is the one the search works around
    result.plays = 1;
    if (options.progress) options.progress(1, best.platesLeft, best.platesLeft);
    // Ways out of the best play already tried: (point, screw, hole).
    std::set<std::tuple<size_t, int, int>> tried;
    std::uniform_real_distribution<double> unit(0, 1);
    while (!best.won && result.plays < options.budget) {
        std::vector<std::pair<size_t, SolutionMove>> untried;
        size_t depths = std::min(best.options.size(), best.moves.size() + 1);
        for (size_t d = 0; d < depths; ++d)
            for (size_t i = 0; i < best.options[d].size(); ++i) {
                const SolutionMove& move = best.options[d][i];
                bool played =
                    d < best.moves.size() && best.moves[d].screw == move.screw && best.moves[d].hole == move.hole;
                if (!played && !tried.count({d, move.screw, move.hole})) untried.emplace_back(d, move);
            }
        if (untried.empty()) {
            // Everything near this play has been tried: start afresh, with more chance in the choices.
            Play fresh = search.Run({}, {}, std::nullopt, kRestartNoise);
            ++result.plays;
            if (Better(fresh, overall)) overall = fresh;
            best = std::move(fresh);
            tried.clear();
            if (options.progress) options.progress(result.plays, best.won ? 0 : best.platesLeft, overall.platesLeft);
            continue;
        }
        // Mostly near the end, where the play went wrong; sometimes far back.
        size_t pick = static_cast<size_t>(std::sqrt(unit(search.random)) * static_cast<double>(untried.size()));
        auto [depth, move] = untried[std::min(pick, untried.size() - 1)];
        tried.insert({depth, move.screw, move.hole});
        std::vector<SolutionMove> prefix(best.moves.begin(), best.moves.begin() + static_cast<std::ptrdiff_t>(depth));
        std::vector<std::vector<SolutionMove>> prefixOptions(best.options.begin(),
                                                             best.options.begin() + static_cast<std::ptrdiff_t>(depth));
        Play play = search.Run(prefix, prefixOptions, move, 2);
        ++result.plays;
        int left = play.won ? 0 : play.platesLeft;
        if (play.won || play.platesLeft < best.platesLeft ||
            (play.platesLeft == best.platesLeft && play.moves.size() < best.moves.size())) {
            best = std::move(play);
            tried.clear();
            if (Better(best, overall)) overall = best;
        }
        if (options.progress) options.progress(result.plays, left, best.won ? 0 : overall.platesLeft);
    }
    // Shorter is better for a player: with budget to spare, look for a win in fewer moves near the
    // one found.
    if (best.won) {
        int spare = std::min(options.budget - result.plays, options.budget / 3);
        tried.clear();
        for (int extra = 0; extra < spare; ++extra) {
            std::vector<std::pair<size_t, SolutionMove>> untried;
            for (size_t d = 0; d < std::min(best.options.size(), best.moves.size()); ++d)
                for (const SolutionMove& move : best.options[d])
                    if ((best.moves[d].screw != move.screw || best.moves[d].hole != move.hole) &&
                        !tried.count({d, move.screw, move.hole}))
                        untried.emplace_back(d, move);
            if (untried.empty()) break;
            auto [depth, move] = untried[std::uniform_int_distribution<size_t>(0, untried.size() - 1)(search.random)];
            tried.insert({depth, move.screw, move.hole});
            std::vector<SolutionMove> prefix(best.moves.begin(),
                                             best.moves.begin() + static_cast<std::ptrdiff_t>(depth));
            std::vector<std::vector<SolutionMove>> prefixOptions(
                best.options.begin(), best.options.begin() + static_cast<std::ptrdiff_t>(depth));
            Play play = search.Run(prefix, prefixOptions, move, 0);
            ++result.plays;
            if (play.won && play.moves.size() < best.moves.size()) {
                best = std::move(play);
                tried.clear();
            }
        }
    }
    if (!best.won) best = overall;
    result.best = best.moves;
    if (best.won) {
        // A search wanders: drop each move that the win does without, latest first.
        bool replayed = false;
        for (size_t k = result.best.size(); k-- > 0 && result.plays < options.budget + options.budget / 2;) {
            Solution shorter{result.best};
            shorter.moves.erase(shorter.moves.begin() + static_cast<std::ptrdiff_t>(k));
            ++result.plays;
            if (Replay(layout, shorter, options.pace, options.limit, catalogues).won) {
                result.best = shorter.moves;
                replayed = true;
            }
        }
        // The search plays as a replay does; should the two ever part, the stored moves are what counts.
        if (!replayed) {
            ++result.plays;
            ReplayResult again = Replay(layout, Solution{result.best}, options.pace, options.limit, catalogues);
            if (!again.won) {
                best.won = false;
                best.why = "the win does not replay: " + again.fault;
                best.board = again.board;
                best.platesLeft = again.platesLeft;
            }
        }
    }
    result.platesLeft = best.won ? 0 : best.platesLeft;
    result.why = best.why;
    result.board = best.board;
    if (best.won) result.solution = Solution{result.best};
    return result;
}

}  // namespace cv
