#include "config/IniFile.h"

#include "platform/FileReading.h"
#include "platform/FileStamp.h"
#include "platform/FileWriting.h"
#include "platform/Paths.h"
#include "platform/Text.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

namespace tavrix::config {

namespace {

std::string_view trim(std::string_view text) {
    while (!text.empty() && platform::isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && platform::isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view withoutEnclosingQuotes(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

} // namespace

std::optional<std::string> findProfileValue(std::string_view iniText, std::string_view section,
                                            std::string_view key) {
    constexpr std::string_view utf8Bom = "\xEF\xBB\xBF";
    if (iniText.starts_with(utf8Bom))
        iniText.remove_prefix(utf8Bom.size());

    bool inSection = false;
    while (!iniText.empty()) {
        const auto end = iniText.find('\n');
        const std::string_view line = trim(iniText.substr(0, end));
        iniText.remove_prefix(end == std::string_view::npos ? iniText.size() : end + 1);

        if (line.empty() || line.front() == ';')
            continue;
        if (line.front() == '[') {
            const auto close = line.find(']');
            const std::string_view name =
                trim(line.substr(1, close == line.npos ? line.npos : close - 1));
            inSection = platform::equalsIgnoringCase(name, section);
            continue;
        }
        if (!inSection)
            continue;
        const auto equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        if (platform::equalsIgnoringCase(trim(line.substr(0, equals)), key))
            return std::string(withoutEnclosingQuotes(trim(line.substr(equals + 1))));
    }
    return std::nullopt;
}

struct IniFile::Cache {
    std::mutex mutex;
    std::optional<platform::FileStamp> stamp;
    // Read in the same step of the file clock as the file's last change, which a further change
    // in that step would leave unseen: read again at the next look-up.
    bool settled = false;
    std::shared_ptr<const std::string> text;
};

void IniFile::SetPath(std::optional<std::string> path) {
    path_ = std::move(path);
    cache_ = std::make_shared<Cache>();
}

std::shared_ptr<const std::string> IniFile::currentText() const {
    const platform::Result<platform::FileStamp> stamp = platform::fileStamp(*path_);
    if (!stamp.ok())
        return nullptr;
    const std::lock_guard lock(cache_->mutex);
    if (cache_->settled && cache_->stamp == stamp.value())
        return cache_->text;
    const std::int64_t readAt = platform::fileClockNow();
    // A file that cannot be read, a folder or pipe in its place included, holds no value.
    platform::Result<std::string> text = platform::readWholeText(*path_);
    if (!text.ok()) {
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
    const std::string fallback(defaultValue.value_or(std::string_view()));
    if (section.empty() || key.empty() || !path_)
        return fallback;
    const std::shared_ptr<const std::string> text = currentText();
    if (!text)
        return fallback;
    return findProfileValue(*text, section, key).value_or(fallback);
}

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
    const std::size_t length = std::min(value.size(), buffer.size() - 1);
    std::copy_n(value.begin(), length, buffer.begin());
    buffer[length] = '\0';
    return length;
}

bool IniFile::GetBool(std::string_view section, std::string_view key, bool defaultValue) const {
    std::array<char, 64> buffer{};
    const std::size_t length = GetText(section, key, buffer);
    const std::string_view value(buffer.data(), length);
    if (value.empty())
        return defaultValue;
    if (platform::equalsIgnoringCase(value, "true") || platform::equalsIgnoringCase(value, "yes"))
        return true;
    return std::strtol(buffer.data(), nullptr, 10) != 0;
}

namespace {

// Where a section's lines are in an INI text, and where its keys' lines are.
struct SectionPlace {
    std::size_t end = std::string_view::npos; // after the section's last line; npos: no section
    std::vector<std::pair<std::string_view, std::size_t>> keys; // a key's line start, first ones
};

// The key of an INI line; nothing for blank, comment, section and other lines.
std::optional<std::string_view> keyOfLine(std::string_view line) {
    line = trim(line);
    if (line.empty() || line.front() == ';' || line.front() == '[')
        return std::nullopt;
    const auto equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    return trim(line.substr(0, equals));
}

// The first occurrence of `section`: where its lines end and where each key's first line starts.
SectionPlace findSection(std::string_view text, std::string_view section) {
    SectionPlace place;
    bool inFirst = false;
    std::size_t at = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    while (at < text.size()) {
        const std::size_t newline = text.find('\n', at);
        const std::size_t next = newline == std::string_view::npos ? text.size() : newline + 1;
        const std::string_view line = trim(text.substr(at, next - at));
        if (!line.empty() && line.front() == '[') {
            if (inFirst)
                break;
            const auto close = line.find(']');
            const std::string_view name =
                trim(line.substr(1, close == line.npos ? line.npos : close - 1));
            inFirst = platform::equalsIgnoringCase(name, section);
            if (inFirst)
                place.end = next;
        } else if (inFirst) {
            if (const auto key = keyOfLine(line))
                place.keys.emplace_back(*key, at);
            if (!line.empty())
                place.end = next;
        }
        at = next;
    }
    return place;
}

std::optional<std::size_t> keyLine(const SectionPlace& place, std::string_view key) {
    for (const auto& [name, start] : place.keys) {
        if (platform::equalsIgnoringCase(name, key))
            return start;
    }
    return std::nullopt;
}

} // namespace

std::string withProfileValues(std::string_view iniText, std::string_view section,
                              std::span<const ProfileValue> values) {
    std::string text(iniText);
    const std::string lineEnd = text.find("\r\n") != std::string::npos ? "\r\n" : "\n";
    for (const ProfileValue& value : values) {
        const std::string line = std::string(value.key) + "=\"" + value.value + "\"";
        SectionPlace place = findSection(text, section);
        if (place.end == std::string_view::npos) {
            if (!text.empty() && text.back() != '\n')
                text += lineEnd;
            text += "[" + std::string(section) + "]" + lineEnd + line + lineEnd;
        } else if (const auto start = keyLine(place, value.key)) {
            std::size_t end = text.find('\n', *start);
            end = end == std::string::npos ? text.size() : end;
            if (end > *start && text[end - 1] == '\r')
                --end;
            text.replace(*start, end - *start, line);
        } else {
            std::string added = line + lineEnd;
            if (place.end > 0 && text[place.end - 1] != '\n')
                added = lineEnd + added;
            text.insert(place.end, added);
        }
    }
    return text;
}

platform::Outcome writeProfileValues(const std::string& path, std::string_view section,
                                     std::span<const ProfileValue> values) {
    for (const ProfileValue& value : values) {
        if (value.value.find_first_of("\r\n") != std::string::npos)
            return platform::Failure{path, "cannot hold a line break in " + std::string(value.key),
                                     EINVAL};
    }
    std::string before;
    if (platform::Result<std::string> text = platform::readWholeText(path); text.ok())
        before = std::move(text.value());
    else if (text.failure().error != ENOENT)
        return text.failure();
    return platform::writeTextAtomically(path, withProfileValues(before, section, values),
                                         platform::ExistingFile::Replace);
}

} // namespace tavrix::config
