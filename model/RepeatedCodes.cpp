#include "model/RepeatedCodes.h"

#include "model/ProductEquality.h"
#include "model/ProductPropertyPtrList.h"
#include "model/Quillmark.h"
#include "platform/database/Open.h"
#include "platform/editor/Output.h"
#include "platform/editor/SelectionSet.h"

bool CodeOwners::Add(const CProductProperty& product, bool report)
{
    if (product.PartNO.IsEmpty())
        return false;
    const auto [first, isNew] = m_first.try_emplace(product.PartNO, product);
    if (isNew)
        return false;
    // The same stone in another box, place or page is still one product.
    CProductProperty placed = product;
    placed.UsePosition = first->second.UsePosition;
    placed.PackageNO = first->second.PackageNO;
    placed.PageNo = first->second.PageNo;
    if (IsSameProduct(placed, first->second, false))
        return false;
    if (report && m_reported.insert(product.PartNO).second)
        acutPrintf(L"\n编号 %s 重复：它已经是另一个产品的编号", product.PartNO);
    return true;
}

void CodeOwners::AddDrawing(const AcDbObjectIdArray& checked)
{
    AcDbObjectIdArray labels;
    CProductPropertyPtrList::GetAllProductNo(labels, 1);
    const SelectionSet last(checked);
    // Only a code that one of those checked bears can be repeated by them; the others need not be read in full.
    std::unordered_set<CString> codes;
    for (const AcDbObjectId id : checked)
        if (const auto* label = Peek<Quillmark>(id))
            codes.insert(label->PartNO);
    const auto isOfInterest = [&](AcDbObjectId id) {
        if (checked.isEmpty())
            return true;
        const auto* label = Peek<Quillmark>(id);
        return label && codes.contains(label->PartNO);
    };
    for (const bool report : {false, true})
        for (const AcDbObjectId id : labels)
            if (last.contains(id) == report && isOfInterest(id))
                Add(CProductProperty(id), report);
}
