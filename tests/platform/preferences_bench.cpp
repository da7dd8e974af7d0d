// How long the store takes to change one value and commit it, as at the end of a frame.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "platform/preferences.h"

namespace {

void ChangeOneValueAndCommit(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "cindervale-bench-XXXXXX").string();
    std::filesystem::path folder = mkdtemp(pattern.data());
    {
        cv::Notices notices;
        cv::Preferences store(folder, notices);
        // A save of a played game's size: about 160 keys, some of them records of a few hundred bytes.
        for (int i = 0; i < 160; ++i)
            store.SetString("KeyUtils.Key" + std::to_string(i), std::string(i % 4 ? 8 : 300, 'x'));
        store.Sync();
        int32_t coins = 0;
        for (auto _ : state) {
            store.SetInt("KeyUtils.Coins", ++coins);
            store.EndFrame();
        }
        if (store.Commits() < static_cast<uint64_t>(state.iterations())) state.SkipWithError("a frame did not commit");
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(ChangeOneValueAndCommit)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
