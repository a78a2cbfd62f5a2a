#include "spray/SprayName.h"

#include "platform/Paths.h"
#include "platform/Text.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace tavrix::spray {

namespace {

// Letters of every script written in Latin letters, then those without their accents: what a
// reader of the script would write in ASCII.
constexpr const char* kToAscii = "Any-Latin; Latin-ASCII";

// The text written in ASCII as far as ICU knows how; unchanged where it has no transliterator.
std::string transliterated(std::string_view text) {
    // Building the transliterator reads ICU's rules: once per process. It is not safe for two
    // threads at once.
    static std::mutex lock;
    static const std::unique_ptr<icu::Transliterator> toAscii = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> made(
            icu::Transliterator::createInstance(kToAscii, UTRANS_FORWARD, status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    if (!toAscii)
        return std::string(text);
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
    {
        const std::lock_guard<std::mutex> held(lock);
        toAscii->transliterate(unicode);
    }
    std::string ascii;
    unicode.toUTF8String(ascii);
    return ascii;
}

bool isSprayNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

} // namespace

std::string deriveSprayName(std::string_view path) {
    while (!path.empty() && path.back() == platform::kSeparator)
        path.remove_suffix(1);
    std::string_view fileName = platform::afterLastSeparator(path);
    const std::size_t start = fileName.find_first_not_of(kSprayNameSeparators);
    if (start == std::string_view::npos)
        return {};
    fileName.remove_prefix(start);
    fileName = fileName.substr(0, fileName.find_first_of(kSprayNameSeparators));
    std::string name = platform::toLowerAscii(transliterated(fileName));
    std::erase_if(name, [](char c) { return !isSprayNameCharacter(c); });
    return name;
}

std::vector<std::string> uniqueSprayNames(std::span<const std::string> paths) {
    std::vector<std::string> names;
    const auto taken = [&names](const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    for (const std::string& path : paths) {
        std::string base = deriveSprayName(path);
        if (base.empty())
            base = kUnnamedSpray;
        std::string name = base;
        for (int suffix = 2; taken(name); ++suffix)
            name = base + "_" + std::to_string(suffix);
        names.push_back(std::move(name));
    }
    return names;
}

std::string animatedSprayName(std::string_view path) {
    return deriveSprayName(path) + "_ani";
}

} // namespace tavrix::spray
