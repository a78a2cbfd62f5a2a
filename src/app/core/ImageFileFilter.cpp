/*
 * imageFileFilter builds the pipe-separated filter text that lists every format's extensions.
 * splitFilter reads such text back into name and pattern entries, and fileDialogFilter writes one
 * entry in the dialog's other form.
 */
#include "app/core/ImageFileFilter.h"

namespace tavrix::app {

namespace {

std::vector<std::string> splitAt(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        // With no separator found, end is npos, so this takes the rest; an empty text or a
        // trailing separator gives an empty last part.
        parts.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

// "*.a;*.b|" for the extension list "a,b".
void appendPatterns(std::string& filter, std::string_view extensions) {
    for (const std::string& extension : splitAt(extensions, ','))
        filter += "*." + extension + ";";
    // Turns the trailing semicolon into the field's closing pipe: a,b becomes *.a;*.b|.
    filter.back() = '|';
}

} // namespace

std::string imageFileFilter(std::span<const ReadableFormat> formats) {
    std::string allExtensions;
    for (const ReadableFormat& format : formats) {
        if (format.extensions.empty())
            continue; // nothing to match; an empty pattern would end the filter early
        if (!allExtensions.empty())
            allExtensions += ',';
        allExtensions += format.extensions;
    }
    std::string filter = "All image files|";
    if (allExtensions.empty())
        filter += "*.*|";
    else
        appendPatterns(filter, allExtensions);
    filter += "All Files (*.*)|*.*|";
    for (const ReadableFormat& format : formats) {
        if (format.extensions.empty())
            continue;
        filter += format.description + " (" + format.extensions + ")|";
        appendPatterns(filter, format.extensions);
    }
    filter += '|';
    return filter;
}

std::vector<FilterEntry> splitFilter(std::string_view filter) {
    std::vector<FilterEntry> entries;
    const std::vector<std::string> fields = splitAt(filter, '|');
    // Stops at the first empty name, which the closing double pipe yields, or when a name has no
    // pattern field after it.
    for (std::size_t i = 0; i + 1 < fields.size() && !fields[i].empty(); i += 2)
        entries.push_back({fields[i], splitAt(fields[i + 1], ';')});
    return entries;
}

std::string fileDialogFilter(const FilterEntry& entry) {
    std::string patterns;
    for (const std::string& pattern : entry.patterns) {
        if (!patterns.empty())
            patterns += ' ';
        patterns += pattern == "*.*" ? "*" : pattern;
    }
    return entry.name + " (" + patterns + ")";
}

} // namespace tavrix::app
