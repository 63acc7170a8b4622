#pragma once
// Exact conversion for database extensions, which call it from C: the command line's exact
// mode with its options, its checks and its messages, given the SQL arguments as option values.
// Everything crossing this interface is plain data, and nothing throws: a database reports its
// errors by longjmp, which must never skip a C++ destructor, so the caller reports only after
// these functions have returned.

#include <cstddef>

extern "C" {

/// How an amount text is written: SQL's own way ("1234.56") or the command line's ("1234,56",
/// a decimal comma). Neither takes thousands separators.
enum TSqlAmountSyntax { sqlFullStop, sqlDecimalComma };

/// The arguments besides the amount. A null pointer is an argument left out: its default, but
/// for a currency, without which there is no result (SQL's NULL).
struct TSqlConversionRequest {
    const char* From;
    const char* To;
    const char* Decimals;     ///< "0" to "6", or "unit"
    const char* EuroDecimals; ///< "3" to "18": round the euro amount between two national currencies
    const char* Rounding;     ///< "half-up" or "recipient"
    TSqlAmountSyntax AmountSyntax;
    /// The locale that chooses the messages' language ("hr_HR.UTF-8"), asked for only when a
    /// message is written; null, or giving null or "", for the process's environment (LC_ALL,
    /// LC_MESSAGES, LANG, LANGUAGE).
    const char* (*MessagesLocale)();
};

enum TSqlOutcome {
    sqlConverted,
    sqlBlank,            ///< no amount in the text (empty, or only blanks) or no currency: SQL's NULL
    sqlInvalidText,      ///< not an amount in the syntax
    sqlOutOfRange,       ///< beyond what the exact arithmetic holds or writes
    sqlInvalidParameter, ///< an unknown currency, a value an option does not take
    sqlOutOfMemory,
    sqlInternalError
};

/// The result ("511.29", with a full stop and without grouping) or the message of a failure.
struct TSqlConversionResult {
    TSqlOutcome Outcome;
    char Text[64];
    char Message[1024]; ///< UTF-8; a longer message is cut at a character's end and ends in "…"
};

/// Converts one amount text (`length` bytes, not necessarily terminated) as the request says.
void MonveraSqlConvert(const char* amount, std::size_t length, const TSqlConversionRequest* request,
                       TSqlConversionResult* result) noexcept;

/// One built-in currency: the command line's list.
struct TSqlCurrencyRow {
    char Code[8];
    char Name[160]; ///< in the messages' language
    char Rate[40];  ///< units per euro, with a full stop ("1.95583")
    int Year;
};

enum TSqlRowOutcome { sqlRow, sqlNoMoreRows, sqlRowFailed /* out of memory */ };

/// The currency at `index` (from 0) of the list, in its order.
TSqlRowOutcome MonveraSqlCurrencyAt(std::size_t index, const char* messagesLocale, TSqlCurrencyRow* row) noexcept;

} // extern "C"
