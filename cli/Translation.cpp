#include "Translation.h"

#include "Platform.h"

#include <algorithm>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>

namespace {

constexpr std::uint32_t kMoMagic = 0x950412de;

std::uint32_t Word(std::string_view bytes, std::size_t at, bool swapped)
{
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]))
                 << (swapped ? 8 * (3 - i) : 8 * i);
    return value;
}

// Per thread: a host that converts on several threads (a database) may speak a language on each.
thread_local TCatalog catalogInUse;

// "hr_HR.UTF-8@euro" → "hr_HR", "hr".
void AddWithLanguageAlone(std::vector<std::string>& languages, std::string_view name)
{
    name = name.substr(0, name.find_first_of(".@"));
    if (name.empty())
        return;
    languages.emplace_back(name);
    const std::size_t territory = name.find('_');
    if (territory != std::string_view::npos)
        languages.emplace_back(name.substr(0, territory));
}

} // namespace

TCatalog TCatalog::Load(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return FromBytes(bytes);
}

// The layout of GNU .mo files: a magic number in the file's byte order, the count of strings,
// and two tables of (length, offset) pairs, one for the originals and one for the translations.
TCatalog TCatalog::FromBytes(std::string_view bytes)
{
    TCatalog catalog;
    if (bytes.size() < 20)
        return catalog;
    const bool swapped = Word(bytes, 0, false) != kMoMagic;
    if (Word(bytes, 0, swapped) != kMoMagic)
        return catalog;
    const std::uint32_t count = Word(bytes, 8, swapped);
    const std::uint32_t originals = Word(bytes, 12, swapped);
    const std::uint32_t translations = Word(bytes, 16, swapped);
    const auto text = [&](std::uint32_t table, std::uint32_t i, std::string_view& out) {
        const std::size_t entry = table + 8 * static_cast<std::size_t>(i);
        if (entry + 8 > bytes.size())
            return false;
        const std::size_t length = Word(bytes, entry, swapped), offset = Word(bytes, entry + 4, swapped);
        if (offset > bytes.size() || length > bytes.size() - offset)
            return false;
        out = bytes.substr(offset, length);
        return true;
    };
    // The originals come sorted, as the format requires: found again by bisection.
    std::string_view previous;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string_view original, translation;
        if (!text(originals, i, original) || !text(translations, i, translation) || (i > 0 && original <= previous))
            return {};
        previous = original;
        if (!original.empty() && !translation.empty()) // the empty original is the header
            catalog.translations_.emplace_back(original, translation);
    }
    return catalog;
}

TCatalog TCatalog::FromLists(std::string_view originals, std::string_view translations)
{
    TCatalog catalog;
    std::optional<std::string_view> previous;
    while (!originals.empty() && !translations.empty()) {
        const std::size_t originalEnd = originals.find('\0'), translationEnd = translations.find('\0');
        if (originalEnd == std::string_view::npos || translationEnd == std::string_view::npos)
            return {};
        const std::string_view original = originals.substr(0, originalEnd);
        const std::string_view translation = translations.substr(0, translationEnd);
        if (previous && original <= *previous)
            return {}; // the originals must be sorted, to be found by bisection
        previous = original;
        if (!translation.empty())
            catalog.translations_.emplace_back(original, translation);
        originals.remove_prefix(originalEnd + 1);
        translations.remove_prefix(translationEnd + 1);
    }
    if (!originals.empty() || !translations.empty())
        return {};
    return catalog;
}

std::string_view TCatalog::Translate(std::string_view german) const
{
    const auto found =
        std::lower_bound(translations_.begin(), translations_.end(), german,
                         [](const auto& entry, std::string_view wanted) { return entry.first < wanted; });
    return found == translations_.end() || found->first != german ? german : std::string_view(found->second);
}

std::vector<std::string> MessageLanguages(const TEnvironmentLookup& lookup, std::string_view systemLanguage)
{
    std::string_view locale = ChosenLocale(lookup, "LC_MESSAGES");
    if (locale.empty())
        locale = systemLanguage;
    std::vector<std::string> languages;
    if (IsNeutralLocale(locale)) // the source texts
        return languages;
    const char* list = lookup("LANGUAGE");
    if (list != nullptr && *list != '\0') {
        std::string_view rest(list);
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            AddWithLanguageAlone(languages, rest.substr(0, colon));
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    }
    AddWithLanguageAlone(languages, locale);
    return languages;
}

TCatalog FindCatalog(const std::vector<std::string>& languages,
                     const std::function<TCatalog(const std::string& language)>& catalogOf, std::string* language)
{
    for (const std::string& candidate : languages) {
        if (candidate.starts_with("de"))
            break; // the source language
        TCatalog catalog = catalogOf(candidate);
        if (!catalog.Empty()) {
            if (language != nullptr)
                *language = candidate.substr(0, candidate.find('_'));
            return catalog;
        }
    }
    if (language != nullptr)
        *language = "de";
    return {};
}

TCatalog FindCatalog(const std::string& localeFolder, const std::vector<std::string>& languages, std::string* language)
{
    return FindCatalog(
        languages,
        [&](const std::string& candidate) {
            return TCatalog::Load(localeFolder + "/" + candidate + "/LC_MESSAGES/monvera.mo");
        },
        language);
}

void UseCatalog(TCatalog catalog) { catalogInUse = std::move(catalog); }

void SpeakTheUsersLanguage()
{
    const auto environment = [](const char* name) { return std::getenv(name); };
    std::string language;
    UseCatalog(FindCatalog(ExecutableFolder() + "/../share/locale", MessageLanguages(environment, SystemLanguage()),
                           &language));
    // The system's reasons (strerror) follow LC_MESSAGES, in the character set of LC_CTYPE, but
    // only in the language of our own messages: a German message with a French reason helps
    // nobody. The numeric settings stay "C", though nothing of ours reads them.
    std::setlocale(LC_CTYPE, "");
#ifdef LC_MESSAGES // not on Windows, whose reasons come in the system's language anyway
    const char* messages = std::setlocale(LC_MESSAGES, "");
    if (messages == nullptr || !std::string_view(messages).starts_with(language))
        std::setlocale(LC_MESSAGES, "C");
#endif
}

std::string_view Tr(std::string_view german) { return catalogInUse.Translate(german); }

std::string Format(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    std::string text;
    std::size_t next = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%' || i + 1 == pattern.size()) {
            text += pattern[i];
            continue;
        }
        std::size_t index = next;
        std::size_t j = i + 1;
        if (pattern[j] >= '1' && pattern[j] <= '9' && j + 2 < pattern.size() && pattern[j + 1] == '$') {
            index = static_cast<std::size_t>(pattern[j] - '1');
            j += 2;
        }
        if (pattern[j] == '%' && j == i + 1) {
            text += '%';
        } else if (pattern[j] == 's' && index < arguments.size()) {
            text += *(arguments.begin() + index);
            next = index + 1;
        } else {
            text.append(pattern.substr(i, j + 1 - i)); // not ours: as it stands
        }
        i = j;
    }
    return text;
}
