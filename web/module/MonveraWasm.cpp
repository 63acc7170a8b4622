// The WebAssembly core behind the npm package and the page: the command line's options, plan,
// converters and record loop behind a plain C interface (WebCore.h). Every C++ exception is
// caught here and handed to JavaScript as a code and the program's message.

#include "WebCore.h"

#include "CliErrors.h"
#include "Currencies.h"
#include "EmbeddedCatalogues.h"
#include "KeptConversions.h"
#include "Options.h"
#include "RecordLoop.h"
#include "RecordSources.h"
#include "RunPlan.h"
#include "Streams.h"
#include "TerminalText.h"
#include "Translation.h"
#include "Version.h"

#include "DecimalText.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

// What the last call left for JavaScript to read; it stays until the next call.
struct TLastCall {
    TWebOutcome Outcome{};
    std::string Message;
    std::string Text;
    std::vector<std::string> ErrorMessages;
    std::vector<TWebRecordError> Errors;
} last;

// The arguments as the host packed them: each a 32-bit length (little-endian, as WebAssembly's
// memory is) and its bytes, so that any byte, a NUL included, belongs to its own argument.
std::vector<std::string> UnpackedArguments(std::string_view packed)
{
    std::vector<std::string> arguments;
    while (packed.size() >= 4) {
        std::uint32_t length = 0;
        std::memcpy(&length, packed.data(), 4);
        packed.remove_prefix(4);
        if (length > packed.size())
            break;
        arguments.emplace_back(packed.substr(0, length));
        packed.remove_prefix(length);
    }
    return arguments;
}

TRunPlan PlanOf(const std::vector<std::string>& arguments)
{
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    return PlanHostedRun(ParseOptions(views));
}

#ifdef MONVERA_WEB_EXACT_ONLY
// The page converts exactly and nothing else: without the component and binary floating point
// its core is a sixth smaller.
std::unique_ptr<TAmountConverter> ConverterOf(const TConversionRules& rules)
{
    if (rules.Arithmetic != TArithmetic::Exact)
        throw std::logic_error("this core converts exactly only");
    return MakeExactConverter(rules);
}
#else
std::unique_ptr<TAmountConverter> ConverterOf(const TConversionRules& rules) { return MakeConverter(rules); }
#endif

// Typing converts amount after amount with the same few sets of options (the page asks for the
// result, its full value and the amount itself at each keystroke): they are kept, found again
// by their packed bytes.
TAmountConverter& ConverterFor(std::string_view packedArguments)
{
    static TKeptConversions<4> kept;
    if (TAmountConverter* converter = kept.Find(packedArguments))
        return *converter;
    auto plan = std::make_unique<TRunPlan>(PlanOf(UnpackedArguments(packedArguments)));
    auto converter = ConverterOf(plan->Rules);
    return kept.Keep(packedArguments, std::move(plan), std::move(converter));
}

TWebCode CodeOf(TAmountProblem problem) noexcept
{
    switch (problem) {
    case TAmountProblem::None:
        return webConverted;
    case TAmountProblem::BeyondExactRange:
    case TAmountProblem::ResultBeyondExactRange:
    case TAmountProblem::Overflow:
        return webOutOfRange;
    default:
        return webInvalidAmount;
    }
}

const TWebOutcome* Finished(TWebCode code, std::string message = {})
{
    last.Message = std::move(message);
    last.Outcome = {code,
                    last.Message.data(),
                    static_cast<std::uint32_t>(last.Message.size()),
                    last.Text.data(),
                    static_cast<std::uint32_t>(last.Text.size()),
                    last.Errors.data(),
                    static_cast<std::uint32_t>(last.Errors.size())};
    return &last.Outcome;
}

// The one place where exceptions stop, for every call (a template of its own for each would
// repeat the handlers in the module).
const TWebOutcome* GuardedCall(const TWebOutcome* (*work)(void*), void* context) noexcept
{
    try {
        last.Text.clear();
        last.Errors.clear();
        last.ErrorMessages.clear();
        return work(context);
    } catch (const EUnknownCurrency& error) {
        return Finished(webUnknownCurrency, error.Message());
    } catch (const EUsageError& error) {
        return Finished(webInvalidOption, error.Message());
    } catch (const std::bad_alloc&) {
        last = {};
        return Finished(webOutOfMemory, "out of memory");
    } catch (const EMonveraError& error) {
        return Finished(webInternalError, error.Message());
    } catch (const std::exception& error) {
        return Finished(webInternalError, error.what());
    }
}

template <typename Work> const TWebOutcome* Guarded(Work work) noexcept
{
    return GuardedCall([](void* context) { return (*static_cast<Work*>(context))(); }, &work);
}

// The problems of a run, kept for JavaScript.
class TCollectedProblems : public TProblemReport {
public:
    TCollectedProblems() : TProblemReport(nullptr, nullptr) {}

    void Report(std::string_view place, std::string_view message) override
    {
        // "-:5: Spalte 2" or "-:5": the line after the input's name.
        std::uint32_t line = 0;
        for (std::size_t i = place.find(':') + 1; i < place.size() && place[i] >= '0' && place[i] <= '9'; ++i)
            line = line * 10 + static_cast<std::uint32_t>(place[i] - '0');
        last.ErrorMessages.emplace_back(message);
        last.Errors.push_back({line, nullptr, 0});
    }

    // The messages' addresses, once no more are added.
    static void Settle() noexcept
    {
        for (std::size_t i = 0; i < last.Errors.size(); ++i) {
            last.Errors[i].Message = last.ErrorMessages[i].data();
            last.Errors[i].MessageLength = static_cast<std::uint32_t>(last.ErrorMessages[i].size());
        }
    }
};

// The host's bytes as a stream: the record loop reads and writes through the C library's
// buffered streams, these two call the host for the bytes.
ssize_t ReadFromHost(void*, char* buffer, std::size_t size)
{
    return static_cast<ssize_t>(monvera_host_read(buffer, size));
}

ssize_t WriteToHost(void*, const char* bytes, std::size_t size)
{
    monvera_host_write(bytes, size);
    return static_cast<ssize_t>(size);
}

struct TFileCloser {
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};

const TWebOutcome* ConvertRecordsFromHost(const std::vector<std::string>& arguments)
{
    std::vector<std::string> withKeepGoing = arguments;
    withKeepGoing.emplace_back("--keep-going");
    const TRunPlan plan = PlanOf(withKeepGoing);
    std::unique_ptr<std::FILE, TFileCloser> input(fopencookie(nullptr, "r", {ReadFromHost, nullptr, nullptr, nullptr}));
    std::unique_ptr<std::FILE, TFileCloser> output(fopencookie(nullptr, "w", {nullptr, WriteToHost, nullptr, nullptr}));
    if (!input || !output)
        throw std::bad_alloc();
    const auto converter = ConverterOf(plan.Rules);
    TInputBuffer buffer(input.get(), "-");
    const auto source = MakeRecordSource(plan, &buffer, "-");
    TOutputSink sink = TOutputSink::ToStandardOutput(output.get());
    TCollectedProblems problems;
    ConvertRecords(*source, *converter, sink, problems, nullptr, true);
    sink.Commit();
    TCollectedProblems::Settle();
    return Finished(webConverted);
}

// "hr-HR", "hr_HR.UTF-8", "en": the catalogue of the language, or none: German, the source.
void UseLanguage(std::string_view tag)
{
    std::string language(tag.substr(0, tag.find_first_of("-_.@")));
    for (char& c : language)
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    const TEmbeddedCatalogue embedded = EmbeddedCatalogue(language);
    UseCatalog(TCatalog::FromLists(embedded.Originals, embedded.Translations));
}

} // namespace

void* monvera_allocate(std::size_t size) { return std::malloc(size); }

void monvera_release(void* block) { std::free(block); }

const TWebOutcome* monvera_use_language(const char* tag, std::size_t length)
{
    return Guarded([&] {
        UseLanguage(std::string_view(tag, length));
        return Finished(webConverted);
    });
}

const TWebOutcome* monvera_convert(const char* amount, std::size_t amountLength, const char* arguments,
                                   std::size_t argumentsLength)
{
    return Guarded([&] {
        const std::string_view text(amount, amountLength);
        if (IsBlankText(text))
            return Finished(webConverted); // a blank amount stays blank, as in the program's records
        TAmountConverter& converter = ConverterFor(std::string_view(arguments, argumentsLength));
        const TAmountProblem problem = converter.Convert(text, last.Text);
        if (problem != TAmountProblem::None)
            return Finished(CodeOf(problem), AmountProblemMessage(problem, EscapedText(text)));
        return Finished(webConverted);
    });
}

const TWebOutcome* monvera_convert_records(const char* arguments, std::size_t argumentsLength)
{
    return Guarded(
        [&] { return ConvertRecordsFromHost(UnpackedArguments(std::string_view(arguments, argumentsLength))); });
}

const TWebOutcome* monvera_currencies()
{
    return Guarded([] {
        const TCurrencyTable table;
        for (const TCurrency& currency : table.All()) {
            last.Text.append(currency.Code).append("\t").append(Tr(currency.Name)).append("\t");
            last.Text.append(currency.RateText).append("\t").append(std::to_string(currency.Year)).append("\n");
        }
        return Finished(webConverted);
    });
}

const TWebOutcome* monvera_translate(const char* text, std::size_t length)
{
    return Guarded([&] {
        last.Text = Tr(std::string_view(text, length));
        return Finished(webConverted);
    });
}

const char* monvera_version() { return kMonveraVersion; }
