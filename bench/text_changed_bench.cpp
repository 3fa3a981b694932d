// One change of the editor's text as the statistics see it: the counts (a whole count, and
// a keystroke's, which counts again only the lines it touched), the status bar and window
// texts, and the daily word-count keys, over a Chinese manuscript of 20 KB, 200 KB and 2 MB.
// The cost must grow at most linearly with the text. The windows are the test fakes, so the
// toolkit's own drawing is not in these figures.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_support.h"
#include "stats/statistics_window_controller.h"
#include "stats/word_statistics.h"
#include "support/test_kalamo.h"

namespace kalamo::bench {
namespace {

std::string Manuscript(std::size_t bytes) {
    const std::string paragraph =
        RepeatTo("他走进院子，抬头看见满天的星星。Kalamo写作 2016，", 200) + "\r\n";
    return RepeatTo(paragraph, bytes);
}

void BM_WordStatistics(benchmark::State& state) {
    const std::string text = Manuscript(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        WordStatistics counts(text);
        benchmark::DoNotOptimize(counts);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_WordStatistics)
    ->Arg(20 << 10)
    ->Arg(200 << 10)
    ->Arg(2 << 20)
    ->Unit(benchmark::kMicrosecond);

// A character typed at the end of the text, or taken away again, then the path the
// statistics own (the editor's text() copy included), or that with a plain atomic write of
// the whole text standing in for the backup.
void TypeAndCount(benchmark::State& state, bool backup) {
    test::TestKalamo t;
    std::string typing = Manuscript(static_cast<std::size_t>(state.range(0)));
    t.editor.setText(typing);
    StatisticsWindowController statistics(t.k);
    statistics.onTextChanged(t.editor.text());
    const std::string copy = t.dir.file("backup-stand-in.txt");
    const std::string typed = "字";
    for (auto _ : state) {
        if (typing.ends_with(typed))
            typing.resize(typing.size() - typed.size());
        else
            typing += typed;
        t.editor.setText(typing);
        const std::string text = t.editor.text();
        statistics.onTextChanged(text);
        if (backup) t.files.writeAtomic(copy, text, nullptr, Durability::NoFlush);
        statistics.stampDailyCounts();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * typing.size()));
}

void BM_TextChanged(benchmark::State& state) {
    TypeAndCount(state, false);
}
BENCHMARK(BM_TextChanged)
    ->Arg(20 << 10)
    ->Arg(200 << 10)
    ->Arg(2 << 20)
    ->Unit(benchmark::kMicrosecond);

void BM_TextChangedWithBackupStandIn(benchmark::State& state) {
    TypeAndCount(state, true);
}
BENCHMARK(BM_TextChangedWithBackupStandIn)
    ->Arg(20 << 10)
    ->Arg(200 << 10)
    ->Arg(2 << 20)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kalamo::bench
