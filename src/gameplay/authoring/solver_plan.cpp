#include "gameplay/authoring/solver_plan.h"

#include <algorithm>
#include <set>

#include "gameplay/authoring/solver_view.h"

namespace cv {

namespace {

// No plan is longer than a second stage's moves and then some; it also bounds the recursion.
constexpr size_t kDeepest = 100;

struct Planner {
    const SolverView& view;
    int budget;
    size_t plates;
    std::vector<bool> movable;  // per screw: unlocked and seated in a board hole
    std::set<std::vector<int>> seen;
    SolverPlan best;
    std::vector<SolutionMove> path;

    // The state: where every screw sits (-1: gone or travelling), then which plates are left.
    std::vector<int> screwAt;
    std::vector<bool> alive;

    int Pins(size_t plate) const {
        int pins = 0;
        for (size_t s = 0; s < screwAt.size(); ++s)
            if (screwAt[s] >= 0 && Holds(s, plate)) ++pins;
        return pins;
    }
    bool Holds(size_t screw, size_t plate) const {
        const auto& cut = view.cuts[static_cast<size_t>(screwAt[screw])];
        return std::find(cut.begin(), cut.end(), static_cast<int>(plate)) != cut.end();
    }
    // A hole free now, or one that a screw has left, or one whose plates over it have gone. A hole
    // kept from a screw by something else now (a rim that just reaches over it) stays so.
    std::vector<bool> mayOpen;
    bool HoleTakes(size_t hole) const {
        if (view.bought[hole] || !mayOpen[hole]) return false;
        for (int at : screwAt)
            if (at == static_cast<int>(hole)) return false;
        for (int p : view.solid[hole])
            if (alive[static_cast<size_t>(p)]) return false;
        return true;
    }
    // The plates with a hole cut over it, of those left: two holes with the same set are the same to a
    // screw.
    std::vector<int> CutKey(size_t hole) const {
        std::vector<int> key;
        for (int p : view.cuts[hole])
            if (alive[static_cast<size_t>(p)]) key.push_back(p);
        return key;
    }

    int Freed() const {
        int freed = 0;
        for (size_t p = 0; p < plates; ++p) freed += alive[p] ? 0 : 1;
        return freed;
    }

    void Record() {
        int freed = Freed();
        if (freed > best.freed || (freed == best.freed && path.size() < best.moves.size())) {
            best.freed = freed;
            best.moves = path;
            best.clears = freed == static_cast<int>(plates);
        }
    }

    void Search() {
        Record();
        if (best.clears && path.size() >= best.moves.size()) return;
        if (budget-- <= 0 || path.size() >= kDeepest) return;
        std::vector<int> state = screwAt;
        for (size_t p = 0; p < plates; ++p) state.push_back(alive[p] ? 1 : 0);
        if (!seen.insert(state).second) return;

        struct Option {
            SolutionMove move;
            int gain;
            size_t order;
        };
        std::vector<Option> options;
        std::vector<std::vector<int>> targets;  // one hole of each kind
        std::vector<size_t> open;
        for (size_t h = 0; h < view.cuts.size(); ++h) {
            if (!HoleTakes(h)) continue;
            std::vector<int> key = CutKey(h);
            if (std::find(targets.begin(), targets.end(), key) != targets.end()) continue;
            targets.push_back(key);
            open.push_back(h);
        }
        for (size_t s = 0; s < screwAt.size(); ++s) {
            if (!movable[s] || screwAt[s] < 0) continue;
            std::vector<size_t> held;
            for (size_t p = 0; p < plates; ++p)
                if (alive[p] && Holds(s, p)) held.push_back(p);
            if (held.empty()) continue;
            for (size_t h : open) {
                int gain = 0;
                for (size_t p : held) {
                    bool again =
                        std::find(view.cuts[h].begin(), view.cuts[h].end(), static_cast<int>(p)) != view.cuts[h].end();
                    if (!again && Pins(p) == 1) gain += 10;
                    if (!again) gain += 1;
                }
                gain -= static_cast<int>(CutKey(h).size());
                options.push_back({{static_cast<int>(s), static_cast<int>(h)}, gain, options.size()});
            }
        }
        std::sort(options.begin(), options.end(), [](const Option& a, const Option& b) {
            return a.gain != b.gain ? a.gain > b.gain : a.order < b.order;
        });
        for (const Option& option : options) {
            size_t s = static_cast<size_t>(option.move.screw);
            int from = screwAt[s];
            std::vector<bool> before = alive;
            screwAt[s] = option.move.hole;
            for (size_t p = 0; p < plates; ++p)
                if (alive[p] && Pins(p) == 0) alive[p] = false;
            path.push_back(option.move);
            Search();
            path.pop_back();
            alive = before;
            screwAt[s] = from;
            if (budget <= 0) return;
        }
    }
};

}  // namespace

SolverPlan PlanAhead(const SolverView& view, int nodes) {
    Planner planner{view, nodes, view.plates.size(), {}, {}, {}, {}, view.screwHole, {}, {}};
    planner.alive.assign(view.plates.size(), true);
    planner.movable.resize(view.screwHole.size());
    for (size_t s = 0; s < view.screwHole.size(); ++s) planner.movable[s] = view.screwUsable[s];
    planner.mayOpen.assign(view.cuts.size(), false);
    for (int h : view.freeHoles) planner.mayOpen[static_cast<size_t>(h)] = true;
    for (int h : view.screwHole)
        if (h >= 0) planner.mayOpen[static_cast<size_t>(h)] = true;
    for (size_t h = 0; h < view.solid.size(); ++h)
        if (!view.solid[h].empty()) planner.mayOpen[h] = true;
    planner.best.freed = -1;
    planner.Search();
    return planner.best;
}

}  // namespace cv
