/*
 * Writes files on Windows in the same steps as on POSIX: a hidden temporary file is created with
 * CREATE_NEW beside the target, filled with WriteFile, closed, and moved into place with
 * renameNoReplace or replaceFile. Only a replacement is flushed before the move. writeAll reaches
 * the same writing loop from a C runtime descriptor through _get_osfhandle, and syncFolder has
 * nothing to do. Failures become errno-style codes, so callers see the same EEXIST as on POSIX.
 */
#include "platform/FileWriting.h"

#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/WindowsText.h"

#include <atomic>
#include <cerrno>
#include <io.h>
#include <windows.h>

namespace tavrix::platform {

namespace {

// The language file's texts, named as written there.
Failure notWritten(const std::string& file, int error) {
    return systemFailure(file, "cannot be written", error, "REASONS", "NotWritten");
}

// A fresh hidden file beside `path`, named after it, this process and a counter.
HANDLE createTemporaryBeside(const std::string& path, std::string& temporary, int& error) {
    static std::atomic<unsigned> counter{0};
    std::string hidden(1, '.');
    hidden.append(afterLastSeparator(path)).append(".");
    hidden.append(std::to_string(::GetCurrentProcessId())).push_back('.');
    const std::string_view folder = beforeLastSeparator(path);
    for (int attempt = 0;; ++attempt) {
        const std::string name = hidden + std::to_string(counter++);
        // The bare name is used only when the path has neither a folder part nor any separator, so
        // "slot.dat" gives ".slot.dat.<pid>.<n>" in the current folder.
        temporary = folder.empty() && path.find_first_of(kSeparators) == std::string::npos
                        ? name
                        : joinPath(folder, name);
        // CREATE_NEW fails on any existing name, and share mode 0 keeps other programs out of the
        // half-written file.
        const HANDLE file = ::CreateFileW(win32Path(temporary).c_str(), GENERIC_WRITE, 0, nullptr,
                                          CREATE_NEW, FILE_ATTRIBUTE_HIDDEN, nullptr);
        // Set on every try, so when the loop returns it holds the last attempt's code, or 0 on
        // success.
        error = file == INVALID_HANDLE_VALUE ? lastErrno() : 0;
        if (error != EEXIST || attempt == 99)
            return file;
    }
}

int writeEverything(HANDLE file, std::span<const std::byte> bytes) {
    while (!bytes.empty()) {
        // WriteFile takes a DWORD count, so at most 1 GiB (1 << 30 bytes) goes into each call; a 3
        // GiB buffer needs at least three calls.
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!::WriteFile(file, bytes.data(), chunk, &written, nullptr))
            return lastErrno();
        // A call that writes nothing would loop forever, so it is reported as EIO.
        if (written == 0)
            return EIO;
        bytes = bytes.subspan(written);
    }
    return 0;
}

// A replacement is flushed before it takes the old file's place: MoveFileExW replaces in one
// step, and what it puts there must be complete on the disk too.
int fill(HANDLE file, std::span<const std::byte> bytes, ExistingFile existing) {
    int error = writeEverything(file, bytes);
    if (error == 0 && existing == ExistingFile::Replace && !::FlushFileBuffers(file))
        error = lastErrno();
    // The handle is always closed, and the first error from writing, flushing or closing is the
    // one returned.
    if (!::CloseHandle(file) && error == 0)
        error = lastErrno();
    return error;
}

int renameIntoPlace(const std::string& temporary, const std::string& path, ExistingFile existing) {
    if (existing == ExistingFile::Keep)
        return errnoOf(renameNoReplace(temporary, path));
    return errnoOf(replaceFile(temporary, path));
}

} // namespace

Outcome writeAll(int fd, std::span<const std::byte> bytes, const std::string& file) {
    // _get_osfhandle maps a C runtime descriptor to its Windows handle; an invalid descriptor
    // gives EBADF.
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    if (handle == INVALID_HANDLE_VALUE)
        return notWritten(file, EBADF);
    if (const int error = writeEverything(handle, bytes))
        return notWritten(file, error);
    return {};
}

Outcome writeFileAtomically(const std::string& path, std::span<const std::byte> bytes,
                            ExistingFile existing) {
    std::string temporary;
    int error = 0;
    const HANDLE file = createTemporaryBeside(path, temporary, error);
    if (file == INVALID_HANDLE_VALUE)
        return notWritten(path, error);
    error = fill(file, bytes, existing);
    if (error == 0)
        error = renameIntoPlace(temporary, path, existing);
    if (error != 0) {
        ::DeleteFileW(win32Path(temporary).c_str());
        if (error == EEXIST)
            return systemFailure(path, "already exists", error, "READERS", "AlreadyExists");
        return notWritten(path, error);
    }
    return {};
}

Outcome writeTextAtomically(const std::string& path, const std::string& text,
                            ExistingFile existing) {
    return writeFileAtomically(path, std::as_bytes(std::span<const char>(text.data(), text.size())),
                               existing);
}

// Always gives 0; the folder is not looked at.
int syncFolder(const std::string&) {
    // NTFS journals a folder's entries itself; MOVEFILE_WRITE_THROUGH waits for them.
    return 0;
}

} // namespace tavrix::platform
