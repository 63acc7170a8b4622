/*
 * Builds the command line's amount converters and the messages for amounts they refuse.
 * MakeConverter picks a converter by the rules' arithmetic; both converters share one front end,
 * where UngroupedText takes out thousands separators into the converter's own scratch buffer and
 * HasMantissaDigit refuses texts with no digit before an exponent. The exact converter parses its
 * rates once when built and passes each amount through ConvertExactly and an exact formatter. The
 * double converter sets up one or two TMonvera stages when built and passes the double through
 * them in order. Refusals come back as TAmountProblem values, and AmountProblemMessage turns them
 * into translated text.
 */
#include "Conversion.h"

#include "DecimalText.h"
#include "Errors.h"
#include "GroupedAmount.h"
#include "Monvera.h"
#include "NumberFormat.h"
#include "NumberLayout.h"
#include "Translation.h"

namespace {

// The text the reader sees: the amount with its thousands separators taken out. Nothing when
// grouping is out of place, which makes the text no decimal text.
std::optional<std::string_view> UngroupedText(std::string_view text, const TConversionRules& rules,
                                              std::string& scratch)
{
    // With no read separator configured, grouping is never looked for and the text goes on
    // unchanged.
    if (!rules.ReadThousandSeparator)
        return text;
    switch (RemoveThousandSeparators(text, *rules.ReadThousandSeparator, scratch)) {
    case TGrouping::None:
        return text;
    case TGrouping::Removed:
        // The view points into the caller's scratch string, so it stays valid only until the next
        // call writes to that buffer.
        return std::string_view(scratch);
    case TGrouping::Invalid:
        break;
    }
    // TGrouping::Invalid falls through to here; misplaced separators make the whole text
    // unreadable, not merely ungrouped.
    return std::nullopt;
}

// A data tool does not guess: a lone separator or sign is no amount, though the component
// reads the separator alone as 0.
bool HasMantissaDigit(std::string_view text) noexcept
{
    // Scans only up to the first exponent letter: "," and "-" give false, "E5" gives false because
    // the E comes first, and "1E5" gives true.
    for (char c : text) {
        if (c >= '0' && c <= '9')
            return true;
        if (c == 'e' || c == 'E')
            return false;
    }
    return false;
}

std::optional<char> GroupingOf(const TConversionRules& rules)
{
    // Only the Amount format groups its result; Plain and Full get no separator.
    return rules.Format == TResultFormat::Amount ? std::optional<char>(rules.WriteThousandSeparator) : std::nullopt;
}

class TExactConverter : public TAmountConverter {
public:
    explicit TExactConverter(const TConversionRules& rules) : rules_(rules)
    {
        // Rates are parsed once here, not per amount; the euro keeps an empty optional, which
        // Convert passes as a null rate meaning 1. ExactRate throws EUsageError on a bad rate
        // text, so construction fails instead.
        if (!rules.From->IsEuro())
            inputRate_ = ExactRate(rules.From->Code, rules.From->RateText);
        if (!rules.To->IsEuro())
            outputRate_ = ExactRate(rules.To->Code, rules.To->RateText);
    }

    TAmountProblem Convert(std::string_view amountText, std::string& result) override
    {
        const auto text = UngroupedText(amountText, rules_, scratch_);
        // The same front end as the double converter, so both arithmetics refuse the same texts
        // before parsing.
        if (!text || !HasMantissaDigit(*text))
            return TAmountProblem::NotDecimalText;
        const TDecimalTextParts parts = SplitDecimalText(*text, rules_.DecimalSeparator);
        if (!parts.Valid)
            return TAmountProblem::NotDecimalText;
        // An empty result means the amount exceeds what TExactDecimal holds, which is the range
        // that AmountProblemMessage spells out for BeyondExactRange.
        const auto amount = ExactDecimalFromParts(parts);
        if (!amount)
            return TAmountProblem::BeyondExactRange;
        // A null pointer stands for the euro side.
        const auto quotient = ConvertExactly(*amount, inputRate_ ? &*inputRate_ : nullptr,
                                             outputRate_ ? &*outputRate_ : nullptr, rules_.EuroDecimals);
        // Failing to round the euro amount in between and failing to write the result both report
        // ResultBeyondExactRange.
        if (!quotient || !AppendFormatted(*quotient, result))
            return TAmountProblem::ResultBeyondExactRange;
        return TAmountProblem::None;
    }

private:
    bool AppendFormatted(const TExactQuotient& quotient, std::string& result) const
    {
        if (rules_.Format != TResultFormat::Full)
            return AppendExactFixed(result, quotient, rules_.Decimals, rules_.DecimalSeparator, GroupingOf(rules_),
                                    rules_.Rounding);
        // Full writes general notation with kFullSignificantDigits; Amount and Plain both go
        // through AppendExactFixed above.
        const auto text =
            FormatExactGeneral(quotient, kFullSignificantDigits, rules_.DecimalSeparator, rules_.Rounding);
        if (text)
            result += *text;
        return text.has_value();
    }

    TConversionRules rules_;
    std::optional<TExactDecimal> inputRate_;
    std::optional<TExactDecimal> outputRate_;
    std::string scratch_;
};

// The component knows the euro and eleven currencies; a later member is its free currency.
// When both sides are later members, one component converts into euros and a second one out
// of them: (amount / rate) × 1 and then (euros / 1) × rate are exactly the single conversion.
class TDoubleConverter : public TAmountConverter {
public:
    explicit TDoubleConverter(const TConversionRules& rules) : rules_(rules)
    {
        // Two stages are needed only when neither side has a component enumerator. GRD to DEM uses
        // one stage with the free input currency; GRD to SIT would need the free currency on both
        // sides of one component, so the euro sits between two stages.
        const bool throughTwo = !rules.From->Input && !rules.To->Output;
        TMonvera& first = AddStage();
        SetInput(first, *rules.From);
        if (throughTwo) {
            TMonvera& second = AddStage();
            second.SetInputCurrency(icEUR);
            SetOutput(second, *rules.To);
        } else
            SetOutput(first, *rules.To);
    }

    TAmountProblem Convert(std::string_view amountText, std::string& result) override
    {
        const auto text = UngroupedText(amountText, rules_, scratch_);
        if (!text || !HasMantissaDigit(*text))
            return TAmountProblem::NotDecimalText;
        // Only after the shared checks is the text read into a double; too large a value becomes
        // Overflow, not a text error.
        const TDecimalTextReading reading = ReadDecimalText(*text, rules_.DecimalSeparator);
        if (reading.Status == TDecimalTextStatus::NotDecimalText)
            return TAmountProblem::NotDecimalText;
        if (reading.Status == TDecimalTextStatus::TooLargeForDouble)
            return TAmountProblem::Overflow;
        // Each stage's output becomes the next stage's input, so two stages compute (amount /
        // rate) × 1 and then euros × rate.
        double value = reading.Value;
        // The component reports its arithmetic failures by throwing; these three are mapped to
        // problems, and any other exception leaves Convert.
        try {
            for (const auto& stage : stages_) {
                stage->SetInputValue(value);
                value = stage->OutputValue();
            }
        } catch (const EOverflow&) {
            return TAmountProblem::Overflow;
        } catch (const EZeroDivide&) {
            return TAmountProblem::ZeroDivide;
        } catch (const EInvalidOp&) {
            return TAmountProblem::InvalidOperation;
        }
        // The result is appended only after every stage has succeeded, which keeps result
        // untouched on any problem.
        result += Format(value);
        return TAmountProblem::None;
    }

private:
    TMonvera& AddStage()
    {
        // Each TMonvera sits behind a unique_ptr, so the returned reference stays valid when the
        // vector later grows for the second stage.
        TMonvera& stage = *stages_.emplace_back(std::make_unique<TMonvera>(nullptr));
        stage.SetNumberSettings(BuiltForNumberSettings()); // the rate texts' decimal comma
        return stage;
    }

    // One of the component's own currencies has a rate property, Rate_ and its code; the euro
    // has none.
    static void SetOwnRate(TMonvera& stage, const TCurrency& currency)
    {
        // The property name is built from the code, for example "Rate_" + "FRF" gives "Rate_FRF";
        // the rate text is written as stored in the table, possibly replaced by ReplaceRate.
        if (!currency.IsEuro())
            stage.WriteStoredProperty("Rate_" + currency.Code, currency.RateText);
    }

    // The rate is written before the currency, so that no recalculation divides by the free
    // currency's built-in rate of 0.
    static void SetInput(TMonvera& stage, const TCurrency& currency)
    {
        if (currency.Input) {
            SetOwnRate(stage, currency);
            stage.SetInputCurrency(*currency.Input);
        } else {
            // The same rule holds for the free currency: its rate goes in before icOther is
            // chosen.
            stage.SetRate_Other(currency.RateText);
            stage.SetInputCurrency(icOther);
        }
    }

    static void SetOutput(TMonvera& stage, const TCurrency& currency)
    {
        if (currency.Output) {
            SetOwnRate(stage, currency);
            stage.SetOutputCurrency(*currency.Output);
        } else {
            stage.SetRate_Other(currency.RateText);
            stage.SetOutputCurrency(ocOther);
        }
    }

    std::string Format(double value) const
    {
        if (rules_.Format == TResultFormat::Full)
            return FormatFull(value, rules_.DecimalSeparator);
        return FormatFixed(value, rules_.Decimals, rules_.DecimalSeparator, GroupingOf(rules_));
    }

    TConversionRules rules_;
    std::vector<std::unique_ptr<TMonvera>> stages_;
    std::string scratch_;
};

} // namespace

std::unique_ptr<TAmountConverter> MakeConverter(const TConversionRules& rules)
{
    // Every other arithmetic value, which is Exact, gets the exact converter.
    if (rules.Arithmetic == TArithmetic::Double)
        return std::make_unique<TDoubleConverter>(rules);
    return MakeExactConverter(rules);
}

std::unique_ptr<TAmountConverter> MakeExactConverter(const TConversionRules& rules)
{
    return std::make_unique<TExactConverter>(rules);
}

std::optional<TExactQuotient> ConvertExactly(const TExactDecimal& amount, const TExactDecimal* inputRate,
                                             const TExactDecimal* outputRate, std::optional<int> euroDecimals)
{
    // The quotient starts as amount / 1. For 100 with input rate 1,95583 (significand 195583,
    // exponent -5), the exponent becomes 0 - (-5) = 5, giving 100·10^5 / 195583 ≈ 51.129.
    TExactQuotient quotient{amount.Negative, amount.Significand, 1, amount.Exponent};
    if (inputRate != nullptr) {
        quotient.Denominator = inputRate->Significand;
        quotient.Exponent -= inputRate->Exponent;
        // Rounding in between happens only when both sides are national and EuroDecimals was
        // given; a single rate has no euro amount to round.
        if (outputRate != nullptr && euroDecimals) {
            // Article 4: the euro amount may be rounded to no fewer than three decimals.
            const auto euroUnits = RoundedUnits(quotient, -*euroDecimals);
            if (!euroUnits)
                return std::nullopt;
            // The rounded euro units replace the fraction with denominator 1; with 3 decimals the
            // example above becomes 51129 units at exponent -3, that is 51,129.
            quotient = {amount.Negative, *euroUnits, 1, -*euroDecimals};
        }
    }
    if (outputRate != nullptr) {
        // Only the low 128 bits of the numerator are used here; at this point it holds either the
        // amount's significand or the rounded euro units.
        const TUInt128 factor = quotient.Numerator.Low; // an amount's digits or a euro amount's units
        const auto narrow = CheckedProduct(factor, outputRate->Significand);
        // The 128-bit product is tried first, and the 256-bit WideProduct is used only when
        // CheckedProduct reports overflow.
        quotient.Numerator = narrow ? TUInt256(*narrow) : WideProduct(factor, outputRate->Significand);
        quotient.Exponent += outputRate->Exponent;
    }
    return quotient;
}

// The component's messages of its arithmetic, which double mode passes on, for the catalogues.
[[maybe_unused]] constexpr std::string_view kComponentMessages[] = {ToTranslate("Gleitkommaüberlauf"),
                                                                    ToTranslate("Gleitkommadivision durch Null"),
                                                                    ToTranslate("Ungültige Gleitkommaoperation")};

std::string AmountProblemMessage(TAmountProblem problem, std::string_view amountText)
{
    switch (problem) {
    case TAmountProblem::None:
        // None has no message and falls out to the empty string at the end.
        break;
    case TAmountProblem::NotDecimalText:
        return Format(Tr("'%s' ist kein gültiger Gleitkommawert"), {amountText});
    case TAmountProblem::BeyondExactRange:
        return Format(Tr("'%s' liegt außerhalb der exakten Rechnung (höchstens 18 gültige Ziffern, Beträge unter "
                         "1E19, keine Stelle unter 1E-36)"),
                      {amountText});
    case TAmountProblem::ResultBeyondExactRange:
        return Format(Tr("'%s' ergibt mehr, als die exakte Rechnung schreibt (höchstens %s Stellen vor dem Komma)"),
                      {amountText, std::to_string(kExactMaxResultIntegerDigits)});
    case TAmountProblem::Overflow:
        // Double mode reuses the component's own exception messages, so the command line says what
        // the component says.
        return std::string(Tr(EOverflow().Message()));
    case TAmountProblem::ZeroDivide:
        return std::string(Tr(EZeroDivide().Message()));
    case TAmountProblem::InvalidOperation:
        return std::string(Tr(EInvalidOp().Message()));
    }
    return {};
}
