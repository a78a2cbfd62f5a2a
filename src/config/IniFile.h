#pragma once

#include "platform/Result.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tavrix::config {

// Reader of one INI file under the profile-string rules: section and key names match without
// regard to case, the value is the text after "=" without surrounding blanks and without one pair
// of enclosing quotes, ";" starts a comment line, the first match wins, and a missing file,
// section or key gives the default. The text is kept in memory and read again only when the
// file's stamp (which file, size, times of writing) differs from the one read: an edit shows at
// the next look-up, while look-ups of an unchanged file open nothing. Copies share what was read;
// look-ups may come from any thread.
class IniFile {
public:
    IniFile() = default;
    explicit IniFile(std::optional<std::string> path) { SetPath(std::move(path)); }

    // With a path the reader reads that file from now on; with none it reads nothing.
    void SetPath(std::optional<std::string> path);
    const std::optional<std::string>& path() const { return path_; }

    // Why the file, which is there, cannot be read (a folder or pipe in its place included): it
    // would give nothing but defaults. Nothing when it reads, or is missing, which gives the
    // defaults by the rules.
    platform::Outcome unreadable() const;

    // The whole value, whatever its length; the default (empty when none) when the section or the
    // key is empty or missing, or the file cannot be read.
    std::string GetString(std::string_view section, std::string_view key,
                          std::optional<std::string_view> defaultValue = std::nullopt) const;

    // Copies the value, cut to buffer.size() - 1 characters, into buffer with a terminating zero
    // and returns the number of characters copied. An empty buffer receives nothing.
    std::size_t GetText(std::string_view section, std::string_view key, std::span<char> buffer,
                        std::string_view defaultValue = {}) const;

    // "true" or "yes" in any case give true; anything else counts as a decimal number read as
    // strtol does (not zero: true). An empty value gives the default. Only the first 63
    // characters of the value count.
    bool GetBool(std::string_view section, std::string_view key, bool defaultValue) const;

private:
    struct Cache;
    // The file's text as last read, or nothing when it cannot be read.
    std::shared_ptr<const std::string> currentText() const;

    std::optional<std::string> path_;
    std::shared_ptr<Cache> cache_;
};

// The value of key in section of an INI text, by the rules above; nothing when absent.
std::optional<std::string> findProfileValue(std::string_view iniText, std::string_view section,
                                            std::string_view key);

// A key and the value to write for it.
struct ProfileValue {
    std::string_view key;
    std::string value;
};

// The INI text with each key of `values` set in `section`: the line that the reader would find is
// replaced, a missing key is added at the end of the section's first occurrence, a missing section
// at the end of the text. Every other byte stays; new lines take the text's own line ends. Values
// are written in quotes, which the reader takes off, so that blanks at their ends survive.
std::string withProfileValues(std::string_view iniText, std::string_view section,
                              std::span<const ProfileValue> values);

// The same done to a file, written safely (a missing file is made). A value holding a line break
// cannot be written and fails with EINVAL, the file untouched.
platform::Outcome writeProfileValues(const std::string& path, std::string_view section,
                                     std::span<const ProfileValue> values);

} // namespace tavrix::config
