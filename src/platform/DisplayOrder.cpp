#include "platform/DisplayOrder.h"

#include <algorithm>

namespace tavrix::platform {

namespace {

int sign(int value) {
    return (value > 0) - (value < 0);
}

} // namespace

int compareForDisplay(std::string_view a, std::string_view b) {
    if (const int order = compareByLocale(a, b))
        return sign(order);
    return sign(a.compare(b));
}

void sortForDisplay(std::vector<std::string>& texts) {
    std::sort(texts.begin(), texts.end(), displaysBefore);
}

std::size_t sortedInsertPosition(std::span<const std::string> list, std::string_view item) {
    // Written out rather than std::upper_bound: a list whose entries the user moved is no longer
    // sorted, and the search must still give a defined place.
    std::size_t low = 0;
    std::size_t high = list.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (displaysBefore(item, list[middle]))
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

} // namespace tavrix::platform
