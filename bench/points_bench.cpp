// The task board's refresh as "设置（F8）" runs it: every award re-reads and rewrites the
// stored points, the task's paid mark and the machine.ini mirror under the folder locks, so
// the first refresh of a busy day costs one locked step per task paid. The window is the
// test fake; setting.ini and machine.ini are real files.
#include <benchmark/benchmark.h>

#include <string>

#include "base/stamps.h"
#include "bench_support.h"
#include "platform/linux/machine_ini_store.h"
#include "stats/points_ledger.h"
#include "stats/task_board_controller.h"
#include "support/fake_editor.h"
#include "support/test_kalamo.h"

namespace kalamo::bench {
namespace {

// Every task done today, none paid yet.
std::string EveryTaskDone(const std::string& today) {
    std::string ini = "[软件设置]\n";
    for (const char* key : {"最后一次登录", "kmt使用", "录音", "1000字", "8000字", "20000字",
                            "100000字", "60min", "time"})
        ini += std::string(key) + "=" + today + "\n";
    for (const char* key : {"新手2", "新手3", "新手4", "新手5", "新手6"})
        ini += std::string(key) + "=真\n";
    return ini + "[日记]\n最后一次日记=" + today + "\n";
}

struct Board {
    Board()
        : places(paths, test::TestEnvironment(dir.file("home"))),
          machine(dir.file("config/machine.ini")) {
        paths.run = paths.work = dir.path();
    }
    void reset() { test::Spit(dir.file("setting.ini"), EveryTaskDone(DayStamp(clock.time))); }

    test::TempDir dir;
    test::FakePaths paths;
    LinuxKeptPlaces places;
    MachineIniStore machine;
    LinuxFileSystem files;
    SettingsStore settings{places, machine, files};
    test::FakeClock clock;
    LinuxProcessRunner processes;
    test::FakeUi ui;
    test::FakeEditor editor{ui};
    Kalamo k{Services{ui, editor, settings, files, clock, paths, processes, places}, {}};
    PointsLedger ledger{k};
    TaskBoardController board{k, ledger};
};

// The first refresh of the day: fifteen tasks paid.
void BM_RefreshPayingEveryTask(benchmark::State& state) {
    Board b;
    for (auto _ : state) {
        state.PauseTiming();
        b.reset();
        state.ResumeTiming();
        b.board.refresh();
    }
}
BENCHMARK(BM_RefreshPayingEveryTask)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every later refresh of that day: all paid, only the points are stored again.
void BM_RefreshPayingNothing(benchmark::State& state) {
    Board b;
    b.reset();
    b.board.refresh();
    for (auto _ : state) b.board.refresh();
}
BENCHMARK(BM_RefreshPayingNothing)->Unit(benchmark::kMillisecond)->UseRealTime();

// One award under the locks, a fresh paid mark each time so that it always pays.
void BM_AwardOnce(benchmark::State& state) {
    Board b;
    b.reset();
    for (int n = 0; auto _ : state) {
        const std::string mark = std::to_string(++n);
        b.ledger.awardOnce("软件设置", "task" + std::to_string(n % 64), mark, 10);
    }
}
BENCHMARK(BM_AwardOnce)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kalamo::bench
