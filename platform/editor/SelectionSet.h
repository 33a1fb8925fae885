// Objects in the order in which they were selected, each once. Adding, removing and looking up take constant time.
#pragma once

#include "platform/database/ObjectId.h"
#include "platform/geometry/Point.h"

#include <optional>
#include <unordered_map>

class SelectionSet {
public:
    SelectionSet() = default;
    // Null and repeated ids are left out.
    explicit SelectionSet(const std::vector<AcDbObjectId>& ids);
    // For ids that are known to differ: no lookup table is built until one is needed.
    static SelectionSet OfDistinct(AcDbObjectIdArray ids);

    int length() const { return m_ids.length() - m_gaps; }
    bool isEmpty() const { return length() == 0; }
    explicit operator bool() const { return !isEmpty(); }
    bool contains(AcDbObjectId id) const;

    // Whether the set has changed.
    bool add(AcDbObjectId id);
    bool remove(AcDbObjectId id);

    // The first of these after a removal closes the gaps, in linear time: to remove while walking, walk a copy.
    const AcDbObjectIdArray& ids() const;
    AcDbObjectId operator[](int index) const { return ids()[index]; }
    auto begin() const { return ids().begin(); }
    auto end() const { return ids().end(); }

    // Where the user clicked to pick the object, in the UCS; nothing for an object that was selected in another way.
    std::optional<AcGePoint3d> pickPoint(AcDbObjectId id) const;
    void setPickPoint(AcDbObjectId id, const AcGePoint3d& point) { m_pickPoints[id] = point; }

private:
    void buildPositions() const;

    // A removed id leaves a null one behind.
    mutable AcDbObjectIdArray m_ids;
    mutable int m_gaps = 0;
    // Empty until the first lookup.
    mutable std::unordered_map<AcDbObjectId, int> m_positions;
    std::unordered_map<AcDbObjectId, AcGePoint3d> m_pickPoints;
};
