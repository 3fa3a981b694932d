// "繁简转换" over a whole manuscript: 1 MB of mixed Chinese and Latin text each way, and the
// first use, which loads OpenCC's two character tables.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "platform/linux/opencc_character_variants.h"
#include "tools/character_conversion.h"

namespace kalamo::bench {
namespace {

constexpr std::size_t kOneMegabyte = 1 << 20;

constexpr char kParagraph[] =
    "第十二章　渡口\r\n船到对岸的时候，天已经黑透了。老人把缆绳绕在木桩上，回头看了看他，"
    "说：“明天一早还有一班，你若是不急，就在我家歇一晚。”他没有答话，只把背包往肩上提了提。"
    "Chapter 12, page 345.\r\n";

void BM_ConvertOneMegabyte(benchmark::State& state) {
    OpenccCharacterVariants table;
    if (!table.available()) return state.SkipWithError("no OpenCC tables");
    const ScriptForm to = state.range(0) ? ScriptForm::Traditional : ScriptForm::Simplified;
    std::string text = RepeatTo(kParagraph, kOneMegabyte);
    if (to == ScriptForm::Simplified)
        text = ConvertCharacters(text, ScriptForm::Traditional, table);
    for (auto _ : state) benchmark::DoNotOptimize(ConvertCharacters(text, to, table));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ConvertOneMegabyte)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The tables load at the first conversion of a run.
void BM_ConvertFirstUse(benchmark::State& state) {
    for (auto _ : state) {
        OpenccCharacterVariants table;
        benchmark::DoNotOptimize(ConvertCharacters("汉字", ScriptForm::Traditional, table));
    }
}
BENCHMARK(BM_ConvertFirstUse)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kalamo::bench
