#pragma once
// The program's messages in the user's language. German is the language of the source texts:
// each one is looked up in a GNU gettext catalogue (monvera.mo, compiled from po/ by msgfmt) of
// the language the environment chooses, and shown as it is when there is none. Only messages
// are translated; amounts are never written by the locale.

#include "NumberSettings.h" // TEnvironmentLookup

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// One compiled catalogue: the translation of each German text.
class TCatalog {
public:
    /// Reads a .mo file; an empty catalogue when it cannot be read or is not one.
    static TCatalog Load(const std::string& path);
    /// From the bytes of a .mo file.
    static TCatalog FromBytes(std::string_view bytes);
    /// From two lists of texts, each text ended by a NUL byte: the originals, sorted, and their
    /// translations in the same order (an empty one where there is none). Empty when the lists
    /// do not go together.
    static TCatalog FromLists(std::string_view originals, std::string_view translations);

    /// The translation, or the text itself when the catalogue has none.
    std::string_view Translate(std::string_view german) const;
    bool Empty() const noexcept { return translations_.empty(); }

private:
    std::vector<std::pair<std::string, std::string>> translations_; ///< in the order of the originals
};

/// The catalogue languages to try, best first, as GNU gettext chooses them: the locale of
/// LC_ALL, else LC_MESSAGES, else LANG; under it the list in LANGUAGE, if set. Each name gives
/// itself without codeset and modifier, then its language alone ("hr_HR.UTF-8" → "hr_HR", "hr").
/// None for the "C" and "POSIX" locales, which show the source texts.
std::vector<std::string> MessageLanguages(const TEnvironmentLookup& lookup, std::string_view systemLanguage = "");

/// The first catalogue found for `languages` under `localeFolder` (LANG/LC_MESSAGES/monvera.mo),
/// up to German, the source language; `language` (if given) says whose it is ("hr", or "de").
TCatalog FindCatalog(const std::string& localeFolder, const std::vector<std::string>& languages,
                     std::string* language = nullptr);
/// The same with the catalogue of each language from `catalogOf` (an empty one where it has none).
TCatalog FindCatalog(const std::vector<std::string>& languages,
                     const std::function<TCatalog(const std::string& language)>& catalogOf,
                     std::string* language = nullptr);

/// The catalogue Tr() uses on this thread; none (German) until a program sets one.
void UseCatalog(TCatalog catalog);
/// The user's language for the running program: its catalogue from the folder beside the
/// program (../share/locale), and the C library's messages (the system's reasons) in the same
/// language where it has them.
void SpeakTheUsersLanguage();

/// Marks a German text in a table for the catalogues; Tr() translates it where it is used.
constexpr std::string_view ToTranslate(std::string_view german) noexcept { return german; }

/// A German source text in the language in use.
std::string_view Tr(std::string_view german);

/// Fills a message's %s (in order) or %N$s (the N-th) with `arguments`; %% is a percent sign.
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> arguments);
