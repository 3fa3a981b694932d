// What the writing record adds to a change of the text: it is handed the new task count
// and keeps it; the store is written on the clock's tick, never here. The cost must not
// depend on the text's size, so one figure stands for every manuscript.
#include <benchmark/benchmark.h>

#include "stats/writing_record.h"
#include "support/test_kalamo.h"

namespace kalamo::bench {
namespace {

// Never reached by the changes measured; present because the record needs somewhere to go.
class UnusedStore : public WritingRecordStore {
  public:
    bool addToDays(const std::vector<DayRecord>&) override { return true; }
    std::optional<std::vector<DayRecord>> readDays() override { return std::vector<DayRecord>{}; }
    bool setGoal(const GoalChange&) override { return true; }
    std::optional<std::vector<GoalChange>> readGoals() override {
        return std::vector<GoalChange>{};
    }
    std::string lastError() const override { return {}; }
};

void BM_WritingRecordCount(benchmark::State& state) {
    test::TestKalamo t;
    UnusedStore store;
    WritingRecord record(t.k, store);
    t.k.writing.on = true;
    ++t.k.writing.sessionsBegun;
    record.onCounted(100000);
    std::int64_t count = 100000;
    for (auto _ : state) {
        count += count % 2 == 0 ? 1 : -1;
        record.onCounted(count);
    }
}
BENCHMARK(BM_WritingRecordCount)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace kalamo::bench
