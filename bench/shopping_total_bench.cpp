// "计算总价格" scans the whole editor text at once; a shopping list kept for a year, or a
// manuscript with a list at its end, is what it meets.
#include <benchmark/benchmark.h>

#include "lists/list_entries.h"

namespace kalamo::bench {
namespace {

std::string ShoppingList(std::size_t items) {
    std::string text;
    for (std::size_t i = 0; i < items; ++i)
        text += ShoppingItemEntry("菠菜" + std::to_string(i), "2", "7.5", true);
    return text;
}

void BM_ShoppingTotal(benchmark::State& state) {
    const std::string text = ShoppingList(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(SumShoppingFen(text));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ShoppingTotal)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kalamo::bench
