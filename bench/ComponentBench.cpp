// Each measurement stands beside a baseline from the standard library, measured in the same
// run; report_ratios.py prints the ratios.

#include "AmountText.h"
#include "DecimalText.h"
#include "Monvera.h"
#include "NumberFormat.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <string>

namespace {

// The same digits twice: with a decimal comma for the component's reader, and with a point for
// std::from_chars, which reads only a point.
const std::string kAmountText = "51,12918811962185";
const std::string kAmountTextWithPoint = "51.12918811962185";
constexpr double kValue = 51.12918811962185;
// The same settings are passed to FormatAmount and assigned to the process-wide NumberSettings()
// before each component is built.
constexpr TNumberSettings kSettings{',', '.'};

void ReadAmount(benchmark::State& state)
{
    // DoNotOptimize keeps the result alive, so the compiler cannot drop the call as unused.
    for (auto _ : state)
        benchmark::DoNotOptimize(DecimalTextToDouble(kAmountText, ','));
}
BENCHMARK(ReadAmount);

void ReadAmountBaseline(benchmark::State& state)
{
    for (auto _ : state) {
        double value = 0;
        std::from_chars(kAmountTextWithPoint.data(), kAmountTextWithPoint.data() + kAmountTextWithPoint.size(), value);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(ReadAmountBaseline);

// Paste-sized amounts: equal bytes per second at both lengths show that reading is linear.
void ReadLongAmount(benchmark::State& state)
{
    // The text is exactly range(0) bytes long: "12," plus range(0) - 3 fives, for example 3273
    // fives for 3276. That is why SetBytesProcessed can count range(0) per iteration.
    const std::string text = "12," + std::string(static_cast<std::size_t>(state.range(0)) - 3, '5');
    for (auto _ : state)
        benchmark::DoNotOptimize(DecimalTextToDouble(text, ','));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(ReadLongAmount)->Arg(3276)->Arg(32767);

void AmountFormat(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(FormatAmount(kValue, kSettings));
}
BENCHMARK(AmountFormat);

// The result is copied into a std::string, so the baselines also pay for producing a string.
std::string ToChars(double value, std::chars_format format, int precision)
{
    std::array<char, 64> buffer;
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision).ptr;
    return std::string(buffer.data(), end);
}

void AmountFormatBaseline(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ToChars(kValue, std::chars_format::fixed, 2));
}
BENCHMARK(AmountFormatBaseline);

void FullFormat(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(FormatFull(kValue, ','));
}
BENCHMARK(FullFormat);

void FullFormatBaseline(benchmark::State& state)
{
    // General notation with 15 digits matches the Full format, which shows 15 significant digits.
    for (auto _ : state)
        benchmark::DoNotOptimize(ToChars(kValue, std::chars_format::general, 15));
}
BENCHMARK(FullFormatBaseline);

void SetInputValueNational(benchmark::State& state)
{
    // NumberSettings() gives a writable process-wide object; it is set before the component is
    // built so that the component works under kSettings.
    NumberSettings() = kSettings;
    TMonvera monvera(nullptr);
    monvera.SetOutputCurrency(ocFRF);
    double amount = 100;
    for (auto _ : state) {
        monvera.SetInputValue(amount);
        benchmark::DoNotOptimize(monvera.OutputValue());
        // The amount changes on every pass, so each SetInputValue gets a new value.
        amount += 1;
    }
}
BENCHMARK(SetInputValueNational);

void SetInputValueNationalBaseline(benchmark::State& state)
{
    const std::string inputRate = "1.95583";
    const std::string outputRate = "6.55957";
    double amount = 100;
    for (auto _ : state) {
        double in = 0, out = 0;
        // Both rate texts are parsed again on every pass, followed by amount / rate × rate, the
        // shape of the component's computation.
        std::from_chars(inputRate.data(), inputRate.data() + inputRate.size(), in);
        std::from_chars(outputRate.data(), outputRate.data() + outputRate.size(), out);
        benchmark::DoNotOptimize(amount / in * out);
        amount += 1;
    }
}
BENCHMARK(SetInputValueNationalBaseline);

void KeystrokePath(benchmark::State& state)
{
    NumberSettings() = kSettings;
    TMonvera monvera(nullptr);
    for (auto _ : state) {
        // TypedAmount's result is dereferenced directly, since kAmountText is a fixed amount in
        // the comma form.
        monvera.SetInputValue(*TypedAmount(kAmountText));
        benchmark::DoNotOptimize(FormatAmount(monvera.OutputValue()));
        benchmark::DoNotOptimize(FormatFull(monvera.OutputValue()));
    }
}
BENCHMARK(KeystrokePath);

void KeystrokePathBaseline(benchmark::State& state)
{
    for (auto _ : state) {
        double amount = 0;
        std::from_chars(kAmountTextWithPoint.data(), kAmountTextWithPoint.data() + kAmountTextWithPoint.size(), amount);
        benchmark::DoNotOptimize(amount);
        // Divides by one rate and multiplies by 1, then writes both formats, matching the
        // component path above step for step.
        const double result = amount / 1.95583 * 1.0;
        benchmark::DoNotOptimize(ToChars(result, std::chars_format::fixed, 2));
        benchmark::DoNotOptimize(ToChars(result, std::chars_format::general, 15));
    }
}
BENCHMARK(KeystrokePathBaseline);

} // namespace

// Supplies main, which runs every benchmark registered above.
BENCHMARK_MAIN();
