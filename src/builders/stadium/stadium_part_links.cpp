/*
 * Turns a class's parts, and each part's variations, into circular lists by pointing every element
 * at its neighbours in the same vector.
 */
#include "builders/stadium/stadium_part_links.h"

namespace StadiumBuilder {

namespace {

template <class T>
void Ring(std::vector<T>& list) {
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        // With three elements, 0 gets 2 as previous.
        list[i].previous = &list[i == 0 ? n - 1 : i - 1];
        list[i].next = &list[i + 1 == n ? 0 : i + 1];
    }
}

}  // namespace

void StadiumClassInfo::SetPartLinks() {
    if (partsList.size() < 2) {
        return;
    }
    Ring(partsList);
    for (StadiumPartInfo& part : partsList) {
        if (part.partVariationList.size() >= 2) {
            Ring(part.partVariationList);
        }
    }
}

}  // namespace StadiumBuilder
