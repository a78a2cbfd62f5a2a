// Feeds arbitrary bytes to the GIF frame splitter. The import folder does not exist, so the
// walk and the frame building run in full while every frame file fails to be created.
#include "import/GifFrameSplitter.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tavrix::import::ImportCounter counter;
    tavrix::import::GifFrameSplitter splitter("/nonexistent/tavrix-fuzz", counter);
    splitter.title = "fuzz";
    const int frames = splitter.load(std::as_bytes(std::span(data, size)));
    // Two or more frames are all listed under one new number; fewer list nothing.
    const std::size_t listed = frames >= 2 ? static_cast<std::size_t>(frames) : 0;
    if (splitter.writtenPaths.size() != listed || counter.value() != (listed > 0 ? 1 : 0))
        std::abort();
    return 0;
}
