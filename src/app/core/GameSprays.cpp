/*
 * Lists a logo folder's .vtf files, reading each one whole (up to a size cap) to take its width,
 * height and frame count from its header. A texture that cannot be read is recorded and skipped,
 * so the listing does not fail. Lookup is by exact name, and trashing moves the material before
 * the texture.
 */
#include "app/core/GameSprays.h"

#include "compiler/VtfReader.h"
#include "platform/FileReading.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Trash.h"

#include <cerrno>

namespace tavrix::app {

namespace {

// Far above the games' 512 KiB: a larger file is not a spray the game would show anyway.
constexpr std::uint64_t kLargestTexture = 64ull << 20;

bool isTextureName(std::string_view name) {
    return name.size() > 4 && platform::equalsIgnoringCase(name.substr(name.size() - 4), ".vtf");
}

platform::Result<GameSpray> readSpray(const platform::FolderEntry& entry) {
    // A file over the cap fails here and goes to the unreadable list.
    const auto bytes = platform::readWholeFile(entry.path, kLargestTexture);
    if (!bytes.ok())
        return bytes.failure();
    const auto header = compiler::readVtfHeader(bytes.value());
    // The header reader's error becomes a failure of this file, with no system error code.
    if (!header.ok())
        return platform::Failure{entry.path, header.failure().reason, 0, header.failure().text};
    // isTextureName guarantees the last four characters are the extension, so cutting four gives
    // both the stem and the material path: logo.vtf gives logo and logo.vmt.
    const std::string stem = entry.name.substr(0, entry.name.size() - 4);
    return GameSpray{stem,
                     entry.path,
                     entry.path.substr(0, entry.path.size() - 4) + ".vmt",
                     header.value().width,
                     header.value().height,
                     header.value().frames,
                     bytes.value().size()};
}

} // namespace

platform::Result<LogoFolderContents> listGameSprays(const std::string& logoFolder) {
    // Only a folder that exists but cannot be listed fails.
    if (platform::pathKind(logoFolder) == platform::PathKind::Missing)
        return LogoFolderContents{};
    const auto entries = platform::listFolder(logoFolder);
    if (!entries.ok())
        return entries.failure();
    LogoFolderContents contents;
    for (const platform::FolderEntry& entry : entries.value()) {
        if (entry.isFolder || !isTextureName(entry.name))
            continue;
        auto spray = readSpray(entry);
        if (spray.ok())
            contents.sprays.push_back(std::move(spray.value()));
        else
            contents.unreadable.push_back(spray.failure());
    }
    return contents;
}

const GameSpray* findGameSpray(const LogoFolderContents& contents, const std::string& name) {
    for (const GameSpray& spray : contents.sprays) {
        if (spray.name == name)
            return &spray;
    }
    return nullptr;
}

platform::Outcome trashGameSpray(const GameSpray& spray) {
    // The material is moved only when it is a file; a missing material doesn't stop the texture
    // from going.
    if (platform::pathKind(spray.material) == platform::PathKind::File) {
        if (platform::Outcome failed = platform::moveToTrash(spray.material); failed.failed())
            return failed;
    }
    return platform::moveToTrash(spray.texture);
}

} // namespace tavrix::app
