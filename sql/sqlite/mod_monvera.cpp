// The SQLite extension: monvera_convert(amount, from, to [, decimals [, euro_decimals [,
// rounding]]]) and the eponymous table monvera_currencies. Results are TEXT in SQL's own syntax
// ("511.29"), exact, for CAST or the caller to take further.

#include "SqlConversion.h"

#include <sqlite3ext.h>

#include <charconv>
#include <cmath>
#include <cstring>

// Defines the API pointer that SQLITE_EXTENSION_INIT2 in the entry point fills; every sqlite3_
// call below goes through it, so the entry point must run first.
SQLITE_EXTENSION_INIT1

namespace {

// The text of an argument, as SQLite gives it: an INTEGER's digits, a TEXT as it is.
const char* TextOf(sqlite3_value* value) { return reinterpret_cast<const char*>(sqlite3_value_text(value)); }

// An argument left off (index at or past count) and an explicit NULL both become nullptr, so
// monvera_convert(a, 'DEM', 'EUR') and monvera_convert(a, 'DEM', 'EUR', NULL) make the same
// request.
const char* OptionalArgument(int count, sqlite3_value** arguments, int index)
{
    if (index >= count || sqlite3_value_type(arguments[index]) == SQLITE_NULL)
        return nullptr;
    return TextOf(arguments[index]);
}

// A REAL is taken by its shortest decimal text, the one that reads back as the same double.
struct TRealText {
    char Digits[32];
};

// to_chars without a precision writes the shortest round-trip form: 0.1 becomes "0.1", not its
// full binary expansion. The last byte is kept for the NUL.
const char* ShortestText(double value, TRealText& text)
{
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : value > 0 ? "Inf" : "-Inf";
    *std::to_chars(text.Digits, text.Digits + sizeof text.Digits - 1, value).ptr = '\0';
    return text.Digits;
}

void Convert(sqlite3_context* context, int count, sqlite3_value** arguments)
{
    sqlite3_value* amountValue = arguments[0];
    TRealText real;
    const char* amount = nullptr;
    std::size_t length = 0;
    // INTEGER, TEXT and BLOB all fall to default, where sqlite3_value_text gives an INTEGER's
    // decimal digits; only REAL needs its own text.
    switch (sqlite3_value_type(amountValue)) {
    case SQLITE_NULL:
        sqlite3_result_null(context);
        return;
    case SQLITE_FLOAT:
        amount = ShortestText(sqlite3_value_double(amountValue), real);
        length = std::strlen(amount);
        break;
    default:
        amount = TextOf(amountValue);
        // sqlite3_value_text returns null for a non-NULL value only when it could not allocate the
        // text form.
        if (amount == nullptr) {
            sqlite3_result_error_nomem(context);
            return;
        }
        // Asked after sqlite3_value_text, so the count is that of the text form just made.
        length = static_cast<std::size_t>(sqlite3_value_bytes(amountValue)); // a NUL inside is no amount
    }
    // No messages-locale callback is given here; decimals and euro_decimals reach the conversion
    // as SQLite's text of the argument.
    const TSqlConversionRequest request{OptionalArgument(count, arguments, 1),
                                        OptionalArgument(count, arguments, 2),
                                        OptionalArgument(count, arguments, 3),
                                        OptionalArgument(count, arguments, 4),
                                        OptionalArgument(count, arguments, 5),
                                        sqlFullStop,
                                        nullptr};
    TSqlConversionResult result;
    MonveraSqlConvert(amount, length, &request, &result);
    switch (result.Outcome) {
    case sqlConverted:
        // SQLITE_TRANSIENT makes SQLite copy the text, which lives in the local result.
        sqlite3_result_text(context, result.Text, -1, SQLITE_TRANSIENT);
        break;
    case sqlBlank:
        sqlite3_result_null(context);
        break;
    case sqlOutOfMemory:
        sqlite3_result_error_nomem(context);
        break;
    // Invalid text, out of range, invalid parameter and internal error all end here with the
    // conversion's message.
    default:
        sqlite3_result_error(context, result.Message, -1);
    }
}

// The eponymous table monvera_currencies: one row per currency, in the list's order.
struct TCurrencyCursor {
    // CursorOf casts a Base pointer back to the whole cursor, which holds only while Base stays
    // the first member.
    sqlite3_vtab_cursor Base; // first, as SQLite wants
    std::size_t Index;
    // The outcome of the last Fetch; CurrenciesEnd reads only this.
    TSqlRowOutcome Outcome;
    TSqlCurrencyRow Row;
};

enum TCurrencyColumn { columnCode, columnName, columnRate, columnYear };

int ConnectCurrencies(sqlite3* db, void*, int, const char* const*, sqlite3_vtab** table, char**)
{
    // The column order here must match TCurrencyColumn, which CurrencyColumn switches on.
    const int status = sqlite3_declare_vtab(db, "CREATE TABLE x(code TEXT, name TEXT, rate TEXT, year INTEGER)");
    if (status != SQLITE_OK)
        return status;
    *table = static_cast<sqlite3_vtab*>(sqlite3_malloc(sizeof(sqlite3_vtab)));
    if (*table == nullptr)
        return SQLITE_NOMEM;
    **table = sqlite3_vtab{};
    sqlite3_vtab_config(db, SQLITE_VTAB_INNOCUOUS);
    return SQLITE_OK;
}

int DisconnectCurrencies(sqlite3_vtab* table)
{
    sqlite3_free(table);
    return SQLITE_OK;
}

int PlanCurrencies(sqlite3_vtab*, sqlite3_index_info* plan)
{
    // No constraint is used, so every scan is a full one; the fixed figures only steer SQLite's
    // plan.
    plan->estimatedCost = 22;
    plan->estimatedRows = 22;
    return SQLITE_OK;
}

int Fetch(TCurrencyCursor& cursor)
{
    // A null locale here, unlike the PostgreSQL side, which passes lc_messages.
    cursor.Outcome = MonveraSqlCurrencyAt(cursor.Index, nullptr, &cursor.Row);
    // sqlNoMoreRows is no error: it returns SQLITE_OK and leaves Outcome to end the scan.
    return cursor.Outcome == sqlRowFailed ? SQLITE_NOMEM : SQLITE_OK;
}

int OpenCurrencies(sqlite3_vtab*, sqlite3_vtab_cursor** base)
{
    auto* cursor = static_cast<TCurrencyCursor*>(sqlite3_malloc(sizeof(TCurrencyCursor)));
    if (cursor == nullptr)
        return SQLITE_NOMEM;
    *cursor = TCurrencyCursor{};
    *base = &cursor->Base;
    return SQLITE_OK;
}

int CloseCurrencies(sqlite3_vtab_cursor* base)
{
    sqlite3_free(base);
    return SQLITE_OK;
}

TCurrencyCursor& CursorOf(sqlite3_vtab_cursor* base) { return *reinterpret_cast<TCurrencyCursor*>(base); }

int FilterCurrencies(sqlite3_vtab_cursor* base, int, const char*, int, sqlite3_value**)
{
    // Each scan restarts at the first currency and fetches it at once, so CurrenciesEnd is right
    // before the first xColumn.
    CursorOf(base).Index = 0;
    return Fetch(CursorOf(base));
}

int NextCurrency(sqlite3_vtab_cursor* base)
{
    ++CursorOf(base).Index;
    return Fetch(CursorOf(base));
}

// Any outcome but sqlRow ends the scan, sqlNoMoreRows and sqlRowFailed alike.
int CurrenciesEnd(sqlite3_vtab_cursor* base) { return CursorOf(base).Outcome != sqlRow; }

int CurrencyColumn(sqlite3_vtab_cursor* base, sqlite3_context* context, int column)
{
    const TSqlCurrencyRow& row = CursorOf(base).Row;
    switch (column) {
    case columnCode:
        // Copied, since the next Fetch overwrites Row.
        sqlite3_result_text(context, row.Code, -1, SQLITE_TRANSIENT);
        break;
    case columnName:
        sqlite3_result_text(context, row.Name, -1, SQLITE_TRANSIENT);
        break;
    case columnRate:
        sqlite3_result_text(context, row.Rate, -1, SQLITE_TRANSIENT);
        break;
    case columnYear:
        sqlite3_result_int(context, row.Year);
        break;
    }
    return SQLITE_OK;
}

int CurrencyRowid(sqlite3_vtab_cursor* base, sqlite3_int64* rowid)
{
    *rowid = static_cast<sqlite3_int64>(CursorOf(base).Index) + 1;
    return SQLITE_OK;
}

sqlite3_module CurrencyModule()
{
    sqlite3_module module{};
    // Without xCreate, CREATE VIRTUAL TABLE cannot use the module; the table exists under the
    // module's name alone.
    module.xConnect = ConnectCurrencies; // no xCreate: the table is eponymous only
    module.xBestIndex = PlanCurrencies;
    module.xDisconnect = DisconnectCurrencies;
    module.xOpen = OpenCurrencies;
    module.xClose = CloseCurrencies;
    module.xFilter = FilterCurrencies;
    module.xNext = NextCurrency;
    module.xEof = CurrenciesEnd;
    module.xColumn = CurrencyColumn;
    module.xRowid = CurrencyRowid;
    return module;
}

} // namespace

/// The entry point that `.load mod_monvera` finds by the file's name.
extern "C" __attribute__((visibility("default"))) int sqlite3_modmonvera_init(sqlite3* db, char** error,
                                                                              const sqlite3_api_routines* api)
{
    SQLITE_EXTENSION_INIT2(api);
    // Static because SQLite keeps the module's address for as long as the connection uses it.
    static const sqlite3_module currencies = CurrencyModule();
    constexpr int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    // One Convert for 3 to 6 arguments; OptionalArgument tells from count which are present.
    for (int arguments = 3; arguments <= 6; ++arguments) {
        const int status =
            sqlite3_create_function(db, "monvera_convert", arguments, flags, nullptr, Convert, nullptr, nullptr);
        if (status != SQLITE_OK)
            return status;
    }
    const int status = sqlite3_create_module(db, "monvera_currencies", &currencies, nullptr);
    // Only the module's failure gets a message in error; a failed function registration returns
    // its status alone.
    if (status != SQLITE_OK && error != nullptr)
        *error = sqlite3_mprintf("monvera_currencies: %s", sqlite3_errmsg(db));
    return status;
}
