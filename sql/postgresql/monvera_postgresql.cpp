// The PostgreSQL functions of the extension: monvera_convert for numeric and for text amounts,
// and monvera_currencies. The server reports errors by longjmp, which skips C++ destructors:
// here no object has one, and the conversion itself (SqlConversion.h) returns before any
// error is reported.

#include "SqlConversion.h"

#include <charconv>
#include <cstring>

extern "C" {
#include "postgres.h"

#include "fmgr.h"
#include "funcapi.h"
#include "utils/builtins.h"
#include "utils/guc.h"
#include "utils/tuplestore.h"

PG_MODULE_MAGIC;

PG_FUNCTION_INFO_V1(monvera_convert_numeric);
PG_FUNCTION_INFO_V1(monvera_convert_text);
PG_FUNCTION_INFO_V1(monvera_currencies);
}

namespace {

// The function's arguments after the amount: from_currency, to_currency, decimals,
// euro_decimals, rounding. An integer argument as text, in a buffer of the caller's.
struct TIntegerText {
    char Digits[16];
};

const char* TextArgument(FunctionCallInfo fcinfo, int index)
{
    return PG_ARGISNULL(index) ? nullptr : text_to_cstring(PG_GETARG_TEXT_PP(index));
}

const char* IntegerArgument(FunctionCallInfo fcinfo, int index, TIntegerText& text)
{
    if (PG_ARGISNULL(index))
        return nullptr;
    const auto end = std::to_chars(text.Digits, text.Digits + sizeof text.Digits - 1, PG_GETARG_INT32(index)).ptr;
    *end = '\0';
    return text.Digits;
}

// An empty lc_messages leaves the language to the server's environment, as PostgreSQL does.
// Asked for only when a message is written; it reports no error itself (missing_ok).
const char* MessagesLocale()
{
    const char* locale = GetConfigOption("lc_messages", true, false);
    return locale != nullptr ? locale : "";
}

int ErrorCodeOf(TSqlOutcome outcome)
{
    switch (outcome) {
    case sqlInvalidText:
        return ERRCODE_INVALID_TEXT_REPRESENTATION;
    case sqlOutOfRange:
        return ERRCODE_NUMERIC_VALUE_OUT_OF_RANGE;
    case sqlInvalidParameter:
        return ERRCODE_INVALID_PARAMETER_VALUE;
    case sqlOutOfMemory:
        return ERRCODE_OUT_OF_MEMORY;
    case sqlConverted:
    case sqlBlank:
    case sqlInternalError:
        break;
    }
    return ERRCODE_INTERNAL_ERROR;
}

// The result of one amount: NULL for a blank amount or a currency left out, the numeric of the
// result text, or the error reported.
Datum ConvertedAmount(FunctionCallInfo fcinfo, const char* amount, std::size_t length, TSqlAmountSyntax syntax)
{
    TIntegerText decimals;
    TIntegerText euroDecimals;
    const TSqlConversionRequest request{TextArgument(fcinfo, 1),
                                        TextArgument(fcinfo, 2),
                                        IntegerArgument(fcinfo, 3, decimals),
                                        IntegerArgument(fcinfo, 4, euroDecimals),
                                        TextArgument(fcinfo, 5),
                                        syntax,
                                        MessagesLocale};
    TSqlConversionResult result;
    MonveraSqlConvert(amount, length, &request, &result);
    if (result.Outcome == sqlBlank)
        PG_RETURN_NULL();
    if (result.Outcome != sqlConverted)
        ereport(ERROR, (errcode(ErrorCodeOf(result.Outcome)), errmsg_internal("%s", result.Message)));
    return DirectFunctionCall3(numeric_in, CStringGetDatum(result.Text), ObjectIdGetDatum(InvalidOid),
                               Int32GetDatum(-1));
}

} // namespace

Datum monvera_convert_numeric(PG_FUNCTION_ARGS)
{
    if (PG_ARGISNULL(0))
        PG_RETURN_NULL();
    const char* amount = DatumGetCString(DirectFunctionCall1(numeric_out, PG_GETARG_DATUM(0)));
    return ConvertedAmount(fcinfo, amount, std::strlen(amount), sqlFullStop);
}

Datum monvera_convert_text(PG_FUNCTION_ARGS)
{
    if (PG_ARGISNULL(0))
        PG_RETURN_NULL();
    const text* amount = PG_GETARG_TEXT_PP(0);
    return ConvertedAmount(fcinfo, VARDATA_ANY(amount), VARSIZE_ANY_EXHDR(amount), sqlDecimalComma);
}

Datum monvera_currencies(PG_FUNCTION_ARGS)
{
    InitMaterializedSRF(fcinfo, 0);
    const ReturnSetInfo* set = reinterpret_cast<ReturnSetInfo*>(fcinfo->resultinfo);
    const char* locale = MessagesLocale();
    TSqlCurrencyRow row;
    for (std::size_t index = 0;; ++index) {
        const TSqlRowOutcome outcome = MonveraSqlCurrencyAt(index, locale, &row);
        if (outcome == sqlNoMoreRows)
            break;
        if (outcome == sqlRowFailed)
            ereport(ERROR, (errcode(ERRCODE_OUT_OF_MEMORY), errmsg("out of memory")));
        Datum values[4] = {
            CStringGetTextDatum(row.Code), CStringGetTextDatum(row.Name),
            DirectFunctionCall3(numeric_in, CStringGetDatum(row.Rate), ObjectIdGetDatum(InvalidOid), Int32GetDatum(-1)),
            Int32GetDatum(row.Year)};
        bool nulls[4] = {false, false, false, false};
        tuplestore_putvalues(set->setResult, set->setDesc, values, nulls);
    }
    return static_cast<Datum>(0);
}
