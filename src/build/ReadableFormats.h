#pragma once

#include <string>
#include <vector>

namespace tavrix::build {

// A picture format the image library reads: its description and its extensions as a comma
// list without dots ("jpg,jif,jpeg,jpe").
struct ReadableFormat {
    std::string description;
    std::string extensions;
};

// Every format the image library reads, in its own format order.
std::vector<ReadableFormat> readableFormats();

} // namespace tavrix::build
