#pragma once

#include "build/SprayBuild.h"
#include "build/WorkTree.h"
#include "config/LanguageTexts.h"
#include "fileops/FileOperation.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tavrix::build {

// The steps both builds share, on the state of one build: its request, its file operation, the
// logo folder it writes into, and the report it fills. Every box shown is also noted in the
// report as a failure of the file it names.
class BuildSteps {
public:
    BuildSteps(const BuildRequest& request, const config::IniFile& languageReader,
               platform::Prompt& prompt);

    // Checks that the choice names an existing game folder and makes the logo folders below it;
    // false (after a message) when there is nowhere to put sprays.
    bool prepareLogoFolder();

    // Refuses the whole build with a warning.
    void refuse(const platform::Failure& failure);
    // A picture that cannot be read or prepared: a warning that names it.
    void pictureFailed(const platform::Failure& failure);
    // The "Error" box of a spray that failed, noted against `file`.
    void showError(const std::string& file, const std::string& text);
    // The size warning of a spray over `limit` bytes: the language text `key`, with `caption`
    // (the program's name when empty).
    void warnSize(const std::string& file, std::int64_t size, std::int64_t limit,
                  config::LanguageKey key, std::string_view caption = {});

    // Replaces the spray `target` by the compiled texture; false after an "Error" box.
    bool installTexture(const std::string& compiled, const std::string& target,
                        const std::string& file);
    // Replaces the material beside the spray; a material the user kept at the read-only question
    // stays without a word, as the spray does.
    void writeMaterial(const std::string& sprayName, const std::string& file);
    // Deletes those of the files that are there (asking before a read-only one); a missing file is
    // no failure, and a folder of such a name is never deleted.
    void deleteFiles(std::initializer_list<std::string> files);

    std::string sprayPath(const std::string& sprayName, std::string_view extension) const;
    const WorkTree& work() const { return work_; }
    const BuildRequest& request() const { return request_; }
    fileops::FileOperation& files() { return files_; }

    BuildReport finish();

private:
    const BuildRequest& request_;
    const config::IniFile& languageReader_;
    platform::Prompt& prompt_;
    fileops::FileOperation files_;
    WorkTree work_;
    std::string logoFolder_;
    BuildReport report_;
};

} // namespace tavrix::build
