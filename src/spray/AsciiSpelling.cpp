/*
 * Spells UTF-8 text in lowercase ASCII letters, digits and underscores. ASCII characters are
 * lowercased and kept only if they are letters, digits or underscores. Every other character is
 * replaced by its spelling from kSpellingTable, which readTable parses once into a sorted index
 * that spellingOf searches.
 */
#include "spray/AsciiSpelling.h"

#include "platform/Text.h"
#include "platform/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <vector>

namespace tavrix::spray {

namespace {

struct Spelling {
    char32_t character = 0;
    std::uint32_t offset = 0; // into kSpellingTable
    std::uint32_t length = 0;
};

std::vector<Spelling> readTable() {
    std::vector<Spelling> spellings;
    spellings.reserve(65536);
    // Each entry is a hexadecimal step, a space, the spelling and a space. The step is added to
    // the previous character, so the first entry's character is 0x7F plus its step.
    char32_t character = 0x7F;
    const std::string_view table = kSpellingTable;
    std::size_t at = 0;
    while (at < table.size()) {
        const std::size_t stepEnd = table.find(' ', at);
        const std::size_t spellingEnd = table.find(' ', stepEnd + 1);
        // A trailing entry that lacks either space ends the parse.
        if (stepEnd == std::string_view::npos || spellingEnd == std::string_view::npos)
            break;
        std::uint32_t step = 0;
        std::from_chars(table.data() + at, table.data() + stepEnd, step, 16);
        character += step;
        spellings.push_back({character, static_cast<std::uint32_t>(stepEnd + 1),
                             static_cast<std::uint32_t>(spellingEnd - stepEnd - 1)});
        at = spellingEnd + 1;
    }
    return spellings;
}

// Read once: the table is in rising order, so a lookup is a binary search.
std::string_view spellingOf(char32_t character) {
    static const std::vector<Spelling> spellings = readTable();
    const auto found = std::lower_bound(
        spellings.begin(), spellings.end(), character,
        [](const Spelling& entry, char32_t wanted) { return entry.character < wanted; });
    // A character with no entry yields an empty spelling, so it is dropped from the result.
    if (found == spellings.end() || found->character != character)
        return {};
    return kSpellingTable.substr(found->offset, found->length);
}

bool keptAsItIs(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

} // namespace

std::string asciiSpelling(std::string_view utf8) {
    std::string spelled;
    for (std::size_t at = 0; at < utf8.size();) {
        const platform::Utf8Character character = platform::utf8CharacterAt(utf8, at);
        at += character.length;
        if (character.code < 0x80) {
            const char c = platform::toLowerAscii(static_cast<char>(character.code));
            if (keptAsItIs(c))
                spelled += c;
            continue;
        }
        spelled += spellingOf(character.code);
    }
    return spelled;
}

} // namespace tavrix::spray
