/*
 * Finds the texts that carry product codes, reports on them and links them to products and faces.
 * Copies in nested pieces are followed through their stored source ids, and a code's place in the
 * drawing decides which region it belongs to. Objects are only read here, through Peek, whose
 * result is tested for null before use.
 */
#include "model/CodeTexts.h"

#include "base/LayerNames.h"
#include "cadutil/CADUtil.h"
#include "model/XDataUtil.h"
#include "platform/database/Open.h"
#include "platform/database/Text.h"
#include "platform/editor/Output.h"
#include "platform/editor/Selection.h"

#include <ranges>

CString CodeLayers(int withSubCodes)
{
    return withSubCodes ? Format(L"%s,%s", kLabelLayer, kSubLabelLayer) : kLabelLayer;
}

void SelectProductCodeTexts(AcDbObjectIdArray& textIds, int withSubCodes)
{
    // Group code 0 is the entity type and 8 the layer, where a comma separates alternatives. The
    // ids are added to those already in textIds.
    textIds.append(acedSSGetAll({{0, L"TEXT"}, {8, CodeLayers(withSubCodes)}}).ids());
}

void RemarkOnProducts(const AcDbObjectIdArray& codeIds, const CString& remark)
{
    constexpr int kMostNamed = 20;
    CString codes;
    // For 25 codes the message gives the full count but names at most 20, followed by dots.
    for (const AcDbObjectId id : codeIds | std::views::take(kMostNamed))
        if (const auto* code = Peek<AcDbText>(id))
            codes += L" " + code->textString();
    if (!codeIds.isEmpty())
        acutPrintf(L"\n%d个产品%s:%s%s", codeIds.length(), remark, codes,
                   codeIds.length() > kMostNamed ? L" ..." : L"");
}

AcDbObjectId ProductOfCode(AcDbObjectId codeId)
{
    // A host may nest a copy again, and the new copy is then one of a copy: it too stands for the product at the end.
    constexpr int kLongestChain = 100;
    AcDbObjectId id = codeId;
    // The bound ends a chain that loops back on itself, such as A to B to A, which the test for a
    // copy naming itself does not catch.
    for (int step = 0; step < kLongestChain; ++step) {
        const auto* code = Peek<AcDbEntity>(id);
        if (!CXDataUtil::IsPartOfNestedPiece(code))
            return id;
        const AcDbObjectId source = CXDataUtil::GetProductOrgNoId(code);
        if (source == id)
            return id;
        // The source is no longer a text that can be read, so the copy stands for no product and a
        // null id is returned.
        if (!Peek<AcDbText>(source))
            return {};
        id = source;
    }
    return {};
}

void RemarkOnCopiesOfDeletedProducts(const AcDbObjectIdArray& copyIds)
{
    RemarkOnProducts(copyIds, L"的编号已删除，留在大板上的副本未计入");
}

const AcDbRegion* CheckObjectId(AcDbObjectId textId, const RegionList& faces)
{
    const auto* text = Peek<AcDbText>(textId);
    const auto letters = text ? text->getGeomExtents() : std::nullopt;
    if (!letters)
        return nullptr;
    const AcDbRegion* smallest = nullptr;
    // Where faces lie inside one another, the centre of the text is in several, and the smallest
    // is the innermost. The pointer returned still belongs to faces and must not outlive it.
    for (const auto& face : faces)
        if (CCADUtil::PointInBrep(face.get(), letters->center()) && (!smallest || face->area() < smallest->area()))
            smallest = face.get();
    return smallest;
}
