#pragma once

#include "picture/ReadableFormats.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix::app {

using picture::ReadableFormat;
using picture::readableFormats;

// The open dialog's filter text: "All image files|*.a;*.b|All Files (*.*)|*.*|" followed by one
// "description (extensions)|patterns|" pair per format, ended by one more "|". It has no size
// limit, so it always ends in "||".
// The names of its first two entries come from `names`, in the player's language.
struct FilterNames {
    std::string allImages = "All image files";
    std::string allFiles = "All Files";
};
std::string imageFileFilter(std::span<const ReadableFormat> formats, const FilterNames& names = {});

// One choice of an open dialog's file type box.
struct FilterEntry {
    std::string name;
    std::vector<std::string> patterns;
};

// Cuts a filter text ("name|p1;p2|...||") into its entries; the "||" ends it.
std::vector<FilterEntry> splitFilter(std::string_view filter);

// One entry in the form Qt's file dialog takes: "name (p1 p2)". "*.*" becomes "*", because on
// Linux it would leave out every file without a dot in its name.
std::string fileDialogFilter(const FilterEntry& entry);

} // namespace tavrix::app
