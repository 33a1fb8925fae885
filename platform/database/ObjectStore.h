// The objects of a drawing by handle. Handles are mostly small and close together, and then index an array.
#pragma once

#include "platform/database/Object.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

// Each object sits in one of two containers: a vector indexed by handle, or a map for handles far
// beyond the number of objects.
class ObjectStore {
public:
    AcDbObject* find(AcDbHandle handle) const
    {
        // An empty slot does not settle it: the vector may have grown past a handle that went into
        // the map earlier.
        if (handle < m_dense.size() && m_dense[handle])
            return m_dense[handle].get();
        if (m_sparse.empty())
            return nullptr;
        const auto found = m_sparse.find(handle);
        return found == m_sparse.end() ? nullptr : found->second.get();
    }

    // Replaces the object of that handle.
    void put(AcDbHandle handle, std::unique_ptr<AcDbObject> object)
    {
        // The limit below rises with each put, so the old object may be in the other container
        // than the new one.
        remove(handle);
        // On the first put the limit is 1048576 + 16 = 1048592. Handles from there on go into the
        // map, so one huge handle cannot blow up the vector.
        if (handle >= kAlwaysDense + kSlotsPerObject * ++m_puts) {
            m_sparse.emplace(handle, std::move(object));
            return;
        }
        // Grows with a quarter to spare: handle 1000 makes 1251 slots.
        if (handle >= m_dense.size())
            m_dense.resize(handle + handle / 4 + 1);
        m_dense[handle] = std::move(object);
    }

    void remove(AcDbHandle handle)
    {
        if (handle < m_dense.size())
            m_dense[handle].reset();
        if (!m_sparse.empty())
            m_sparse.erase(handle);
    }

    // Rising.
    std::vector<AcDbHandle> handles() const
    {
        std::vector<AcDbHandle> all;
        for (AcDbHandle handle = 0; handle < m_dense.size(); ++handle) {
            if (m_dense[handle])
                all.push_back(handle);
        }
        for (const auto& entry : m_sparse)
            all.push_back(entry.first);
        // The vector's handles come out in order, but the map's do not.
        if (!m_sparse.empty())
            std::ranges::sort(all);
        return all;
    }

private:
    static constexpr AcDbHandle kAlwaysDense = 1 << 20;
    static constexpr AcDbHandle kSlotsPerObject = 16;

    std::vector<std::unique_ptr<AcDbObject>> m_dense;
    std::unordered_map<AcDbHandle, std::unique_ptr<AcDbObject>> m_sparse;
    AcDbHandle m_puts = 0;
};
