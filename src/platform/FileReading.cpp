/*
 * Reads regular files into memory through openRegularFile and a loop of partial reads, either
 * refusing a file above a byte limit or cutting it off at a count.
 */
#include "platform/FileReading.h"

#include "platform/RegularFile.h"

#include <algorithm>
#include <cerrno>

namespace tavrix::platform {

namespace {

// Reads into `out` (already sized) until it is full.
Outcome readExactly(const NativeFile& file, const std::string& path, std::byte* out,
                    std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        // readSome gives a negated errno on failure, 0 at the end of the file, or the number of
        // bytes read.
        const std::int64_t got = file.readSome(std::span(out + done, size - done));
        if (got < 0)
            return systemFailure(path, "cannot be read", static_cast<int>(-got), "READERS",
                                 "NotRead");
        // The file ended before the size it reported at open.
        if (got == 0)
            return Failure{path, "became shorter while it was read", 0,
                           ReasonKey{"READERS", "ShorterWhileRead", {}}};
        done += static_cast<std::size_t>(got);
    }
    return {};
}

template <typename Buffer>
Result<Buffer> readInto(const std::string& path, std::uint64_t limit, bool refuseLarger) {
    Result<RegularFile> file = openRegularFile(path);
    if (!file.ok())
        return file.failure();
    // The whole-file readers refuse a file above the limit before reading anything; readFileStart
    // reads up to the limit instead.
    if (refuseLarger && file.value().size() > limit)
        return Failure{path, "is larger than " + std::to_string(limit) + " bytes", EFBIG,
                       ReasonKey{"READERS", "LargerThan", {std::to_string(limit)}}};
    // The buffer is sized to the smaller of the file size and the limit: with a count of 512, a
    // 100-byte file gives 100 bytes and a 10 KB file gives 512.
    Buffer buffer(static_cast<std::size_t>(std::min(file.value().size(), limit)), {});
    if (Outcome failed = readExactly(file.value().file, path,
                                     reinterpret_cast<std::byte*>(buffer.data()), buffer.size());
        failed.failed())
        return failed.failure();
    return buffer;
}

} // namespace

Result<std::vector<std::byte>> readWholeFile(const std::string& path, std::uint64_t limit) {
    return readInto<std::vector<std::byte>>(path, limit, true);
}

Result<std::string> readWholeText(const std::string& path, std::uint64_t limit) {
    return readInto<std::string>(path, limit, true);
}

Result<std::vector<std::byte>> readFileStart(const std::string& path, std::uint64_t count) {
    return readInto<std::vector<std::byte>>(path, count, false);
}

} // namespace tavrix::platform
