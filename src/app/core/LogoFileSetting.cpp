/*
 * Sets which spray the game shows by writing a cl_logofile line into the game's config.cfg. The
 * line is built from the texture name and merged into the existing text, in place of the first
 * such line or appended at the end. The file is written only when the text changes, and only after
 * a backup copy. A separate check asks whether any listed game program is running.
 */
#include "app/core/LogoFileSetting.h"

#include "platform/FileReading.h"
#include "platform/FileSystem.h"
#include "platform/FileWriting.h"
#include "platform/Paths.h"
#include "platform/ProcessList.h"
#include "spray/LogoFolder.h"

#include <array>
#include <cctype>
#include <cerrno>

namespace tavrix::app {

namespace {

constexpr std::string_view kVariable = "cl_logofile";

// The names the systems keep of the Source games' programs (Linux's at most 15 characters).
constexpr std::array<std::string_view, 18> kGamePrograms = {
    "hl2_linux",       "hl2.exe",         "tf_linux64",        "tf_win64.exe",
    "tf.exe",          "cstrike_linux64", "cstrike_win64.exe", "hl2mp_linux64",
    "hl2mp_win64.exe", "dod_linux64",     "dod_win64.exe",     "hl1mp_linux64",
    "hl1mp_win64.exe", "left4dead.exe",   "left4dead2.exe",    "gmod",
    "gmod.exe",        "hl2_linux64",
};

bool isLogoFileLine(std::string_view line) {
    std::size_t at = 0;
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t'))
        ++at;
    // Matching is case-insensitive and skips leading spaces and tabs.
    if (line.size() - at < kVariable.size() ||
        !platform::equalsIgnoringCase(line.substr(at, kVariable.size()), kVariable))
        return false;
    const std::size_t after = at + kVariable.size();
    // The name must end here, so a longer variable such as cl_logofile_x is not taken for it.
    return after == line.size() || line[after] == ' ' || line[after] == '\t' || line[after] == '"';
}

} // namespace

std::string logoFileLine(std::string_view textureName) {
    std::string path = "materials/vgui/logos/" + std::string(textureName) + ".vtf";
    for (char& c : path) {
        // Backslashes become forward slashes: the name a\b gives materials/vgui/logos/a/b.vtf.
        if (c == '\\')
            c = '/';
    }
    return std::string(kVariable) + " \"" + path + "\"";
}

std::string withLogoFileLine(const std::string& config, const std::string& line) {
    // The new line uses CRLF if the file has any CRLF, and LF otherwise.
    const std::string lineEnd = config.find("\r\n") != std::string::npos ? "\r\n" : "\n";
    std::string result;
    bool replaced = false;
    std::size_t start = 0;
    while (start < config.size()) {
        std::size_t end = config.find('\n', start);
        end = end == std::string::npos ? config.size() : end + 1;
        std::string_view whole(config.data() + start, end - start);
        std::string_view text = whole;
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.remove_suffix(1);
        if (!replaced && isLogoFileLine(text)) {
            result += line;
            // Only the first matching line is replaced, and it keeps its own line ending; later
            // matches stay as they are.
            result += whole.substr(text.size());
            replaced = true;
        } else {
            result += whole;
        }
        start = end;
    }
    if (!replaced) {
        // A last line without an ending gets one first, so the new line starts on its own: bind x
        // becomes bind x, a line end, the new line and a line end.
        if (!result.empty() && result.back() != '\n')
            result += lineEnd;
        result += line + lineEnd;
    }
    return result;
}

platform::Outcome useSprayInGame(const std::string& gameFolder, std::string_view logoFolder,
                                 std::string_view sprayName) {
    const std::string config =
        platform::joinPath(platform::joinPath(gameFolder, "cfg"), "config.cfg");
    if (platform::pathKind(config) == platform::PathKind::Missing)
        return platform::Failure{config, "is missing: start the game once first", ENOENT,
                                 platform::ReasonKey{"REASONS", "NoGameConfig", {}}};
    const auto before = platform::readWholeText(config, 16ull << 20);
    if (!before.ok())
        return before.failure();
    const std::string after = withLogoFileLine(
        before.value(), logoFileLine(spray::logoTextureName(gameFolder, logoFolder, sprayName)));
    // An unchanged config is not written and gets no backup.
    if (after == before.value())
        return {};
    // The old text is saved to config.cfg.bak first; if that fails, the config is left untouched.
    if (platform::Outcome kept = platform::writeTextAtomically(config + ".bak", before.value(),
                                                               platform::ExistingFile::Replace);
        kept.failed())
        return kept;
    return platform::writeTextAtomically(config, after, platform::ExistingFile::Replace);
}

bool aSourceGameRuns() {
    for (const std::string_view program : kGamePrograms) {
        const platform::Result<bool> runs = platform::isProcessRunning(program);
        // A process check that fails counts as a running game.
        if (!runs.ok() || runs.value())
            return true;
    }
    return false;
}

} // namespace tavrix::app
