#pragma once

#include "config/LanguageTexts.h"
#include "fileops/FileOperation.h"
#include "platform/FolderLock.h"
#include "spray/SprayBuild.h"
#include "spray/WorkTree.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace tavrix::spray {

// The largest spray the game takes, and what the build says about one that is larger: the
// warning's text takes the spray's size (%1) and the limit (%2) in bytes.
struct SizeLimit {
    std::int64_t bytes;
    config::LanguageKey warning; // the language text of the warning box
    // The box's caption; the program's name when none.
    std::optional<config::LanguageKey> caption;
    config::LanguageKey advice; // how to make the spray smaller
};

// The size in pixels of the Targa file that a picture becomes.
struct TargaSize {
    std::int32_t width;
    std::int32_t height;
};
// Picks it from the picture's own upright width and height, as its header tells them.
using TargaSizing = std::function<TargaSize(std::int32_t width, std::int32_t height)>;

// The steps both builds share, on the state of one build: its request, its file operation, the
// work tree it holds, and the report it fills. Every box shown is also noted in the report, as a
// failure or a warning about the file it names.
class BuildSteps {
public:
    BuildSteps(const BuildRequest& request, const config::IniFile& languageReader,
               platform::Prompt& prompt, const BuildProgress& progress,
               const platform::CancelToken& cancel);

    // Takes the work tree for this build, checks that the choice names an existing game folder
    // and makes the logo folders below it; false (after a message) when another build holds the
    // work tree or there is nowhere to put sprays.
    bool start();

    // A text of the build's language file with its placeholders filled in.
    std::string text(const config::LanguageKey& key,
                     std::initializer_list<std::string_view> values = {}) const;
    // "FILE: REASON" of a failure, its reason in the build's language where it names its text.
    std::string failureLine(const platform::Failure& failure) const;

    // Tells whoever follows the build that a step begins.
    void tell(BuildStep step, std::size_t index, std::size_t count, const std::string& path);
    // True, and noted in the report, once the build is to stop: the caller then skips the rest.
    bool stopRequested();
    bool stopped() const { return report_.stopped; }

    // Refuses the whole build with a warning.
    void refuse(const platform::Failure& failure);
    // A picture that cannot be read or prepared: a warning that names it.
    void pictureFailed(const platform::Failure& failure);
    // The "Error" box of a spray that failed, noted against `file`.
    void showError(const std::string& file, const std::string& message);
    // The same for a failure whose box names its file: "FILE: REASON".
    void showError(const platform::Failure& failure);

    // Loads the picture at `path` and writes it as the Targa file `targa`, of the size `sizing`
    // picks from the picture's header; a picture above the picture limit is refused before it is
    // decoded, and one is decoded no larger than that size needs. False after a warning that names
    // the picture, never a work file.
    // `written`, when given, gets the sides the Targa file was written at.
    bool preparePicture(const std::string& path, const std::string& targa,
                        const TargaSizing& sizing, TargaSize* written = nullptr);

    // Runs the compiler with `parameters` and installs its texture as the spray `sprayName`, then
    // its material. The old spray of that name is replaced in one step (after the read-only
    // question) and stays as it was, its material too, when the compile or the install fails or
    // the build is stopped before the install. Failures and the size warning are noted against
    // `file`; the steps are told as `stage` with `shown` as their path.
    struct Stage {
        std::size_t index;
        std::size_t count;
        std::string shown;
    };
    void compileAndInstall(std::string_view parameters, const std::string& sprayName,
                           const std::string& file, const SizeLimit& limit, const Stage& stage);

    // Deletes those of the files that are there (asking before a read-only one); a missing file is
    // no failure, and a folder of such a name is never deleted.
    void deleteFiles(std::initializer_list<std::string> files);

    std::string sprayPath(const std::string& sprayName, std::string_view extension) const;
    const WorkTree& work() const { return work_; }
    const BuildRequest& request() const { return request_; }
    fileops::FileOperation& files() { return files_; }

    BuildReport finish();

private:
    bool installTexture(const std::string& target, const std::string& file);
    std::string writeFailureText(const std::string& systemText, int error,
                                 const std::string& path) const;
    void warnSize(const std::string& file, std::int64_t size, const SizeLimit& limit);
    void writeMaterial(const std::string& sprayName, const std::string& file);

    const BuildRequest& request_;
    const config::IniFile& languageReader_;
    platform::Prompt& prompt_;
    const BuildProgress& progress_;
    const platform::CancelToken& cancel_;
    fileops::FileOperation files_;
    WorkTree work_;
    platform::FolderLock workTreeLock_;
    BuildReport report_;
};

} // namespace tavrix::spray
