#pragma once

#include "compiler/Failure.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tavrix::compiler {

// The whole content of a file of at most `limit` bytes; the failure names the path.
Result<std::vector<std::byte>> readFileBytes(const std::string& path, std::uint64_t limit);

} // namespace tavrix::compiler
