/*
 * Makes failures that keep their language key, so the reason can be translated later, with the
 * English text filled in as the reason for logs.
 */
#include "config/ReaderTexts.h"

#include "config/Placeholders.h"

namespace tavrix::config {

platform::Failure keyedFailure(std::string file, const LanguageKey& key, std::string_view english,
                               std::vector<std::string> values, int error) {
    // The views point into values, so the reason is filled before values is moved into the
    // ReasonKey.
    const std::vector<std::string_view> views(values.begin(), values.end());
    std::string reason = fillPlaceholders(english, views);
    return {std::move(file), std::move(reason), error,
            platform::ReasonKey{key.section, key.key, std::move(values)}};
}

platform::Failure keyedSystemFailure(std::string file, const LanguageKey& key,
                                     std::string_view english, int error) {
    return platform::systemFailure(file, std::string(english), error, key.section, key.key);
}

} // namespace tavrix::config
