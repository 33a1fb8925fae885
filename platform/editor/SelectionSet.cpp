/*
 * Keeps the ids in an array for their order, and a table from id to array index for lookup. A
 * removal only nulls the slot; ids() squeezes the gaps out and drops the table, which the next
 * lookup rebuilds. Const methods change this shared state too.
 */
#include "platform/editor/SelectionSet.h"

SelectionSet::SelectionSet(const std::vector<AcDbObjectId>& ids)
{
    m_positions.reserve(ids.size());
    for (const AcDbObjectId id : ids)
        add(id);
}

SelectionSet SelectionSet::OfDistinct(AcDbObjectIdArray ids)
{
    SelectionSet set;
    set.m_ids = std::move(ids);
    return set;
}

bool SelectionSet::contains(AcDbObjectId id) const
{
    buildPositions();
    return m_positions.contains(id);
}

bool SelectionSet::add(AcDbObjectId id)
{
    buildPositions();
    // The index counts gaps: after one of three ids is removed, length() is 2, but the next id
    // goes to index 3.
    if (id.isNull() || !m_positions.try_emplace(id, m_ids.length()).second)
        return false;
    m_ids.append(id);
    return true;
}

bool SelectionSet::remove(AcDbObjectId id)
{
    buildPositions();
    const auto entry = m_positions.extract(id);
    if (!entry)
        return false;
    m_ids[entry.mapped()] = {};
    ++m_gaps;
    m_pickPoints.erase(id);
    return true;
}

const AcDbObjectIdArray& SelectionSet::ids() const
{
    if (std::exchange(m_gaps, 0) > 0) {
        std::erase(m_ids, AcDbObjectId());
        m_positions.clear();
    }
    return m_ids;
}

std::optional<AcGePoint3d> SelectionSet::pickPoint(AcDbObjectId id) const
{
    const auto found = m_pickPoints.find(id);
    return found == m_pickPoints.end() ? std::nullopt : std::optional(found->second);
}

void SelectionSet::buildPositions() const
{
    // An empty table beside remaining ids means that there are no gaps, so no null id gets
    // indexed.
    if (!m_positions.empty() || isEmpty())
        return;
    m_positions.reserve(m_ids.size());
    for (int i = 0; i < m_ids.length(); ++i)
        m_positions.emplace(m_ids[i], i);
}
