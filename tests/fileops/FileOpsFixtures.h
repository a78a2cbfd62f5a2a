/*
 * Helpers shared by the file-operation tests; entryCount counts a folder's direct entries without
 * descending into them.
 */
#pragma once

#include "FileSizeLimit.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tavrix::testing {

inline std::size_t entryCount(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                                  std::filesystem::directory_iterator()));
}

} // namespace tavrix::testing
