#include "bridge/BasicData.h"

#include "bridge/SiblingModule.h"
#include "model/Catalogues.h"
#include "workproc/WorkProcDraw.h"

namespace Tolvex {
namespace {

// The old list is only given up once the new one is whole.
template <class Record, class Item, class Make>
void Replace(CArray<Record>& list, const std::vector<Item>& items, Make make)
{
    CArray<Record> records;
    for (const Item& item : items)
        records.Add(make(item, records.GetSize()));
    list = std::move(records);
}

bool IsDefaultKind(const Dravik::v_bas_item_stone& kind)
{
    return kind.ItemNM == L"规格板" || kind.ItemNM == L"平板";
}

CWkProcedureRec DirectoryEntry(const Dravik::WorkProc& item, int index)
{
    return {.Index = index,
            .LineType = item.LineTypeNM,
            .Name = item.ItemNM,
            .Key = item.KeyID,
            .ParentKey = item.PKeyID,
            .IsTopLevel = item.PKeyID.IsEmpty(),
            .Unit = item.UOM};
}

} // namespace

void BasicData::InitMat(const std::vector<Dravik::v_bas_material>& matList)
{
    Replace(g_MatRecList, matList, [](const auto& item, int index) {
        return CMatCategoryRecord{.Index = index,
                                  .Name = item.MaterialNM,
                                  .Code = item.MaterialCD,
                                  .PinyinCode = item.PYCD,
                                  .EnglishName = item.MaterialEM,
                                  .PictureURL = item.PictureURL};
    });
    Replace(g_ProductMatRecordList, matList, [](const auto& item, int index) {
        return CProductMatRecord{.Index = index,
                                 .Name = item.MaterialNM,
                                 .Code = item.MaterialCD,
                                 .Pinyin = item.PYCD,
                                 .EnglishName = item.MaterialEM};
    });
}

void BasicData::InitSurface(const std::vector<Dravik::v_bas_surface>& surfaceList)
{
    Replace(g_SurfaceRecList, surfaceList, [](const auto& item, int index) {
        return CSurfaceRecord{
            .Index = index, .Name = item.SurfaceNM, .Code = item.SurfaceCD, .EnglishName = item.SurfaceEM};
    });
    Replace(g_ProductSurfaceRecordList, surfaceList, [](const auto& item, int index) {
        return CProductSurfaceRecord{
            .Index = index, .Name = item.SurfaceNM, .Code = item.SurfaceCD, .EnglishName = item.SurfaceEM};
    });
}

void BasicData::InitItemStone(const std::vector<Dravik::v_bas_item_stone>& itemStoneList)
{
    Replace(g_StateRecList, itemStoneList, [](const auto& item, int index) {
        return CProcessStateRecord{.Index = index,
                                   .Name = item.ItemNM,
                                   .Code = item.ItemCD,
                                   .IsDefault = IsDefaultKind(item),
                                   .ShapeType = item.shapetype};
    });
    Replace(g_ProductItemRecordList, itemStoneList, [](const auto& item, int index) {
        return CProductItemRecord{.Index = index,
                                  .Name = item.ItemNM,
                                  .Code = item.ItemCD,
                                  .DisplayName = item.ItemNM,
                                  .IsDefault = IsDefaultKind(item),
                                  .ShapeType = item.shapetype};
    });
}

void BasicData::InitWorkProc(const std::vector<Dravik::WorkProc>& itemStoneList)
{
    Replace(g_WorkProcDrawList, itemStoneList, [](const Dravik::WorkProc& item, int) {
        CWorkProcDraw definition;
        definition.m_ItemCD = item.ItemCD;
        definition.m_ItemNM = item.ItemNM;
        definition.m_LineTypeNM = item.LineTypeNM;
        definition.m_FormulaID = item.nFormulaID;
        definition.m_FormulaNM = item.FormulaNM;
        definition.m_Formula = item.formula;
        definition.m_UOM = item.UOM;
        definition.m_Params = item.Params;
        definition.m_IsSide = item.IsSide;
        return definition;
    });
    Replace(g_WkProcRecList.Procedures, itemStoneList, [](const Dravik::WorkProc& item, int index) {
        CWkProcedureRec record = DirectoryEntry(item, index);
        record.Pinyin = item.PYCD;
        return record;
    });
}

void BasicData::InitWorkProcAsDir(const std::vector<Dravik::WorkProc>& WorkProcList)
{
    Replace(g_WkProcRecList.Directory, WorkProcList, DirectoryEntry);
}

void BasicData::LoaMenuBar(int SystemVerType)
{
    cmdMenuBar(SystemVerType);
}

void BasicData::UnLoaMenuBar()
{
    HideMenu();
}

void BasicData::Offline(bool Offline)
{
    setOffline(Offline);
}

} // namespace Tolvex
