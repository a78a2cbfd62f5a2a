/*
 * Parses a frame range written as key and value tokens, such as startframe 0 endframe 12, where
 * tokens are bare words or double-quoted text. The tokens are taken in pairs. Keys are compared
 * ignoring case, and keys other than startframe and endframe are skipped. Each of the two must
 * appear exactly once with a valid number, and endframe may not be below startframe.
 * frameNumberText writes a number zero-padded to three digits.
 */
#include "compiler/FrameRange.h"

#include "platform/Paths.h"
#include "platform/Text.h"

#include <cstdio>
#include <optional>
#include <vector>

namespace tavrix::compiler {

namespace {

// Splits the text into quoted or bare tokens; nothing when a quote is left open.
std::optional<std::vector<std::string_view>> tokenize(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (platform::isBlank(text[pos])) {
            ++pos;
            continue;
        }
        if (text[pos] == '"') {
            // A quoted token runs to the next quote with no escapes, and "" gives an empty token.
            const auto close = text.find('"', pos + 1);
            if (close == std::string_view::npos)
                return std::nullopt;
            tokens.push_back(text.substr(pos + 1, close - pos - 1));
            pos = close + 1;
            continue;
        }
        const auto start = pos;
        // A bare token also ends at a quote, so a"b" yields the tokens a and b.
        while (pos < text.size() && !platform::isBlank(text[pos]) && text[pos] != '"')
            ++pos;
        tokens.push_back(text.substr(start, pos - start));
    }
    return tokens;
}

// A frame number: plain decimal digits, 0 to kLastFrameNumber.
std::optional<int> frameNumber(std::string_view token) {
    // More than four characters is refused before any digits are added up.
    if (token.empty() || token.size() > 4)
        return std::nullopt;
    int value = 0;
    for (const char c : token) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > kLastFrameNumber)
        return std::nullopt;
    return value;
}

platform::Failure rangeFailure(std::string reason) {
    return platform::Failure{{}, std::move(reason)};
}

// Holds a key and its number once filled; a filled slot is what lets a repeated key be caught.
struct Slot {
    std::string_view key;
    std::optional<int> value;
};

// The text in double quotes. Built by appending: GCC 12 warns falsely (-Wrestrict) on a literal
// put in front of a temporary string.
std::string quoted(std::string_view text) {
    std::string out(1, '"');
    out.append(text).push_back('"');
    return out;
}

std::optional<platform::Failure> fill(Slot& slot, std::string_view value) {
    if (slot.value)
        return rangeFailure(quoted(slot.key) + " is given twice");
    slot.value = frameNumber(value);
    if (!slot.value) {
        return rangeFailure(quoted(slot.key) + " is " + quoted(value) +
                            ", not a frame number from 0 to " + std::to_string(kLastFrameNumber));
    }
    return std::nullopt;
}

} // namespace

platform::Result<FrameRange> parseFrameRange(std::string_view text) {
    const auto tokens = tokenize(text);
    if (!tokens)
        return rangeFailure("a quote is not closed");
    // An odd count leaves the last token without a value; startframe 0 endframe fails, naming
    // "endframe".
    if (tokens->size() % 2 != 0)
        return rangeFailure(quoted(tokens->back()) + " has no value");

    Slot start{"startframe", std::nullopt};
    Slot end{"endframe", std::nullopt};
    // Keys sit at even positions and their values follow. Order does not matter: endframe 5
    // startframe 2 gives the range 2 to 5.
    for (std::size_t i = 0; i < tokens->size(); i += 2) {
        for (Slot* slot : {&start, &end}) {
            if (!platform::equalsIgnoringCase((*tokens)[i], slot->key))
                continue;
            if (auto failure = fill(*slot, (*tokens)[i + 1]))
                return *failure;
        }
    }
    for (const Slot* slot : {&start, &end}) {
        if (!slot->value)
            return rangeFailure(quoted(slot->key) + " is missing");
    }
    // Equal values are accepted, giving a single-frame range.
    if (*end.value < *start.value) {
        std::string text = "endframe ";
        text += std::to_string(*end.value) + " is below startframe " + std::to_string(*start.value);
        return rangeFailure(text);
    }
    return FrameRange{*start.value, *end.value};
}

std::string frameNumberText(int number) {
    char text[8];
    // %03d pads to at least three digits, so 7 becomes "007" and 42 becomes "042".
    std::snprintf(text, sizeof text, "%03d", number);
    return text;
}

} // namespace tavrix::compiler
