// The board's worst case: 40 plates full of holes, all awake, swinging on their screws.
#include <benchmark/benchmark.h>

#include "board_kit.h"

namespace cv::test {
namespace {

struct Board {
    Space space;
    std::vector<Plate> plates;

    static PhysicsOptions Options(bool continuous) {
        PhysicsOptions options;
        options.continuous = continuous;
        return options;
    }

    explicit Board(bool continuous) : space(Options(continuous)) {
        PhysicsLayers& layers = PhysicsLayers::Of(space.world);
        // Ten plate layers that pass through each other, as on a board; the screws meet them all.
        for (int a = 7; a < 17; ++a)
            for (int b = 7; b < 17; ++b)
                if (a != b) layers.SetCollision(a, b, false);
        BodyOptions body;
        body.type = BodyType::Kinematic;
        body.allowSleep = false;
        std::vector<Vec2> screws;
        for (int i = 0; i < 40; ++i) {
            int row = i % 10, column = i / 10;
            // Plates of one layer lie apart, as a level's do; plates of different layers overlap.
            body.layer = 7 + (row + 3 * column) % 10;
            Vec2 at{static_cast<float>(column) * 2.2f - 3.3f, static_cast<float>(row) * 1.5f - 7};
            std::vector<Vec2> own{{-1.5f, 0}, {0, 0}, {1.5f, 0}};
            Plate plate = MakeBar(space.node, at, static_cast<float>(i * 37 % 180), 4, own, body);
            screws.push_back(space.physics.SpaceOf(*plate.node).Apply(own[i % 3]));
            plates.push_back(plate);
        }
        // As the board does: every screw cuts a hole in every other plate it lies on.
        for (size_t s = 0; s < screws.size(); ++s) {
            Vec2 screw = screws[s];
            for (Collider* hit : space.physics.OverlapCircle(screw, 0.22f)) {
                if (hit == plates[s].collider) continue;
                auto* collider = static_cast<PolygonCollider*>(hit);
                Vec2 local = space.physics.SpaceOf(collider->GetNode()).Inverse().Apply(screw);
                collider->AddPath(Circle(local, kHoleRadius, kHolePoints));
            }
        }
        for (Vec2 screw : screws) MakeScrew(space.node, screw);
        for (Plate& plate : plates) plate.body->SetType(BodyType::Dynamic);
        space.world.Step(kStep);
    }

    size_t Pieces() const { return space.physics.ShapeCount() - 40; }
};

void BoardStep(benchmark::State& state) {
    Board board(state.range(0) != 0);
    for (auto _ : state) {
        // Keep them swinging: a plate that came to rest would cost less than a real move.
        if (board.space.world.time.frame % 120 == 0)
            for (Plate& plate : board.plates) plate.body->SetAngularVelocity(120);
        board.space.world.Step(kStep);
    }
    state.counters["pieces"] = static_cast<double>(board.Pieces());
    state.counters["plates"] = static_cast<double>(board.plates.size());
}
BENCHMARK(BoardStep)->Arg(0)->Arg(1)->ArgName("continuous")->Unit(benchmark::kMillisecond);

void CutPlate(benchmark::State& state) {
    std::vector<Path> paths{Box(6, kBarWidth)};
    for (int h = 0; h < 6; ++h) paths.push_back(Circle({-2.5f + static_cast<float>(h), 0}, kHoleRadius, kHolePoints));
    for (auto _ : state) benchmark::DoNotOptimize(CutIntoConvexPieces(paths));
}
BENCHMARK(CutPlate)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cv::test

BENCHMARK_MAIN();
