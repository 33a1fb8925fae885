#include "frame/InputFilter.h"

#include "cadutil/CADUtil.h"

#include <algorithm>
#include <list>

CInputFilter* gInputFilter = nullptr;
int LockStatus = 0;

namespace {

// One for each drawing that has been given one.
std::list<CInputFilter> g_filters;

auto FindOurFilter()
{
    return std::ranges::find(g_filters, CurrentDocument().pointFilter,
                             [](AcEdInputPointFilter& filter) { return &filter; });
}

} // namespace

int CInputFilter::getModify(AcDbObjectId& id, double& value) const
{
    id = m_modifyId;
    value = m_modifyValue;
    return m_isModifyPending;
}

void CInputFilter::setModify(int isPending, AcDbObjectId id, double value)
{
    m_isModifyPending = isPending;
    m_modifyId = id;
    m_modifyValue = value;
}

int CInputFilter::getToolTipText(const AcDbObject*, CString& text) const
{
    text = L"产品信息";
    return 1;
}

void CInputFilter::markEntity(AcDbObjectId id, int highlight)
{
    FRmLockDoc(1);
    if (const auto entity = OpenForRead<AcDbEntity>(id))
        highlight ? entity->highlight() : entity->unhighlight();
    FRmLockDoc(0);
}

void addInputFilter()
{
    if (!CurrentDocument().pointFilter)
        CurrentDocument().pointFilter = &g_filters.emplace_back();
    const auto ours = FindOurFilter();
    gInputFilter = ours == g_filters.end() ? nullptr : &*ours;
}

void getInputFilter()
{
    addInputFilter();
}

void removeInputFilter()
{
    if (const auto ours = FindOurFilter(); ours != g_filters.end()) {
        CurrentDocument().pointFilter = gInputFilter = nullptr;
        g_filters.erase(ours);
    }
}

void FRmCancel()
{
    CCADUtil::SendCommandToAutoCAD(L"\x1b");
}

void FRmLockDoc(int lock)
{
    AcApDocManager& documents = *acDocManagerPtr();
    lock ? documents.lockDocument(&CurrentDocument()) : documents.unlockDocument(&CurrentDocument());
    LockStatus = lock != 0;
}
