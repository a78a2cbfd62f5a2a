/*
 * Turns the decoder's reasons into failures and carries them across the decoder connection as
 * text. decoderFailure builds a failure from a language key, filling that key's English text with
 * its values. reasonReplyText writes a failure as lines of key and values, and failureOfReplyText
 * rebuilds the failure from those lines on the other side. Reader reasons, which have no entry in
 * this file's English table, travel with their English text as well; a reason known to neither
 * side travels as plain text.
 */
#include "picture/DecoderReasons.h"

#include "config/Placeholders.h"
#include "config/ReaderTexts.h"

#include <array>

namespace tavrix::picture {

namespace {

namespace lang = config::lang;

// Pairs a language key with its English text, whose %1 and %2 are filled from the failure's
// values.
struct DecoderText {
    config::LanguageKey key;
    std::string_view english;
};

// The English texts, for logs and for callers that have no language file at hand.
constexpr std::array<DecoderText, 18> kTexts{{
    {lang::kDecoderNoPixels, "the picture has no pixels"},
    {lang::kDecoderUnreadable, "the picture cannot be read"},
    {lang::kDecoderNotConverted, "the picture cannot be converted to 32 bits per pixel"},
    {lang::kDecoderHeifUnreadable, "the HEIF picture cannot be read: %1"},
    {lang::kDecoderNoMemory, "the picture cannot be read: there is not enough memory"},
    {lang::kDecoderBrokenReply,
     "the picture cannot be read: its decoder gave back a broken picture"},
    {lang::kDecoderTimedOut,
     "the picture cannot be read: its decoder did not finish within %1 seconds and was stopped"},
    {lang::kDecoderSignal, "the picture cannot be read: its decoder stopped on signal %1 (%2)"},
    {lang::kDecoderExitStatus,
     "the picture cannot be read: its decoder ended with status %1 and gave back nothing"},
    {lang::kDecoderCancelled, "the picture's decoding was stopped"},
    {lang::kDecoderNotFound, "the picture decoder cannot be found: %1"},
    {lang::kDecoderNotStarted, "the picture decoder %1 cannot be started (%2)"},
    {lang::kDecoderUnknownFormat, "the picture's format is not known"},
    {lang::kDecoderClipUnreadable, "the clip cannot be read: %1"},
    {lang::kDecoderNoVideo, "the file holds no video and no animation"},
    {lang::kDecoderClipsNeedLinux,
     "animated WebP, APNG and video clips can be imported only by the Linux build for now"},
    {lang::kDecoderNoSystemDecoder,
     "the picture cannot be read: Windows has no decoder for its format here (HEIF, WebP and AVIF "
     "need their extensions from the Microsoft Store)"},
    {lang::kDecoderCrashed, "the picture cannot be read: its decoder crashed (exception %1)"},
}};

// A linear search of the table by key name only; callers compare the section themselves.
const DecoderText* textOf(std::string_view key) {
    for (const DecoderText& text : kTexts) {
        if (text.key.key == key)
            return &text;
    }
    return nullptr;
}

// Control characters, newlines among them, become spaces, so a value can never split into extra
// lines of a reply text and shift the fields that follow it.
std::string oneLine(std::string_view text) {
    std::string line(text);
    for (char& c : line) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    }
    return line;
}

// The English text is filled in for the failure's reason, while the key and the unfilled values
// are kept alongside it in the ReasonKey.
platform::Failure failureOf(const DecoderText& text, const std::string& path,
                            std::vector<std::string> values) {
    const std::vector<std::string_view> views(values.begin(), values.end());
    std::string english = config::fillPlaceholders(text.english, views);
    return {path, std::move(english), 0,
            platform::ReasonKey{text.key.section, text.key.key, std::move(values)}};
}

// A reader's reason travels as its section, its key, its English text and its values, each on a
// line of its own, since the reading side has no English text of its own for it.
const config::LanguageKey* readerKeyOf(std::string_view key) {
    for (const config::LanguageKey& known : lang::kReaderKeys) {
        if (known.key == key)
            return &known;
    }
    return nullptr;
}

// The first line is the reader section, and the English text goes along with the values. For
// example, a "not a %1 picture" failure with value "BMP" travels as the section, its key, "not a
// BMP picture" and "BMP", each on its own line.
std::string readerReplyText(const platform::Failure& failure) {
    std::string text = std::string(lang::kReaderNotAPicture.section) + '\n' +
                       std::string(failure.text->key) + '\n' + oneLine(failure.reason);
    for (const std::string& value : failure.text->values)
        text += '\n' + oneLine(value);
    return text;
}

} // namespace

// A key that is missing from the table, or found under another section, gives a failure with no
// ReasonKey, whose reason is just the key's name.
platform::Failure decoderFailure(const std::string& path, const config::LanguageKey& key,
                                 std::vector<std::string> values) {
    const DecoderText* text = textOf(key.key);
    if (text == nullptr || text->key.section != key.section)
        return {path, std::string(key.key)};
    return failureOf(*text, path, std::move(values));
}

// A decoder reason travels as its key and then its values, with no English, since the receiving
// side rebuilds the text from the same table. A failure with no known key travels as its reason
// alone, as is.
std::string reasonReplyText(const platform::Failure& failure) {
    if (failure.text && failure.text->section == lang::kReaderNotAPicture.section &&
        readerKeyOf(failure.text->key) != nullptr)
        return readerReplyText(failure);
    const DecoderText* known = failure.text ? textOf(failure.text->key) : nullptr;
    // known is non-null only when failure.text is set, so the section comparison never reads an
    // empty text.
    if (known == nullptr || known->key.section != failure.text->section)
        return failure.reason;
    std::string text(failure.text->key);
    for (const std::string& value : failure.text->values)
        text += '\n' + oneLine(value);
    return text;
}

// Splits on every newline and keeps empty lines, so "a\n" gives the two lines "a" and "".
platform::Failure failureOfReplyText(std::string_view text, const std::string& path) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    // The reader form needs at least the section, the key and the English text; its values start
    // at the fourth line.
    const config::LanguageKey* reader =
        lines.size() >= 3 && lines[0] == lang::kReaderNotAPicture.section ? readerKeyOf(lines[1])
                                                                          : nullptr;
    if (reader != nullptr) {
        std::vector<std::string> values;
        for (std::size_t i = 3; i < lines.size(); ++i)
            values.push_back(oneLine(lines[i]));
        return {path, oneLine(lines[2]), 0,
                platform::ReasonKey{reader->section, reader->key, std::move(values)}};
    }
    // Otherwise the first line names a decoder key, found by name alone; a text whose first line
    // is no known key is taken whole as a plain reason, flattened to one line.
    const DecoderText* known = textOf(lines.front());
    if (known == nullptr)
        return {path, oneLine(text)};
    std::vector<std::string> values;
    for (std::size_t i = 1; i < lines.size(); ++i)
        values.push_back(oneLine(lines[i]));
    return failureOf(*known, path, std::move(values));
}

} // namespace tavrix::picture
