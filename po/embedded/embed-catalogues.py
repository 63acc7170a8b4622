#!/usr/bin/env python3
"""Writes the C++ source of EmbeddedCatalogue() from compiled catalogues (GNU .mo files): the
German originals once, sorted, and for each language its translations in the same order, each
list a run of texts ended by NUL bytes.

    embed-catalogues.py OUTPUT LANGUAGE=CATALOGUE.mo ...
"""
import struct
import sys


def pairs_of(path):
    """The (original, translation) pairs of a .mo file, but for its header."""
    data = open(path, 'rb').read()
    order = '<' if struct.unpack('<I', data[:4])[0] == 0x950412de else '>'
    count, originals, translations = struct.unpack(order + 'III', data[8:20])

    def text(table, index):
        length, offset = struct.unpack(order + 'II', data[table + 8 * index:table + 8 * index + 8])
        return data[offset:offset + length]

    pairs = {text(originals, i): text(translations, i) for i in range(count)}
    pairs.pop(b'', None)
    return pairs


def literal(texts):
    """A C++ string literal of the texts, each followed by a NUL; octal escapes never run on."""
    out = []
    for byte in b''.join(text + b'\0' for text in texts):
        char = chr(byte)
        out.append(char if 0x20 <= byte < 0x7f and char not in '\\"?' else '\\%03o' % byte)
    return '"' + ''.join(out) + '"'


def main(output, *catalogues):
    languages = dict(entry.split('=', 1) for entry in catalogues)
    translations = {language: pairs_of(path) for language, path in languages.items()}
    originals = sorted(set().union(*translations.values()))
    lines = ['// Generated from the compiled catalogues by embed-catalogues.py.',
             '#include "EmbeddedCatalogues.h"', '', 'namespace {', '',
             'constexpr char kOriginals[] = %s;' % literal(originals)]
    for language, pairs in translations.items():
        lines.append('constexpr char k_%s[] = %s;' % (language, literal(pairs.get(text, b'') for text in originals)))
    lines += ['', '} // namespace', '',
              'TEmbeddedCatalogue EmbeddedCatalogue(std::string_view language) noexcept', '{']
    for language in translations:
        lines += ['    if (language == "%s")' % language,
                  '        return {{kOriginals, sizeof kOriginals - 1}, {k_%s, sizeof k_%s - 1}};' % (language, language)]
    lines += ['    return {};', '}', '']
    text = '\n'.join(lines)
    try:
        if open(output, encoding='utf-8').read() == text:
            return  # unchanged: nothing to compile again
    except FileNotFoundError:
        pass
    open(output, 'w', encoding='utf-8').write(text)


if __name__ == '__main__':
    main(*sys.argv[1:])
