// Finds, among many boxes, those that overlap a given one as seen from above. Loading all at once is fastest, but
// changes are cheap too. Very long boxes among small ones do not slow it down.
#pragma once

#include "platform/geometry/Extents.h"

#include <cstdint>
#include <memory>
#include <vector>

class SpatialIndex {
public:
    // The caller's name for a thing: a position in its array, or a handle. A key may have several boxes.
    using Key = std::uint64_t;
    struct Entry {
        Key key;
        AcDbExtents box; // an empty one is never found
    };

    SpatialIndex();
    explicit SpatialIndex(const std::vector<Entry>& entries);
    SpatialIndex(SpatialIndex&&) noexcept;
    SpatialIndex& operator=(SpatialIndex&&) noexcept;
    ~SpatialIndex();

    void insert(Key key, const AcDbExtents& box);
    // With all its boxes. An unknown key is ignored.
    void remove(Key key);
    void update(Key key, const AcDbExtents& box);

    // The keys whose boxes overlap or touch this one, rising, each once.
    std::vector<Key> query(const AcDbExtents& box) const;
    // Every pair of different keys whose boxes overlap or touch, the lower key first, rising, each once.
    std::vector<std::pair<Key, Key>> overlappingPairs() const;

private:
    struct Data;
    std::unique_ptr<Data> m_data;
};
