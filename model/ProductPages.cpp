// The page that each product is drawn on, and the code prefix that a note on that page may ask for.
#include "cadutil/CADUtil.h"
#include "cadutil/TKUtil.h"
#include "cadutil/TextUtil.h"
#include "model/ProductPropertyPtrList.h"
#include "platform/database/Text.h"
#include "platform/geometry/SpatialIndex.h"

namespace {

// Such as 编号前加：“1F-”. Two notes in one frame contradict each other, and give nothing.
CString PrefixOfFrame(AcDbObjectId frameId, FrameContents& contents)
{
    const AcDbObjectIdArray notes = contents.EntitiesIn(frameId, {{0, L"TEXT,MTEXT"}, {1, L"编号前加*"}});
    if (notes.length() != 1)
        return {};
    CString prefix = CTextUtil::GetTextString(notes[0]).Replaced(L"编号前加", L"");
    if (Peek<AcDbText>(notes[0]))
        prefix = prefix.Replaced(L"编号前缀", L"");
    for (const wchar_t* mark : {L":", L"：", L"“", L"”", L"\""})
        prefix = prefix.Replaced(mark, L"");
    return prefix.Trimmed();
}

bool IsStrictlyInside(const AcDbExtents& inner, const AcDbExtents& outer)
{
    return inner.minPoint().x > outer.minPoint().x && inner.minPoint().y > outer.minPoint().y &&
           inner.maxPoint().x < outer.maxPoint().x && inner.maxPoint().y < outer.maxPoint().y;
}

void PrefixEveryCodePart(CProductProperty& product, const CString& prefix)
{
    product.PartNO = prefix + product.PartNO;
    product.CodePrefix = prefix + product.CodePrefix;
    for (CProductCodeSplit& part : product.CodeParts)
        part.AddPrefix(prefix);
}

} // namespace

void GetFramePrefixTexts(AcDbObjectIdArray& frameIds, CStringArray& prefixes)
{
    FrameContents contents;
    for (const AcDbObjectId frameId : frameIds)
        prefixes.Add(PrefixOfFrame(frameId, contents));
    frameIds.clear();
}

void CProductPropertyPtrList::GetPageNo(int withPrefix)
{
    std::vector<SpatialIndex::Entry> labels(m_records.size());
    AcDbExtents all;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        labels[i].key = i;
        CCADUtil::GetGeomExtent(m_records[i]->LabelId, labels[i].box);
        all.addExt(labels[i].box);
    }
    const SpatialIndex index(labels);

    AcDbObjectIdArray frameIds;
    CTKUtil::GetPageFrame(frameIds, all.minPoint(), all.maxPoint());
    CTKUtil::QuickSortTKByPosittion(frameIds, 0, frameIds.length() - 1, CTKUtil::kPageOrder);
    FrameContents contents;
    for (const AcDbObjectId frameId : frameIds) {
        CString page;
        CTKUtil::GetAttiData(frameId, L"当前页", page);
        const CString prefix = withPrefix ? PrefixOfFrame(frameId, contents) : CString();
        AcDbExtents frame;
        CCADUtil::GetGeomExtent(frameId, frame);
        for (const SpatialIndex::Key i : index.query(frame)) {
            CProductProperty& product = *m_records[i];
            if (product.PageNo != 0 || !IsStrictlyInside(labels[i].box, frame))
                continue;
            product.PageNo = page.ToInt();
            product.FrameId = frameId;
            PrefixEveryCodePart(product, prefix);
        }
    }
}
