// The broken files the fuzz targets replay must each be refused with a reason.
#include "compiler/FrameRange.h"
#include "compiler/TargaCheck.h"
#include "compiler/VtfReader.h"
#include "platform/FileReading.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string_view>

namespace tavrix::compiler {
namespace {

namespace fs = std::filesystem;

// The reason each reader gives, empty when it accepts the bytes.
std::string rangeReason(platform::Bytes bytes) {
    // The view covers the file bytes without copying, and its length is given explicitly, so no
    // terminator is needed.
    const auto range = parseFrameRange(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return range.ok() ? std::string() : range.failure().reason;
}

std::string targaReason(platform::Bytes bytes) {
    const auto check = checkTarga(bytes);
    return check.ok() ? std::string() : check.failure().reason;
}

std::string vtfReason(platform::Bytes bytes) {
    const auto header = readVtfHeader(bytes);
    return header.ok() ? std::string() : header.failure().reason;
}

TEST(MustFailFiles, EveryBrokenFileIsRefusedWithAReason) {
    // Each entry pairs a folder name under must-fail with the reader that every file in it must
    // fail.
    const std::pair<const char*, std::function<std::string(platform::Bytes)>> readers[] = {
        {"range", rangeReason}, {"targa", targaReason}, {"vtf", vtfReason}};
    for (const auto& [folder, reason] : readers) {
        const fs::path dir = fs::path(TAVRIX_SOURCE_DIR) / "fuzz/compiler/must-fail" / folder;
        int files = 0;
        for (const auto& entry : fs::directory_iterator(dir)) {
            // Files are read with a cap of 1 << 20 bytes, that is 1 MiB.
            const auto bytes = platform::readWholeFile(entry.path().string(), 1 << 20);
            ASSERT_TRUE(bytes.ok()) << bytes.failure().line();
            EXPECT_NE(reason(bytes.value()), "") << entry.path();
            ++files;
        }
        // At least one file per folder is required, so an empty or misnamed folder cannot pass
        // unnoticed.
        EXPECT_GT(files, 0) << dir;
    }
}

} // namespace
} // namespace tavrix::compiler
