#include "import/ImportFlow.h"

#include "config/LanguageTexts.h"
#include "config/ReaderTexts.h"
#include "fileops/FileOperation.h"
#include "import/GifFramePlayer.h"
#include "import/GifFrameSplitter.h"
#include "import/ImportFolder.h"
#include "import/Wad3Importer.h"
#include "platform/FileReading.h"
#include "platform/FileSystem.h"
#include "platform/FileWriting.h"
#include "platform/MappedFile.h"
#include "platform/Paths.h"
#include "platform/ProgramName.h"

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <optional>

namespace tavrix::import {

namespace {

// The failure, named after the file the player chose, its reason and language text kept.
platform::Failure withFile(platform::Failure failure, const std::string& path) {
    failure.file = path;
    return failure;
}

// The chosen file's name without its folder and without its last extension.
std::string nameWithoutExtension(const std::string& path) {
    const std::string_view name = platform::afterLastSeparator(path);
    return std::string(name.substr(0, name.rfind('.')));
}

void showError(platform::Prompt& prompt, const config::IniFile* texts,
               const config::LanguageKey& key, const char* written) {
    prompt.show({texts ? config::languageText(*texts, key) : std::string(written),
                 platform::programName(), platform::MessageIcon::None,
                 platform::Owner::MainWindow});
}

// Copies the chosen file to "~temp.wad" in the program directory, or to "~temp1.wad" and so on
// when that name is taken: a file left from an earlier run, or the user's own, is never read
// or replaced. The errno of the failed copy when there is none.
platform::Result<std::string> copyToFreshTemporary(const std::string& chosenPath,
                                                   const std::string& programDirectory) {
    constexpr int kAttempts = 1000;
    int error = EEXIST;
    for (int attempt = 0; attempt < kAttempts && error == EEXIST; ++attempt) {
        const std::string suffix = attempt == 0 ? "" : std::to_string(attempt);
        const std::string temporary =
            platform::joinPath(programDirectory, "~temp" + suffix + ".wad");
        error = platform::errnoOf(platform::copyFileExclusive(chosenPath, temporary));
        if (error == 0) {
            // The copy keeps the chosen file's permissions; a read-only one would make deleting
            // our own copy ask the user. So a copy that cannot be made writable is a failed
            // copy, and goes again at once.
            const platform::Outcome writable = platform::makeWritable(temporary);
            if (!writable.failed())
                return temporary;
            error = writable->error;
            (void)platform::removeFile(temporary); // unlinking needs no write permission
        }
    }
    return config::keyedSystemFailure(chosenPath, config::lang::kReasonNotCopiedIn,
                                      "cannot be copied into the program directory", error);
}

// The spray of the chosen file: its header is checked where it lies, then the spray is read
// from a temporary copy that is deleted again.
platform::Result<std::vector<std::byte>> readSprayOf(const std::string& chosenPath,
                                                     const std::string& programDirectory,
                                                     platform::Prompt& prompt,
                                                     const platform::CancelToken& cancel,
                                                     const config::IniFile* texts) {
    Wad3Importer importer(prompt, &platform::MappedFile::openReadOnly, texts);
    if (platform::Outcome refused = importer.checkHeader(chosenPath); refused.failed())
        return refused.failure();
    if (cancel.cancelled())
        return platform::Failure{chosenPath, kImportStopped};
    platform::Result<std::string> temporary = copyToFreshTemporary(chosenPath, programDirectory);
    if (!temporary.ok()) {
        showError(prompt, texts, config::lang::kImportCopyFailed, "ERROR: fo.Copy(Source-File)");
        return temporary.failure();
    }
    platform::Result<std::vector<std::byte>> picture =
        importer.readSpray(temporary.value(), cancel);
    fileops::FileOperation::ReadOnlyQuestion question;
    if (texts != nullptr) {
        question = [texts](const std::string& name) {
            return config::readOnlyQuestion(*texts, name);
        };
    }
    if (!fileops::FileOperation(prompt, std::move(question)).Delete(temporary.value()))
        showError(prompt, texts, config::lang::kImportDeleteFailed,
                  "ERROR: fo.Delete(TMP-File in WorkingDir)");
    if (!picture.ok())
        return withFile(picture.failure(), chosenPath);
    if (picture.value().empty())
        return platform::Failure{chosenPath,
                                 texts ? config::languageText(*texts, config::lang::kImportNoSpray)
                                       : std::string("holds no spray picture"),
                                 0};
    if (cancel.cancelled())
        return platform::Failure{chosenPath, kImportStopped};
    return picture;
}

// The frame file's name, with the frame number of at least three digits.
std::string frameFileName(const std::string& title, int number, int frame) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%.3d", frame);
    return title + "_i" + std::to_string(number) + "f" + digits + ".gif";
}

// The first frame name of this number that a file of the import folder holds already.
std::optional<std::string> takenFrameName(const std::string& programDirectory,
                                          const std::string& title, int number, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        std::string path = importFolderPath(programDirectory, frameFileName(title, number, frame));
        if (platform::pathKind(path) != platform::PathKind::Missing)
            return path;
    }
    return std::nullopt;
}

// Creates one frame file; it appears only complete and never replaces a file (EEXIST).
platform::Outcome writeFrame(const std::string& path, const std::vector<std::byte>& frame) {
    return platform::writeFileAtomically(path, frame, platform::ExistingFile::Keep);
}

// How one import is followed and stopped.
struct ImportWatch {
    const ImportProgress& progress;
    const platform::CancelToken& cancel;
};

// Writes every frame under one import number, noting each file in `result`. When a name turns
// out to be taken (EEXIST) the files written under the number are removed again, so that the
// next number can be tried.
platform::Outcome writeFrames(platform::Bytes gif, const std::string& chosenPath,
                              const std::string& programDirectory, const std::string& title,
                              int number, const ImportWatch& watch, GifImport& result) {
    GifFramePlayer player;
    const platform::Result<int> counted = player.load(gif);
    if (!counted.ok())
        return withFile(counted.failure(), chosenPath);
    const int frames = counted.value();
    if (auto taken = takenFrameName(programDirectory, title, number, frames))
        return config::keyedFailure(*taken, config::lang::kReaderAlreadyExists, "already exists",
                                    {}, EEXIST);
    platform::Outcome failed = player.play([&](PlayedFrame&& frame) -> platform::Outcome {
        if (watch.cancel.cancelled()) {
            result.stopped = true;
            return platform::Failure{chosenPath, kImportStopped};
        }
        std::string path =
            importFolderPath(programDirectory, frameFileName(title, number, frame.number));
        if (platform::Outcome notWritten = writeFrame(path, frame.file); notWritten.failed())
            return notWritten;
        result.writtenPaths.push_back(std::move(path));
        result.frameDelays.push_back(frame.delay);
        if (watch.progress)
            watch.progress(static_cast<int>(result.writtenPaths.size()), frames);
        return {};
    });
    if (failed.failed() && failed->file.empty())
        failed->file = chosenPath; // the GIF could not be played further
    if (failed.failed() && failed->error == EEXIST) {
        // A frame that cannot be removed stays in the import folder, so it stays listed, and the
        // import ends with why: another number would leave it behind unnamed.
        std::vector<std::string> kept;
        std::vector<std::uint16_t> keptDelays;
        platform::Outcome notRemoved;
        for (std::size_t i = 0; i < result.writtenPaths.size(); ++i) {
            platform::Outcome removed = platform::removeFile(result.writtenPaths[i]);
            if (!removed.failed())
                continue;
            kept.push_back(result.writtenPaths[i]);
            keptDelays.push_back(result.frameDelays[i]);
            if (!notRemoved.failed())
                notRemoved = std::move(removed);
        }
        result.writtenPaths = std::move(kept);
        result.frameDelays = std::move(keptDelays);
        if (notRemoved.failed())
            return notRemoved;
    }
    return failed;
}

} // namespace

GifImport importAnimatedGif(const std::string& chosenPath, const std::string& programDirectory,
                            ImportCounter& counter, const ImportProgress& progress,
                            const platform::CancelToken& cancel) {
    // Mapped rather than read: a GIF of many whole frames is tens of megabytes, which a read
    // would first clear and then copy.
    const platform::Result<platform::MappedFile> mapped =
        platform::MappedFile::openReadOnly(chosenPath);
    if (!mapped.ok())
        return {{}, {}, mapped.failure()};
    const platform::Bytes gif = mapped.value().bytes();
    if (gif.size() > platform::kDefaultReadLimit)
        return {{},
                {},
                config::keyedFailure(chosenPath, config::lang::kReaderLargerThan,
                                     "is larger than %1 bytes",
                                     {std::to_string(platform::kDefaultReadLimit)}, EFBIG)};
    const platform::Result<int> counted = GifFramePlayer().load(gif);
    if (!counted.ok()) {
        GifImport refused{{}, {}, withFile(counted.failure(), chosenPath)};
        if (counted.failure().reason == kNotAGif)
            refused.refusal = GifRefusal::NotGif;
        return refused;
    }
    const int frames = counted.value();
    // A still picture is not split, and uses no import number.
    if (frames < 2)
        return {{},
                {},
                config::keyedFailure(chosenPath, config::lang::kReaderGifNotAnimated,
                                     "is not animated: it holds fewer than two frames"),
                0,
                false,
                GifRefusal::NotAnimated};
    const std::string title = nameWithoutExtension(chosenPath);
    GifImport result;
    result.frames = frames;
    const ImportWatch watch{progress, cancel};
    const platform::Result<int> number = writeUnderFreeNumber(counter, chosenPath, [&](int n) {
        return writeFrames(gif, chosenPath, programDirectory, title, n, watch, result);
    });
    if (!number.ok())
        result.failure = number.failure();
    return result;
}

ImportResult importHalfLifeSpray(const std::string& chosenPath, const std::string& programDirectory,
                                 ImportCounter& counter, platform::Prompt& prompt,
                                 const platform::CancelToken& cancel,
                                 const config::IniFile* texts) {
    // Each spray import takes its number first, whether or not it writes a picture.
    const std::optional<int> reserved = counter.advance();
    if (!reserved)
        return config::keyedFailure(chosenPath, config::lang::kReaderNoImportNumberLeft,
                                    kNoImportNumberLeft, {}, EOVERFLOW);
    const platform::Result<std::vector<std::byte>> picture =
        readSprayOf(chosenPath, programDirectory, prompt, cancel, texts);
    if (!picture.ok())
        return picture.failure();
    const std::string title = nameWithoutExtension(chosenPath);
    const auto pathOf = [&](int number) {
        return importFolderPath(programDirectory, title + "_i" + std::to_string(number) + ".pcx");
    };
    Wad3Importer writer(prompt, &platform::MappedFile::openReadOnly, texts);
    const auto write = [&](int number) {
        return writer.writePicture(pathOf(number), picture.value());
    };
    platform::Result<int> number = *reserved;
    if (platform::Outcome failure = write(*reserved); failure.failed()) {
        if (failure->error != EEXIST)
            return failure.failure();
        number = writeUnderFreeNumber(counter, chosenPath, write);
    }
    if (!number.ok())
        return number.failure();
    return std::vector<std::string>{pathOf(number.value())};
}

} // namespace tavrix::import
