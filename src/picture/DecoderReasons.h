#pragma once

#include "config/LanguageTexts.h"
#include "platform/Result.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix::picture {

// A failure of the picture decoder for the file at `path`, with its text in the language file
// (section DECODER, one of the config::lang::kDecoder... keys) and the values of its placeholders;
// its English reason is filled in from the same text as English players read it.
platform::Failure decoderFailure(const std::string& path, const config::LanguageKey& key,
                                 std::vector<std::string> values = {});

// How the decoder program tells a failure in its reply: the key of its text, then each value
// on a line of its own; a failure that names no text gives its reason as it is.
std::string reasonReplyText(const platform::Failure& failure);

// The failure a reply's text tells for `path`: one of the decoder's texts when its first line is
// one of their keys, otherwise the text itself as the reason (control characters made blanks,
// since it is shown as one line).
platform::Failure failureOfReplyText(std::string_view text, const std::string& path);

} // namespace tavrix::picture
