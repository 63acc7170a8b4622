#include "Run.h"

#include "CliErrors.h"
#include "Conversion.h"
#include "Currencies.h"
#include "DecimalText.h"
#include "NumberSettings.h"
#include "Options.h"
#include "Platform.h"
#include "Progress.h"
#include "Records.h"
#include "Streams.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>
#include <string>

namespace {

constexpr std::string_view kVersion = "monvera 1.0.0.0\n";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Reports bad records as "monvera: FILE:RECORD: [Spalte N: ]message" and counts them.
class TErrorReport {
public:
    TErrorReport(std::FILE* error, std::string source, TProgress* progress)
        : error_(error), source_(std::move(source)), progress_(progress)
    {
    }

    void Report(std::string_view place, std::string_view message)
    {
        if (progress_ != nullptr)
            progress_->EraseLine();
        std::fprintf(error_, "monvera: %s%.*s: %.*s\n", source_.c_str(), static_cast<int>(place.size()), place.data(),
                     static_cast<int>(message.size()), message.data());
        ++failed_;
    }
    void CountAttempt() noexcept { ++attempted_; }
    std::uint64_t Failed() const noexcept { return failed_; }
    std::uint64_t Attempted() const noexcept { return attempted_; }

private:
    std::FILE* error_;
    std::string source_;
    TProgress* progress_;
    std::uint64_t failed_ = 0;
    std::uint64_t attempted_ = 0;
};

// Where the converted field is: a 1-based number, or a header name found in the first record.
struct TColumnChoice {
    std::optional<std::size_t> Index; // 0-based, once known
    std::string Name;
};

TColumnChoice ColumnChoice(const TOptions& options)
{
    const std::string& text = *options.Column;
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc() && end == text.data() + text.size()) {
        if (number == 0)
            throw EUsageError("--column: Spalten werden ab 1 gezählt");
        return {number - 1, ""};
    }
    if (!options.Header)
        throw EUsageError("--column " + text + ": eine Spalte mit Namen gibt es nur mit --header");
    return {std::nullopt, text};
}

// Converts the records of one input, writing each to the output as it goes.
class TRecordConverter {
public:
    TRecordConverter(const TOptions& options, TAmountConverter& converter, TInputBuffer& input, TOutputSink& output,
                     TErrorReport& errors, TProgress& progress)
        : options_(options), converter_(converter), input_(input), output_(output), errors_(errors), progress_(progress)
    {
    }

    /// False when a bad record stopped the run (without --keep-going).
    bool ConvertLines();
    bool ConvertCsv();

private:
    /// Converts the column's field of one record; false when that stops the run.
    bool ConvertCsvRecord(std::string_view bytes, const TCsvRecord& record, std::size_t column);
    template <typename TScan> bool NextRecord(TScan scan);
    void PassByteOrderMark();
    /// Appends the converted text, or reports the error and appends nothing.
    bool ConvertField(std::string_view text, std::optional<std::size_t> column, std::string& converted);
    /// ":RECORD" or ":RECORD: Spalte N", for messages.
    std::string Place(std::optional<std::size_t> column) const;
    void Finish(std::size_t recordSize);
    void FindNamedColumn(const TCsvRecord& header, std::string_view data, TColumnChoice& column) const;
    /// Appends the record with one field replaced by `text`.
    void WriteReplacing(std::string_view record, const TCsvField& field, std::string_view text);

    const TOptions& options_;
    TAmountConverter& converter_;
    TInputBuffer& input_;
    TOutputSink& output_;
    TErrorReport& errors_;
    TProgress& progress_;
    std::uint64_t record_ = 0;
    std::string converted_;
};

template <typename TScan> bool TRecordConverter::NextRecord(TScan scan)
{
    while (true) {
        const std::string_view data = input_.Available();
        if (data.empty() && input_.AtEnd())
            return false;
        if (!data.empty() && scan(data, input_.AtEnd())) {
            ++record_;
            return true;
        }
        input_.ReadMore();
    }
}

void TRecordConverter::PassByteOrderMark()
{
    while (input_.Available().size() < kByteOrderMark.size() && input_.ReadMore()) {}
    if (input_.Available().starts_with(kByteOrderMark)) {
        output_.Buffer() += kByteOrderMark;
        input_.Consume(kByteOrderMark.size());
    }
}

std::string TRecordConverter::Place(std::optional<std::size_t> column) const
{
    std::string place = ":" + std::to_string(record_);
    if (column)
        place += ": Spalte " + std::to_string(*column + 1);
    return place;
}

bool TRecordConverter::ConvertField(std::string_view text, std::optional<std::size_t> column, std::string& converted)
{
    errors_.CountAttempt();
    try {
        converter_.Convert(text, converted);
        return true;
    } catch (const EMonveraError& error) {
        errors_.Report(Place(column), error.Message());
        return false;
    }
}

void TRecordConverter::Finish(std::size_t recordSize)
{
    input_.Consume(recordSize);
    output_.FlushIfFull();
    progress_.Update(input_.ConsumedBytes(), errors_.Attempted());
}

bool TRecordConverter::ConvertLines()
{
    PassByteOrderMark();
    TRecordSpan line;
    while (NextRecord([&](std::string_view data, bool atEnd) { return ScanLine(data, atEnd, line); })) {
        const std::string_view data = input_.Available();
        const std::string_view content = data.substr(0, line.ContentEnd);
        std::string& out = output_.Buffer();
        if (IsBlankText(content))
            out += content;
        else if (!ConvertField(content, std::nullopt, out) && !options_.KeepGoing)
            return false; // a bad amount leaves an empty line with --keep-going
        out += data.substr(line.ContentEnd, line.Size - line.ContentEnd);
        Finish(line.Size);
    }
    return true;
}

void TRecordConverter::FindNamedColumn(const TCsvRecord& header, std::string_view data, TColumnChoice& column) const
{
    for (std::size_t i = 0; i < header.Fields.size(); ++i) {
        const TCsvField& field = header.Fields[i];
        if (CsvFieldText(data.substr(field.Begin, field.End - field.Begin)) == column.Name) {
            column.Index = i;
            return;
        }
    }
    throw EUsageError("--column: die Kopfzeile hat keine Spalte '" + column.Name + "'");
}

void TRecordConverter::WriteReplacing(std::string_view record, const TCsvField& field, std::string_view text)
{
    std::string& out = output_.Buffer();
    out += record.substr(0, field.Begin);
    AppendCsvField(out, text, options_.Delimiter, field.Quoted);
    out += record.substr(field.End);
}

bool TRecordConverter::ConvertCsv()
{
    TColumnChoice column = ColumnChoice(options_);
    PassByteOrderMark();
    TCsvRecord record;
    while (NextRecord(
        [&](std::string_view data, bool atEnd) { return ScanCsvRecord(data, options_.Delimiter, atEnd, record); })) {
        const std::string_view bytes = input_.Available().substr(0, record.Span.Size);
        if (options_.Header && record_ == 1) {
            if (!column.Index)
                FindNamedColumn(record, bytes, column);
            output_.Buffer() += bytes;
        } else if (!ConvertCsvRecord(bytes, record, *column.Index)) {
            return false;
        }
        Finish(record.Span.Size);
    }
    return true;
}

bool TRecordConverter::ConvertCsvRecord(std::string_view bytes, const TCsvRecord& record, std::size_t column)
{
    const auto reportProblem = [&](std::string_view message) {
        errors_.CountAttempt();
        errors_.Report(Place(column), message);
        return options_.KeepGoing;
    };
    if (record.Span.ContentEnd != 0 && column >= record.Fields.size() &&
        !reportProblem("der Datensatz hat keine solche Spalte"))
        return false;
    if (record.Span.ContentEnd == 0 || column >= record.Fields.size()) {
        output_.Buffer() += bytes; // an empty line, or (going on) a record without the column
        return true;
    }
    const TCsvField& field = record.Fields[column];
    if (field.Unclosed) {
        if (!reportProblem("das Anführungszeichen des Feldes wird nicht geschlossen"))
            return false;
        WriteReplacing(bytes, field, "");
        return true;
    }
    const std::string text = CsvFieldText(bytes.substr(field.Begin, field.End - field.Begin));
    if (IsBlankText(text)) {
        output_.Buffer() += bytes;
        return true;
    }
    converted_.clear();
    if (!ConvertField(text, column, converted_) && !options_.KeepGoing)
        return false;
    WriteReplacing(bytes, field, converted_); // the result, or nothing for a bad amount
    return true;
}

std::size_t Utf8Length(std::string_view text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string Padded(std::string_view text, std::size_t width)
{
    return std::string(text) + std::string(width > Utf8Length(text) ? width - Utf8Length(text) : 0, ' ');
}

void PrintList(const TCurrencyTable& table, std::FILE* out)
{
    for (const TCurrency& currency : table.All()) {
        const std::string line = Padded(currency.Code, 5) + Padded(currency.Name, 34) + Padded(currency.RateText, 12) +
                                 std::to_string(currency.Year) + "\n";
        std::fputs(line.c_str(), out);
    }
}

const TCurrency& CurrencyOf(const TCurrencyTable& table, const std::string& code)
{
    const TCurrency* currency = table.Find(code);
    if (currency == nullptr)
        throw EUsageError("unbekannte Währung '" + code + "' (--list zeigt alle)");
    return *currency;
}

TConversionRules RulesFor(const TOptions& options, const TCurrencyTable& table)
{
    TConversionRules rules;
    rules.From = &CurrencyOf(table, options.From);
    rules.To = &CurrencyOf(table, options.To);
    rules.Arithmetic = options.Arithmetic;
    rules.EuroDecimals = options.EuroDecimals;
    rules.DecimalSeparator = options.DecimalSeparator;
    rules.ReadThousandSeparator = options.ThousandSeparator;
    rules.WriteThousandSeparator =
        options.ThousandSeparator.value_or(FallbackThousandSeparator(options.DecimalSeparator));
    rules.Format = options.Format;
    rules.Decimals = options.Decimals;
    return rules;
}

int ConvertArguments(const TOptions& options, TAmountConverter& converter, const TStandardStreams& streams)
{
    TOutputSink output = TOutputSink::ToStandardOutput(streams.Output);
    TErrorReport errors(streams.Error, "Argument ", nullptr);
    for (std::size_t i = 0; i < options.Amounts.size(); ++i) {
        const std::string& amount = options.Amounts[i];
        std::string& out = output.Buffer();
        if (IsBlankText(amount)) {
            out += amount;
        } else {
            errors.CountAttempt();
            try {
                converter.Convert(amount, out);
            } catch (const EMonveraError& error) {
                errors.Report(std::to_string(i + 1), error.Message());
                if (!options.KeepGoing) {
                    output.Flush();
                    return kExitAmountFailed;
                }
            }
        }
        out += '\n';
    }
    output.Commit();
    return errors.Failed() == 0 ? kExitConverted : kExitAmountFailed;
}

bool IsStandard(const std::optional<std::string>& path) { return !path || *path == "-"; }

struct TFileCloser {
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};
using TOwnedFile = std::unique_ptr<std::FILE, TFileCloser>;

TOwnedFile OpenInput(const std::string& path)
{
    TOwnedFile file(OpenForReading(path));
    if (!file)
        throw EInputOutputError(path + ": Eingabe kann nicht geöffnet werden: " + SystemReason());
    return file;
}

int ConvertRecords(const TOptions& options, TAmountConverter& converter, const TStandardStreams& streams)
{
    const TOwnedFile inputFile = IsStandard(options.Input) ? nullptr : OpenInput(*options.Input);
    std::FILE* input = inputFile ? inputFile.get() : streams.Input;
    const std::string inputName = inputFile ? *options.Input : "-";
    if (!IsStandard(options.Output) && !IsStandard(options.Input) &&
        (*options.Output == *options.Input || SameFile(*options.Output, *options.Input)))
        throw EUsageError("--output nennt die Eingabedatei; die Ergebnisse brauchen eine eigene Datei");
    TOutputSink output = IsStandard(options.Output) ? TOutputSink::ToStandardOutput(streams.Output)
                                                    : TOutputSink::ToFile(*options.Output);
    const auto size = RegularFileSize(input);
    const bool showProgress = size && !options.Quiet && IsTerminal(streams.Error);
    TProgress progress(showProgress ? streams.Error : nullptr, size.value_or(0));
    TErrorReport errors(streams.Error, inputName, &progress);
    TInputBuffer buffer(input, inputName);
    TRecordConverter records(options, converter, buffer, output, errors, progress);
    const bool finished = options.Column ? records.ConvertCsv() : records.ConvertLines();
    progress.Finish();
    if (!finished) {
        if (IsStandard(options.Output))
            output.Flush();
        return kExitAmountFailed;
    }
    output.Commit();
    if (errors.Failed() > 0) {
        std::fprintf(streams.Error, "monvera: %llu von %llu Beträgen nicht umgerechnet\n",
                     static_cast<unsigned long long>(errors.Failed()),
                     static_cast<unsigned long long>(errors.Attempted()));
        return kExitAmountFailed;
    }
    return kExitConverted;
}

int Run(std::span<const std::string_view> arguments, const TStandardStreams& streams)
{
    const TOptions options = ParseOptions(arguments);
    if (options.Help) {
        std::fwrite(HelpText().data(), 1, HelpText().size(), streams.Output);
        return kExitConverted;
    }
    if (options.Version) {
        std::fwrite(kVersion.data(), 1, kVersion.size(), streams.Output);
        return kExitConverted;
    }
    // The component reads its rate texts under the process-wide settings: they are written
    // with a decimal comma, whatever the user's locale says.
    NumberSettings() = BuiltForNumberSettings();
    TCurrencyTable table;
    for (const auto& [code, rateText] : options.Rates)
        table.ReplaceRate(code, rateText);
    if (options.List) {
        PrintList(table, streams.Output);
        return kExitConverted;
    }
    const std::unique_ptr<TAmountConverter> converter = MakeConverter(RulesFor(options, table));
    if (!options.Amounts.empty())
        return ConvertArguments(options, *converter, streams);
    return ConvertRecords(options, *converter, streams);
}

} // namespace

int RunMonvera(std::span<const std::string_view> arguments, const TStandardStreams& streams)
{
    try {
        return Run(arguments, streams);
    } catch (const EUsageError& error) {
        std::fprintf(streams.Error, "monvera: %s\nMehr mit „monvera --help“.\n", error.what());
        return kExitUsage;
    } catch (const EInputOutputError& error) {
        std::fprintf(streams.Error, "monvera: %s\n", error.what());
        return kExitInputOutput;
    }
}
