#pragma once

#include "platform/FileSystem.h"
#include "platform/Prompt.h"

#include <cstdint>
#include <functional>
#include <string>

namespace tavrix::fileops {

using platform::PathKind;

struct CFExeption;

// Copies, moves and deletes files and folder trees for one handler run. No operation replaces
// an existing file. On failure an operation returns false and leaves the message and the
// system error number in errorText and errorCode, which keep them until the next failure.
class FileOperation {
public:
    // The read-only question about a file of this name.
    using ReadOnlyQuestion = std::function<platform::Message(const std::string& name)>;

    // Read-only questions are asked through `prompt`, in the player's language when `question`
    // is given, in the program's own English otherwise.
    explicit FileOperation(platform::Prompt& prompt, ReadOnlyQuestion question = {})
        : prompt_(prompt), readOnlyQuestion_(std::move(question)) {}

    // Copies a file into a folder, a file onto a file name or a folder with everything in it
    // into a folder. An existing target is never replaced: the copy goes beside it under its
    // copy name (see MakeCopyName). A folder given with its own parent folder copies nothing.
    bool Copy(const std::string& source, const std::string& destination);
    // Renames or moves a file or folder; `to` must not exist.
    bool Move(const std::string& from, const std::string& to);
    // Puts the file `from` in place of the file `to` in one step (see platform::replaceFile);
    // a missing `to` is no failure. A read-only `to` is replaced only when the user agrees, as
    // Delete asks; one the user keeps fails with EEXIST.
    bool Replace(const std::string& from, const std::string& to);
    // Asks, as Delete does, whether the read-only file `path` may go: true when it is no
    // read-only file or the user agreed, false when it stays.
    bool MayReplace(const std::string& path);
    // Deletes a file, or a folder with everything in it; a link goes as a link. A read-only
    // file is deleted only when the user agrees. False only for a system failure; a delete the
    // user cancelled is true with errorCode 0.
    bool Delete(const std::string& path);

    std::string errorText = "No error";
    std::uint32_t errorCode = 0;
    // Ask before a read-only file is deleted; when off, it is deleted without asking.
    bool askReadOnly = true;
    // Kept for callers; copies never replace a file whatever it says.
    bool overwrite = false;
    // Set for good once a read-only file is kept; failures to remove its folders then go
    // unreported.
    bool keptReadOnly = false;
    // How many more subfolders a folder copy may enter; -1 is no limit. Set by every Copy into
    // the source's own tree and back to -1 when Copy ends.
    std::int32_t descentBudget = -1;

private:
    enum class DeleteDecision { GoAhead, Keep };

    void keepFailure(const CFExeption& failure);

    void deleteRecursive(const std::string& path);
    DeleteDecision prepareForDelete(const std::string& path);

    void copyDispatch(const std::string& source, const std::string& destination);
    void copyFolderInto(const std::string& source, std::string destination);
    void copyFileTo(const std::string& source, std::string target);
    void copyDirectory(const std::string& sourceFolder, const std::string& destinationFolder);

    platform::Prompt& prompt_;
    ReadOnlyQuestion readOnlyQuestion_;
};

} // namespace tavrix::fileops
