/*
 * Reads values out of INI text and keeps each file's text in memory between look-ups.
 * findProfileValue scans the text line by line and tracks whether the current line lies in the
 * wanted section. All getters of IniFile go through GetString, which gets the text from
 * currentText and passes it to findProfileValue. The Cache is one record, guarded by a mutex and
 * shared by every copy of a reader. SetPath replaces it whole, so a copy stops sharing with the
 * others once it is given a path again.
 */
#include "config/IniFile.h"

#include "platform/FileReading.h"
#include "platform/FileStamp.h"
#include "platform/Paths.h"
#include "platform/Text.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <mutex>

namespace tavrix::config {

namespace {

// Blanks are whatever platform::isBlank accepts, taken off both ends; a text made only of blanks
// comes back empty.
std::string_view trim(std::string_view text) {
    while (!text.empty() && platform::isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && platform::isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Only a matching pair is taken off: "'a'" gives a, "'a" stays as written, and so does a single
// quote character alone, because the size must be at least 2.
std::string_view withoutEnclosingQuotes(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

} // namespace

std::optional<std::string> findProfileValue(std::string_view iniText, std::string_view section,
                                            std::string_view key) {
    // Without this, a byte-order mark would stay in front of the first line, so a section header
    // there would not start with '[' and would not be seen.
    constexpr std::string_view utf8Bom = "\xEF\xBB\xBF";
    if (iniText.starts_with(utf8Bom))
        iniText.remove_prefix(utf8Bom.size());

    // Lines before the first header belong to no section and never match.
    bool inSection = false;
    while (!iniText.empty()) {
        // When no newline is left, end is npos: substr takes the rest and the whole view is used
        // up, so this last line is the loop's final pass.
        const auto end = iniText.find('\n');
        const std::string_view line = trim(iniText.substr(0, end));
        iniText.remove_prefix(end == std::string_view::npos ? iniText.size() : end + 1);

        if (line.empty() || line.front() == ';')
            continue;
        // The name lies between '[' and the first ']' and is trimmed; with no ']' it runs to the
        // line's end, so "[ Lang ]x" gives Lang. Each header sets inSection anew, so the section
        // ends at any other header and resumes where its name appears again.
        if (line.front() == '[') {
            const auto close = line.find(']');
            const std::string_view name =
                trim(line.substr(1, close == line.npos ? line.npos : close - 1));
            inSection = platform::equalsIgnoringCase(name, section);
            continue;
        }
        if (!inSection)
            continue;
        // Only the first '=' splits the line, so "a=b=c" gives key a and value b=c; lines in the
        // section without '=' are passed over.
        const auto equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        // Returns at the first matching line, even when a later repeat of the section holds the
        // key again.
        if (platform::equalsIgnoringCase(trim(line.substr(0, equals)), key))
            return std::string(withoutEnclosingQuotes(trim(line.substr(equals + 1))));
    }
    return std::nullopt;
}

// The state that all copies of one reader share; the mutex guards the other three fields.
struct IniFile::Cache {
    std::mutex mutex;
    std::optional<platform::FileStamp> stamp;
    // Read in the same step of the file clock as the file's last change, which a further change
    // in that step would leave unseen: read again at the next look-up.
    bool settled = false;
    std::shared_ptr<const std::string> text;
};

// The fresh Cache holds no stamp, so the next look-up reads the file; copies made before this call
// keep the old cache.
void IniFile::SetPath(std::optional<std::string> path) {
    path_ = std::move(path);
    cache_ = std::make_shared<Cache>();
}

std::shared_ptr<const std::string> IniFile::currentText() const {
    // The stamp is taken before the text is read. A change that falls between the two leaves a
    // stamp older than the text, and this costs only one more read at a later look-up. When no
    // stamp can be read, the result is nothing and the cache is left as it was.
    const platform::Result<platform::FileStamp> stamp = platform::fileStamp(*path_);
    if (!stamp.ok())
        return nullptr;
    const std::lock_guard lock(cache_->mutex);
    if (cache_->settled && cache_->stamp == stamp.value())
        return cache_->text;
    // Example: the last change was at clock step 100. A read at step 100 is not settled and is
    // repeated at the next look-up; a read at step 101 is settled.
    const std::int64_t readAt = platform::fileClockNow();
    // A file that cannot be read, a folder or pipe in its place included, holds no value.
    platform::Result<std::string> text = platform::readWholeText(*path_);
    if (!text.ok()) {
        // Dropping the stamp makes the comparison above fail, so the next look-up tries to read
        // again instead of giving old text.
        cache_->stamp.reset();
        return nullptr;
    }
    cache_->stamp = stamp.value();
    cache_->settled = stamp.value().changed < readAt;
    cache_->text = std::make_shared<const std::string>(std::move(text.value()));
    return cache_->text;
}

std::string IniFile::GetString(std::string_view section, std::string_view key,
                               std::optional<std::string_view> defaultValue) const {
    // No default gives an empty string; the same fallback serves every early return.
    const std::string fallback(defaultValue.value_or(std::string_view()));
    if (section.empty() || key.empty() || !path_)
        return fallback;
    const std::shared_ptr<const std::string> text = currentText();
    if (!text)
        return fallback;
    return findProfileValue(*text, section, key).value_or(fallback);
}

// Reads afresh without the cache. ENOENT and ENOTDIR mean the file, or a folder on its path, is
// missing; that counts as absent, not unreadable.
platform::Outcome IniFile::unreadable() const {
    if (!path_)
        return {};
    const platform::Result<std::string> text = platform::readWholeText(*path_);
    if (text.ok() || text.failure().error == ENOENT || text.failure().error == ENOTDIR)
        return {};
    return text.failure();
}

std::size_t IniFile::GetText(std::string_view section, std::string_view key, std::span<char> buffer,
                             std::string_view defaultValue) const {
    if (buffer.empty())
        return 0;
    const std::string value = GetString(section, key, defaultValue);
    // One byte is kept for the zero: an 8-byte buffer and a 10-character value give 7 characters,
    // and buffer[7] gets the zero.
    const std::size_t length = std::min(value.size(), buffer.size() - 1);
    std::copy_n(value.begin(), length, buffer.begin());
    buffer[length] = '\0';
    return length;
}

bool IniFile::GetBool(std::string_view section, std::string_view key, bool defaultValue) const {
    // Zero-filled, with room for 63 characters and the zero that strtol needs in order to stop.
    std::array<char, 64> buffer{};
    const std::size_t length = GetText(section, key, buffer);
    const std::string_view value(buffer.data(), length);
    if (value.empty())
        return defaultValue;
    if (platform::equalsIgnoringCase(value, "true") || platform::equalsIgnoringCase(value, "yes"))
        return true;
    // strtol reads leading digits and stops at the first other character: "2x" gives true, while
    // "0" and "no" give false.
    return std::strtol(buffer.data(), nullptr, 10) != 0;
}

} // namespace tavrix::config
