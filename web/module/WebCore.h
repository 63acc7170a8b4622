#pragma once
// The interface of the WebAssembly core to JavaScript: plain data in the module's memory, no
// exception crossing it. Texts are UTF-8 bytes with their lengths. The options are the command
// line's arguments ("--from", "DEM", "--decimals", "unit"), each a 32-bit little-endian length
// followed by its bytes. An outcome stays readable until the next call.

#include <cstddef>
#include <cstdint>

extern "C" {

enum TWebCode : std::uint32_t {
    webConverted,
    webInvalidAmount,   ///< not an amount in the syntax the options say
    webOutOfRange,      ///< beyond what the arithmetic holds or writes
    webUnknownCurrency, ///< a currency code the table does not know
    webInvalidOption,   ///< an option's value it does not take, or options that do not go together
    webOutOfMemory,
    webInternalError
};

/// A record that was not converted: the line it starts on, and the program's message.
struct TWebRecordError {
    std::uint32_t Record;
    const char* Message;
    std::uint32_t MessageLength;
};

struct TWebOutcome {
    TWebCode Code;
    const char* Message; ///< for any code but webConverted
    std::uint32_t MessageLength;
    const char* Text; ///< the result of monvera_convert, or the list of monvera_currencies
    std::uint32_t TextLength;
    const TWebRecordError* Errors; ///< of monvera_convert_records
    std::uint32_t ErrorCount;
};

void* monvera_allocate(std::size_t size);
void monvera_release(void* block);

/// The messages' language from now on: a language tag or locale name ("hr", "bg-BG",
/// "en_GB.UTF-8"); German, the source language, for any other.
const TWebOutcome* monvera_use_language(const char* tag, std::size_t length);

/// One amount converted as `monvera` converts it with these arguments; a blank amount gives an
/// empty text.
const TWebOutcome* monvera_convert(const char* amount, std::size_t amountLength, const char* arguments,
                                   std::size_t argumentsLength);

/// The records monvera_host_read gives, converted as `monvera -k` converts them, written through
/// monvera_host_write as they are done.
const TWebOutcome* monvera_convert_records(const char* arguments, std::size_t argumentsLength);

/// `monvera --list` as lines of code, name, rate and year, separated by tabs.
const TWebOutcome* monvera_currencies();

/// One of the catalogues' German texts ("unbekannte Option %s") in the messages' language.
const TWebOutcome* monvera_translate(const char* text, std::size_t length);

const char* monvera_version();

/// The host's side: up to `size` further bytes of the records into `buffer`, and how many (0 at
/// the end); and converted bytes to take.
std::size_t monvera_host_read(char* buffer, std::size_t size);
void monvera_host_write(const char* bytes, std::size_t size);

} // extern "C"
