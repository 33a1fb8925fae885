// The program's host with a few more commands, for tests of what no command of the program reaches: labels with any
// data, the other area settings, page numbers and the custom bill. Usage: bill_host DATA_FOLDER < SCRIPT
#include "base/LayerNames.h"
#include "base/SystemSet.h"
#include "host/Host.h"
#include "host/commands/Commands.h"
#include "host/dravik/Catalogs.h"
#include "model/ProductPropertyPtrList.h"
#include "model/Quillmark.h"
#include "platform/database/Database.h"
#include "platform/editor/Editor.h"
#include "platform/editor/ScriptSource.h"
#include "platform/system/Folders.h"

namespace {

const Dravik::Field<Quillmark> kLabelFields[] = {{L"CodePrefix", &Quillmark::CodePrefix},
                                                 {L"CodeIndex", &Quillmark::CodeIndex},
                                                 {L"UsePosition", &Quillmark::UsePosition},
                                                 {L"PackageNO", &Quillmark::PackageNO},
                                                 {L"SizeX", &Quillmark::SizeX},
                                                 {L"SizeY", &Quillmark::SizeY},
                                                 {L"OuterRadius", &Quillmark::OuterRadius},
                                                 {L"ArcLength", &Quillmark::ArcLength},
                                                 {L"ArcHeight", &Quillmark::ArcHeight},
                                                 {L"ChordLength", &Quillmark::ChordLength},
                                                 {L"Qty", &Quillmark::Qty},
                                                 {L"PickBoxNumber", &Quillmark::PickBoxNumber}};

void AddLabel(CommandKeys& keys)
{
    Dravik::ProductDefine names;
    names.ItemNM = keys.require<CString>(L"ItemNM");
    names.MaterialNM = keys.require<CString>(L"MaterialNM");
    Dravik::CurrentCatalogs().Complete(names);
    auto label = std::make_unique<Quillmark>(CProductDefine{.MaterialNM = names.MaterialNM,
                                                            .SurfaceNM = L"光面",
                                                            .ItemNM = names.ItemNM,
                                                            .ItemCD = names.ItemCD,
                                                            .ShapeType = static_cast<short>(names.ShapeType),
                                                            .Thickness = 25});
    keys.take<Quillmark>(kLabelFields, *label);
    label->LabelCount = static_cast<short>(keys.require<int>(L"LabelCount"));
    keys.finish();
    label->ValidArea = label->Qty;
    label->PartNO = Format(L"%s%d", label->CodePrefix, label->CodeIndex);
    label->setTextString(label->PartNO);
    label->setLayer(WorkingDatabase()->layerTable().ensure(kLabelLayer));
    WorkingDatabase()->modelSpace().appendAcDbEntity(std::move(label));
}

CProductPropertyPtrList SelectProducts()
{
    CProductPropertyPtrList products;
    products.GetProductData(1, nullptr, 0);
    products.Sort({L"编号"}, -1, -1);
    return products;
}

// Ten code numbers to a page.
void WritePagedBill()
{
    CProductPropertyPtrList products = SelectProducts();
    for (const auto& product : products)
        product->PageNo = product->CodeIndex / 10;
    products.ExportExcelSheetReport();
}

} // namespace

int main(int, char** argv)
{
    SetDataFolder(argv[1]);
    const Host host;
    g_SystemSet.Load();
    AddCommand(L"Label", AddLabel);
    AddCommand(L"PagedBill", WritePagedBill);
    AddCommand(L"CustomBill", [] { SelectProducts().ExportExcelCustom(); });
    ScriptSource script("-");
    RunCommandLoop(script);
}
