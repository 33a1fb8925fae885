// CCADUtil: selections, the command line, coordinate systems and the user's size limits.
#include "cadutil/CADUtil.h"

#include "base/Registry.h"
#include "base/Rounding.h"
#include "cadutil/ArxDatabaseReactor.h"
#include "platform/database/Database.h"
#include "platform/editor/Input.h"
#include "platform/editor/Output.h"
#include "platform/editor/Selection.h"
#include "platform/editor/SystemVariables.h"

namespace {

constexpr int kDefaultSizeLimit = 8;

// The default counts only when the key or the value cannot be read; a value that is there is taken
// without a range check.
int ReadSizeLimit(const wchar_t* name)
{
    CRegistry registry(HKEY_CURRENT_USER);
    CString text;
    const bool isSet = registry.Open(L"Software\\Tesselyn\\SysSet") && registry.ReadString(name, text);
    return isSet ? TruncateToInt(text.ToDouble()) : kDefaultSizeLimit;
}

} // namespace

// Members are initialised in the order in which the class declares them, so entity must be
// declared ahead of pickPoint, which is looked up by it.
SelectionEntry::SelectionEntry(const SelectionSet& selection, int index)
    : entity(selection[index]), pickPoint(selection.pickPoint(entity))
{
}

// Appends to ids; what the array held before stays in front.
void CCADUtil::SS2ObjIdArr(const SelectionSet& selection, AcDbObjectIdArray& ids)
{
    std::ranges::copy_if(selection, std::back_inserter(ids), &AcDbObjectId::isValid);
}

void CCADUtil::ObjIdArr2SS(const AcDbObjectIdArray& ids, SelectionSet& selection)
{
    AcDbObjectIdArray entities;
    std::ranges::copy_if(ids, std::back_inserter(entities), Peek<AcDbEntity>);
    selection = SelectionSet(entities);
}

void CCADUtil::SetSSFirst(const AcDbObjectIdArray& ids)
{
    // An empty array leaves the current selection as it is, instead of clearing it.
    if (ids.isEmpty())
        return;
    SelectionSet selection;
    ObjIdArr2SS(ids, selection);
    acedSSSetFirst(std::move(selection));
}

int CCADUtil::FindEntAtPoint(const AcGePoint3d& point, const SelectionFilter& filter, double halfSize,
                             AcDbObjectIdArray& ids)
{
    // The point comes in world coordinates, but the corners are given in the UCS, so the square
    // lies along the UCS axes. A half size of 5 around (10, 20) there gives the corners (15, 25)
    // and (5, 15).
    const AcGePoint3d center = WorldToUcs(point);
    const AcGeVector3d reach(halfSize, halfSize, 0);
    ids = acedSSGetCrossing(center + reach, center - reach, filter).ids();
    return !ids.isEmpty();
}

AcDbObjectId CCADUtil::GetSubObjectId(const SelectionEntry* entry)
{
    return entry ? acedNEntSelP(entry->entity, entry->pickPoint.value_or(AcGePoint3d())) : AcDbObjectId();
}

int CCADUtil::extractEntityInfo(const SelectionEntry* entry, int& method, AcDbObjectId& entity, AcDbObjectId& subEntity,
                                short& marker, AcGePoint3d& pickPoint, AcGeVector3d& pickVector)
{
    if (!entry)
        return 0;
    // An entry without a pick point leaves pickPoint and pickVector as the caller had them, so
    // method has to be looked at before they are used.
    method = entry->pickPoint ? SelectionEntry::kPick : SelectionEntry::kUnspecified;
    entity = subEntity = entry->entity;
    marker = 0; // Our entities are picked whole.
    if (entry->pickPoint) {
        pickPoint = *entry->pickPoint;
        pickVector = AcGeVector3d::kZAxis;
    }
    return 1;
}

void CCADUtil::SendCommandToAutoCAD(const CString& command)
{
    QueueCommandText(command);
}

void CCADUtil::ModifyCADFrame(const CString& title)
{
    SetMainWindowTitle(title);
}

void CCADUtil::AttachDbReactorToAll(CArxDatabaseReactor* reactor)
{
    if (!reactor)
        return;
    // Reaches the databases that are active now; one opened later needs a call of its own.
    for (AcDbDatabase* database : ActiveDatabases())
        database->addReactor(reactor);
}

void CCADUtil::RemoveDbReactorFromAll(CArxDatabaseReactor* reactor)
{
    if (!reactor)
        return;
    acutPrintf(L"\nRemoving Database Reactor from all active databases...");
    for (AcDbDatabase* database : ActiveDatabases())
        database->removeReactor(reactor);
}

double CCADUtil::UCS2WCS(double angle)
{
    // The angle travels as a direction, so the origin of the UCS has no effect. In a UCS turned by
    // 90 degrees about Z, an angle of 0 becomes a quarter turn.
    return To2d(acedGetCurrentUCS() * AcGeVector3d(std::cos(angle), std::sin(angle), 0)).angle();
}

void CCADUtil::UCS2WCS(const AcGePoint3d& point, AcGePoint3d& result, int isDisplacement)
{
    // A displacement is turned with the axes but not shifted. With the UCS origin at (100, 0, 0)
    // and unturned axes, (5, 0, 0) becomes (105, 0, 0) as a point and stays (5, 0, 0) as a
    // displacement.
    result = isDisplacement ? AcGePoint3d() + acedGetCurrentUCS() * point.asVector() : UcsToWorld(point);
}

void CCADUtil::WCS2UCS(const AcGePoint3d& point, AcGePoint3d& result)
{
    result = WorldToUcs(point);
}

int CCADUtil::GetMiniSize()
{
    return ReadSizeLimit(L"MiniSize");
}

int CCADUtil::GetMiniSizeX()
{
    return ReadSizeLimit(L"MiniX");
}

int CCADUtil::GetMiniSizeY()
{
    return ReadSizeLimit(L"MiniY");
}
