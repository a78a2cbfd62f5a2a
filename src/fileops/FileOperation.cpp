/*
 * Moves, replaces and deletes files and folder trees, and asks before a read-only file goes. Move,
 * Replace and Delete each run their work inside a try block, turn any CFExeption into errorText
 * and errorCode through keepFailure, and return false, except that Delete returns true for a
 * failure with code 0. Delete walks the tree through deleteRecursive, which empties a folder
 * before removing it. Replace, through MayReplace, and the file branch of deleteRecursive both
 * pass through prepareForDelete, which may ask the user. keptReadOnly is set whenever a file is
 * kept or the question is cancelled, and it is shared by all of them.
 */
#include "fileops/FileOperation.h"

#include "fileops/CFExeption.h"
#include "platform/Paths.h"

#include <cerrno>
#include <vector>

namespace tavrix::fileops {

void FileOperation::keepFailure(const CFExeption& failure) {
    errorText = failure.text;
    errorCode = failure.code;
}

bool FileOperation::Move(const std::string& from, const std::string& to) {
    try {
        if (const int error = platform::errnoOf(platform::renameNoReplace(from, to)))
            throw CFExeption::fromSystemError(error);
        return true;
    } catch (const CFExeption& failure) {
        keepFailure(failure);
        return false;
    }
}

bool FileOperation::Replace(const std::string& from, const std::string& to) {
    try {
        // A kept or cancelled read-only target is reported as EEXIST, so errorCode is nonzero and
        // the outcome is never taken for success.
        if (!MayReplace(to))
            throw CFExeption::fromSystemError(EEXIST);
        if (const int error = platform::errnoOf(platform::replaceFile(from, to)))
            throw CFExeption::fromSystemError(error);
        return true;
    } catch (const CFExeption& failure) {
        keepFailure(failure);
        return false;
    }
}

bool FileOperation::MayReplace(const std::string& path) {
    // Folders, missing paths and unreadable paths are not asked about; Replace then leaves it to
    // replaceFile to succeed or fail.
    if (platform::pathKind(path) != PathKind::File)
        return true;
    try {
        if (prepareForDelete(path) == DeleteDecision::GoAhead)
            return true;
    } catch (const CFExeption&) {
        // Cancel at the question: the file stays, as with No.
    }
    // Reached on No, on a failed makeWritable, on an attribute that cannot be read, and on Cancel.
    keptReadOnly = true;
    return false;
}

bool FileOperation::Delete(const std::string& path) {
    try {
        deleteRecursive(path);
        return true;
    } catch (const CFExeption& failure) {
        keepFailure(failure);
        // Only the Cancel in prepareForDelete throws code 0; every errno-based throw here carries
        // a nonzero code and so returns false.
        return failure.code == 0; // the user cancelled
    }
}

// Anything that is not a file (a folder, or a path that is missing or unreadable) is emptied
// and removed as a folder, so a missing path fails with rmdir's error.
void FileOperation::deleteRecursive(const std::string& path) {
    if (platform::pathKind(path) == PathKind::File) {
        if (prepareForDelete(path) == DeleteDecision::Keep) {
            keptReadOnly = true;
            return;
        }
        if (const int error = platform::errnoOf(platform::removeFile(path)))
            throw CFExeption::fromSystemError(error);
        return;
    }
    // A folder that cannot be listed is left to rmdir, whose error says why.
    if (const auto entries = platform::listFolder(path); entries.ok()) {
        for (const auto& entry : entries.value()) {
            if (entry.name != "." && entry.name != "..")
                deleteRecursive(entry.path);
        }
    }
    const int error = platform::errnoOf(platform::removeFolder(path));
    // A folder still holding a kept file cannot be removed; without this check, a deliberate keep
    // would surface as a failure.
    if (error != 0 && !keptReadOnly)
        throw CFExeption::fromSystemError(error);
}

FileOperation::DeleteDecision FileOperation::prepareForDelete(const std::string& path) {
    const platform::Result<bool> readOnly = platform::isReadOnly(path);
    // When the attribute cannot be read, the file is kept, and the caller records it as a kept
    // read-only file.
    if (!readOnly.ok())
        return DeleteDecision::Keep;
    if (!readOnly.value() || !askReadOnly)
        return DeleteDecision::GoAhead;
    const std::string name(platform::afterLastSeparator(path));
    const platform::Answer answer = prompt_.ask(
        readOnlyQuestion_
            ? readOnlyQuestion_(name)
            : platform::Message{name + " is read olny. Do you want delete it?", "Warning",
                                platform::MessageIcon::Question, platform::Owner::None});
    switch (answer) {
    case platform::Answer::Yes:
        // Yes clears the read-only attribute first; if that fails, the file stays rather than
        // failing the delete.
        return platform::makeWritable(path).failed() ? DeleteDecision::Keep
                                                     : DeleteDecision::GoAhead;
    case platform::Answer::No:
        return DeleteDecision::Keep;
    case platform::Answer::Cancel:
        keptReadOnly = true;
        // Code 0 unwinds the whole Delete, so entries not yet visited stay untouched, and Delete
        // reports it as true.
        throw CFExeption::fromSystemError(0);
    }
    // Any other answer goes ahead.
    return DeleteDecision::GoAhead;
}

} // namespace tavrix::fileops
