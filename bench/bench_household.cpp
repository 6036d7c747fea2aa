// A household file with every box of Steps 1 to 5 filled, the five panels calculated at 32 767
// terms and Step 5 calculated (the schedules are not stored: opening recomputes them):
//   ToJson     the household into its file's bytes;
//   Parse      those bytes back into a household, every check included;
//   WriteFile  the whole save: temporary file, fsync, rename, folder fsync;
//   ReadFile   the whole open: size check, read, parse, checks.
// The counter "bytes" is the file's size.
#include "household/household_file.h"
#include "support/household_sample.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

const household::HouseholdSchema kSchema = testsupport::screensSchema();
const household::Household kHousehold = testsupport::fullHousehold(kSchema, "32767");

void ToJson(benchmark::State& state) {
    qsizetype size = 0;
    for (auto _ : state) {
        const QByteArray bytes = household::householdToJson(kHousehold);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.constData());
    }
    state.counters["bytes"] = double(size);
}
BENCHMARK(ToJson)->Unit(benchmark::kMicrosecond);

void Parse(benchmark::State& state) {
    const QByteArray bytes = household::householdToJson(kHousehold);
    for (auto _ : state) {
        const household::ReadResult read = household::parseHousehold(bytes, kSchema, QStringLiteral("b"));
        if (!read) state.SkipWithError("the household was refused");
        benchmark::DoNotOptimize(read.household->boxes.size());
    }
    state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(Parse)->Unit(benchmark::kMicrosecond);

void WriteFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("llar.quotamira"));
    for (auto _ : state)
        if (!household::writeHouseholdFile(file, kHousehold, kSchema).isEmpty())
            state.SkipWithError("the household was not saved");
}
BENCHMARK(WriteFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void ReadFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("llar.quotamira"));
    if (!household::writeHouseholdFile(file, kHousehold, kSchema).isEmpty())
        state.SkipWithError("the household was not saved");
    for (auto _ : state) {
        const household::ReadResult read = household::readHouseholdFile(file, kSchema);
        if (!read) state.SkipWithError("the household was refused");
        benchmark::DoNotOptimize(read.household->boxes.size());
    }
}
BENCHMARK(ReadFile)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
