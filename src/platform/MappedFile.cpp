/*
 * Builds the failures of opening and mapping a file, recovers a failure's stage from its reason,
 * and moves a mapping between owners.
 */
#include "platform/MappedFile.h"

#include <utility>

namespace tavrix::platform {

namespace {

// stageOf recognizes a stage by these texts, so failure and stageOf must use the same ones.
constexpr const char* kOpenFailed = "cannot be opened";
constexpr const char* kSizeFailed = "cannot be measured";
constexpr const char* kMapFailed = "cannot be mapped into memory";

} // namespace

Failure MappedFile::failure(Stage stage, const std::string& path, int error) {
    switch (stage) {
    case Stage::Open:
        // Open, and any value outside the enum, falls through to the open failure below.
        break;
    case Stage::Size:
        return systemFailure(path, kSizeFailed, error, "REASONS", "NotMeasured");
    case Stage::Map:
        return systemFailure(path, kMapFailed, error, "REASONS", "NotMapped");
    }
    return systemFailure(path, kOpenFailed, error, "READERS", "NotOpened");
}

MappedFile::Stage MappedFile::stageOf(const Failure& failure) {
    // A failure whose reason starts with neither text counts as Open.
    if (failure.reason.starts_with(kSizeFailed))
        return Stage::Size;
    if (failure.reason.starts_with(kMapFailed))
        return Stage::Map;
    return Stage::Open;
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    // A self-move is skipped, since reset would unmap the very mapping being kept; the source is
    // left empty so its destructor unmaps nothing.
    if (this != &other) {
        reset();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

MappedFile::~MappedFile() {
    reset();
}

} // namespace tavrix::platform
