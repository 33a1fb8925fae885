/*
 * Gives each record read from a drawing a handle of its own, and sets the object's source text.
 * settle() goes through an object's records, the leading one first, and asks claim() for each
 * handle. While nothing changes, the text stays as the file had it; from the first change on, the
 * records are rebuilt with AppendRepaired().
 */
#include "platform/dxf/HandleKeeper.h"

#include "platform/database/DatabaseState.h"
#include "platform/database/DxfValues.h"

namespace dxf {
namespace {

void AppendRepaired(std::string& text, const DxfInFiler& in, const RecordHead& head, AcDbHandle handle,
                    AcDbHandle owner)
{
    AppendTag(text, 0, in.type());
    AppendTag(text, HandleCodeOf(in.type()), HandleToText(handle).Utf8());
    for (const DxfTag& tag : in.record().subspan(1)) {
        // Compared by address, so `head` must have been made from this same record. An owner is
        // replaced, but not added where the record names none.
        if (&tag == head.ownerTag && owner)
            AppendTag(text, tag.code, HandleToText(owner).Utf8());
        else if (&tag != head.handleTag)
            AppendTag(text, tag.code, tag.raw);
    }
}

bool LacksSequenceEnd(std::span<const Record> records)
{
    return records.size() > 1 ? records.back().type != "SEQEND" : records.front().type == "POLYLINE";
}

} // namespace

HandleKeeper::HandleKeeper(AcDbDatabase& database, Repairs& repairs) : m_state(database.state()), m_repairs(repairs) {}

AcDbHandle HandleKeeper::claim(AcDbHandle wanted)
{
    // Nothing is reserved here, so a granted handle must be entered as an object's or a follower's
    // before the next claim.
    const bool isFree = wanted != 0 && wanted < m_state.origin.firstNewHandle && !m_state.objects.find(wanted) &&
                        (m_followerHandles.empty() || !m_followerHandles.contains(wanted));
    return isFree ? wanted : m_state.nextHandle++;
}

AcDbHandle HandleKeeper::settle(AcDbObject& object, std::span<const Record> records, std::span<DxfInFiler> parts,
                                AcDbHandle owner)
{
    AcDbHandle leader = 0;
    // Empty for as long as the records can stay as they are.
    std::string repaired;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const RecordHead head(parts[i]);
        // The leader is in neither set yet, so a follower that repeats its handle must be caught
        // here.
        const AcDbHandle handle = claim(head.handle == leader ? 0 : head.handle);
        if (handle != head.handle)
            m_repairs.note(records[i].line, head.handle ? L"句柄重复或无效，已重新分配" : L"对象没有句柄，已分配");
        if (i == 0) {
            leader = handle;
            ObjectAccess::setOwner(object, owner ? owner : head.owner);
        } else {
            m_followerHandles.insert(handle);
            ObjectAccess::extras(object).followers.push_back({handle, head.extensionDictionary});
        }

        const bool hasWrongOwner = i == 0 && owner && head.ownerTag && head.owner != owner;
        if (repaired.empty() && handle == head.handle && !hasWrongOwner)
            continue;
        // The records before the first change are taken over word for word.
        if (repaired.empty() && i > 0)
            repaired = TextFromTo(records.front(), records[i - 1]);
        AppendRepaired(repaired, parts[i], head, handle, i == 0 ? owner : leader);
    }

    // An object without its SEQEND gets no source text, even if its handles were in order.
    if (LacksSequenceEnd(records))
        m_repairs.note(records.front().line, L"缺少 SEQEND，已补上");
    else if (repaired.empty())
        ObjectAccess::setSource(object, TextFromTo(records.front(), records.back()));
    else
        ObjectAccess::setSource(object, m_state.origin.texts.emplace_back(std::move(repaired)));
    return leader;
}

} // namespace dxf
