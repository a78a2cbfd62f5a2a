#include "fileops/CopyName.h"

#include "platform/Paths.h"
#include "platform/Text.h"

#include <string_view>

namespace tavrix::fileops {
namespace {

// Adds one to a decimal number of any length (no leading zeros, not empty).
std::string plusOne(std::string digits) {
    auto it = digits.rbegin();
    for (; it != digits.rend() && *it == '9'; ++it)
        *it = '0';
    if (it == digits.rend())
        return '1' + digits;
    ++*it;
    return digits;
}

// Takes one from a decimal number of any length that is at least 1 (no leading zeros).
std::string minusOne(std::string digits) {
    auto it = digits.rbegin();
    for (; *it == '0'; ++it)
        *it = '9';
    --*it;
    const auto firstNonZero = digits.find_first_not_of('0');
    return firstNonZero == std::string::npos ? "0" : digits.substr(firstNonZero);
}

// The number that follows the one written at the start of `text` (after blanks and an optional
// sign; 0 when there are no digits), as decimal text. Done on the digits themselves so that a
// name holding a huge number still counts on and never repeats.
std::string nextNumber(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && platform::isBlank(text[pos]))
        ++pos;
    const bool negative = pos < text.size() && text[pos] == '-';
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+'))
        ++pos;
    std::size_t end = pos;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
    while (pos < end && text[pos] == '0')
        ++pos;
    const std::string digits(text.substr(pos, end - pos));
    if (digits.empty())
        return "1";
    if (!negative)
        return plusOne(digits);
    const std::string smaller = minusOne(digits);
    return smaller == "0" ? smaller : "-" + smaller;
}

std::string copyNameOf(const std::string& base, const std::string& extension) {
    if (base.find("Copy ") == std::string::npos)
        return "Copy of " + base + extension;
    const auto open = base.find('(');
    if (open == std::string::npos) // "Copy of x" -> "Copy (1) of x"
        return "Copy (1) of " + (base.size() > 8 ? base.substr(8) : "") + extension;
    const auto close = base.find(')');
    if (close == std::string::npos)
        return "Copy of " + base + extension;
    // A ")" before the first "(" leaves no number text.
    const std::string_view number =
        close > open ? std::string_view(base).substr(open + 1, close - open - 1) : "";
    const std::size_t cut = close + 5; // the length of ") of "
    const std::string rest = cut < base.size() ? base.substr(cut) : "";
    return "Copy (" + nextNumber(number) + ") of " + rest + extension;
}

} // namespace

std::string MakeCopyName(const std::string& path) {
    const std::string_view name = platform::afterLastSeparator(path);
    const std::string folder = path.substr(0, path.size() - name.size());
    const auto dot = name.rfind('.');
    const std::string base(name.substr(0, dot));
    const std::string extension(dot == std::string_view::npos ? "" : name.substr(dot));
    return folder + copyNameOf(base, extension);
}

} // namespace tavrix::fileops
