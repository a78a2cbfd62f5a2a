#include "spray/BuildSteps.h"

#include "picture/FramePicture.h"
#include "picture/PictureHeader.h"
#include "picture/PictureRefusal.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/ProgramName.h"
#include "sizing/FileSize.h"
#include "spray/LogoFolder.h"
#include "spray/MaterialFile.h"
#include "spray/TextureCompiler.h"

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

namespace tavrix::spray {

namespace {} // namespace

BuildSteps::BuildSteps(const BuildRequest& request, const config::IniFile& languageReader,
                       platform::Prompt& prompt, const BuildProgress& progress,
                       const platform::CancelToken& cancel)
    : request_(request), languageReader_(languageReader), prompt_(prompt), progress_(progress),
      cancel_(cancel), files_(prompt,
                              [&languageReader](const std::string& name) {
                                  return config::readOnlyQuestion(languageReader, name);
                              }),
      work_(request.programDirectory) {}

std::string BuildSteps::text(const config::LanguageKey& key,
                             std::initializer_list<std::string_view> values) const {
    return config::languageText(languageReader_, key, values);
}

std::string BuildSteps::failureLine(const platform::Failure& failure) const {
    return config::failureLine(languageReader_, failure);
}

// A write into the game that failed: the system's text, and for a full drive which drive it is
// and what to do, since nothing in the text says where room must be made.
std::string BuildSteps::writeFailureText(const std::string& systemText, int error,
                                         const std::string& path) const {
    if (error != ENOSPC)
        return systemText;
    return text(config::lang::kDriveFull, {systemText, platform::mountPointOf(path)});
}

void BuildSteps::tell(BuildStep step, std::size_t index, std::size_t count,
                      const std::string& path) {
    if (progress_)
        progress_(BuildStage{step, index, count, path});
}

bool BuildSteps::stopRequested() {
    if (cancel_.cancelled())
        report_.stopped = true;
    return report_.stopped;
}

bool BuildSteps::start() {
    // Two builds at once would compile each other's pictures: both use the same work files.
    platform::Result<platform::FolderLock> lock = platform::FolderLock::take(work_.root());
    if (!lock.ok()) {
        const bool busy = lock.failure().error == EWOULDBLOCK;
        refuse(busy
                   ? platform::Failure{request_.programDirectory, text(config::lang::kWorkTreeBusy)}
                   : lock.failure());
        return false;
    }
    workTreeLock_ = std::move(lock.value());
    // Without a game folder the logo folder would lie below the file system's root.
    if (request_.gameFolder.empty()) {
        refuse({{}, text(config::lang::kNoGameFolder)});
        return false;
    }
    std::error_code error;
    // Followed when it is a link: a game moved to another disk is often linked back.
    if (!std::filesystem::is_directory(request_.gameFolder, error)) {
        refuse({request_.gameFolder, text(config::lang::kGameFolderMissing)});
        return false;
    }
    if (const auto failure = ensureLogoFolders(request_.gameFolder, request_.logoFolder);
        failure.failed()) {
        refuse(failure.failure());
        return false;
    }
    return true;
}

void BuildSteps::refuse(const platform::Failure& failure) {
    pictureFailed(failure);
}

void BuildSteps::pictureFailed(const platform::Failure& failure) {
    prompt_.show({config::failureLine(languageReader_, failure), platform::programName(),
                  platform::MessageIcon::Exclamation, platform::Owner::MainWindow});
    report_.failures.push_back(failure);
}

void BuildSteps::showError(const std::string& file, const std::string& message) {
    // The box names the picture: of many, the player must know which one failed.
    showError(platform::Failure{file, message});
}

void BuildSteps::showError(const platform::Failure& failure) {
    prompt_.show({config::failureLine(languageReader_, failure), text(config::lang::kCaptionError),
                  platform::MessageIcon::Error, platform::Owner::None});
    report_.failures.push_back(failure);
}

bool BuildSteps::preparePicture(const std::string& path, const std::string& targa,
                                const TargaSizing& sizing, TargaSize* written) {
    const picture::PictureHeader header = picture::readPictureHeader(path);
    if (header.problem) {
        pictureFailed(picture::pictureRefusal(header, path, languageReader_));
        return false;
    }
    TargaSize size =
        sizing(static_cast<std::int32_t>(header.width), static_cast<std::int32_t>(header.height));
    // The picture's bitmaps go before the compiler runs.
    const auto image =
        picture::loadFrameImage(path, picture::NeededSize{size.width, size.height}, cancel_);
    if (!image.ok()) {
        if (!stopRequested()) // a decode ended because it was asked to is no failure
            pictureFailed(image.failure());
        return false;
    }
    // The decoder's picture decides which way it stands: a HEIF writer may give a turned
    // picture's shown size where the format wants the stored one.
    if ((image.value().width > image.value().height) != (header.width > header.height) &&
        image.value().width != image.value().height && header.width != header.height)
        std::swap(size.width, size.height);
    // The Targa file is ours; the message names the user's picture.
    if (const auto failure =
            picture::writeFrameTarga(image.value(), size.width, size.height, targa);
        failure.failed()) {
        pictureFailed({path, failure->reason, failure->error, failure->text});
        return false;
    }
    if (written)
        *written = size;
    return true;
}

void BuildSteps::compileAndInstall(std::string_view parameters, const std::string& sprayName,
                                   const std::string& file, const SizeLimit& limit,
                                   const Stage& stage) {
    if (stopRequested())
        return;
    tell(BuildStep::Compiling, stage.index, stage.count, stage.shown);
    if (const auto failure =
            runTextureCompiler(request_.compiler, request_.programDirectory, parameters,
                               request_.compilerTimeLimit, cancel_, request_.otherCompilerWait);
        failure.failed()) {
        if (stopRequested())
            return; // ended because it was asked to: no failure of the picture
        // The compiler names its work file; the box names the user's picture or spray.
        showError(platform::Failure{file, failure->reason, failure->error, failure->text});
        return;
    }
    // The texture and its material go in together or not at all.
    if (stopRequested())
        return;
    tell(BuildStep::Installing, stage.index, stage.count, stage.shown);
    const platform::Result<std::int64_t> size = sizing::fileSizeOf(work_.compiledTexture());
    if (!size.ok()) {
        showError(file, text(config::lang::kNoTexture, {failureLine(size.failure())}));
        return;
    }
    if (!installTexture(sprayPath(sprayName, ".vtf"), file))
        return;
    if (size.value() > limit.bytes)
        warnSize(file, size.value(), limit);
    writeMaterial(sprayName, file);
}

bool BuildSteps::installTexture(const std::string& target, const std::string& file) {
    if (!files_.Replace(work_.compiledTexture(), target)) {
        showError(file,
                  writeFailureText(files_.errorText, static_cast<int>(files_.errorCode), target));
        return false;
    }
    report_.installed.push_back(target);
    report_.pictures.push_back(file);
    return true;
}

void BuildSteps::warnSize(const std::string& file, std::int64_t size, const SizeLimit& limit) {
    const std::string warning = config::languageText(
        languageReader_, limit.warning, {std::to_string(size), std::to_string(limit.bytes)});
    prompt_.show({warning, limit.caption ? text(*limit.caption) : platform::programName(),
                  platform::MessageIcon::Exclamation, platform::Owner::MainWindow});
    report_.warnings.push_back(
        {file, text(config::lang::kOverLimit,
                    {std::to_string(size), std::to_string(limit.bytes), text(limit.advice)})});
}

void BuildSteps::writeMaterial(const std::string& sprayName, const std::string& file) {
    const std::string material = sprayPath(sprayName, ".vmt");
    // A material the user keeps at the read-only question stays without a word, as the spray
    // does.
    if (!files_.MayReplace(material))
        return;
    const std::string texture =
        logoTextureName(request_.gameFolder, request_.logoFolder, sprayName);
    if (const auto failure = writeMaterialFile(material, texture); failure.failed())
        showError(file, writeFailureText(failureLine(failure.failure()), failure->error, material));
}

void BuildSteps::deleteFiles(std::initializer_list<std::string> files) {
    // Files only: a folder of a spray's name is the user's, and the install onto it then fails.
    for (const std::string& file : files) {
        if (platform::pathKind(file) == platform::PathKind::File)
            files_.Delete(file);
    }
}

std::string BuildSteps::sprayPath(const std::string& sprayName, std::string_view extension) const {
    return platform::joinPath(request_.logoFolder, sprayName + std::string(extension));
}

BuildReport BuildSteps::finish() {
    report_.complete = report_.failures.empty() && report_.warnings.empty() && !report_.stopped;
    return std::move(report_);
}

} // namespace tavrix::spray
