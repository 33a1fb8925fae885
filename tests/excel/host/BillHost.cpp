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
#include "platform/system/Error.h"
#include "platform/system/Folders.h"

namespace {

// Script keys that go straight into a member of the label. LabelCount and SplitFlag are not in the
// table, since AddLabel reads them as int and narrows them to short.
const Dravik::Field<Quillmark> kLabelFields[] = {{L"CodePrefix", &Quillmark::CodePrefix},
                                                 {L"CodeIndex", &Quillmark::CodeIndex},
                                                 {L"UsePosition", &Quillmark::UsePosition},
                                                 {L"PackageNO", &Quillmark::PackageNO},
                                                 {L"SizeX", &Quillmark::SizeX},
                                                 {L"SizeY", &Quillmark::SizeY},
                                                 {L"AddSizeX", &Quillmark::AddSizeX},
                                                 {L"AddSizeY", &Quillmark::AddSizeY},
                                                 {L"OuterRadius", &Quillmark::OuterRadius},
                                                 {L"ArcLength", &Quillmark::ArcLength},
                                                 {L"ArcHeight", &Quillmark::ArcHeight},
                                                 {L"ChordLength", &Quillmark::ChordLength},
                                                 {L"Qty", &Quillmark::Qty},
                                                 {L"PickBoxNumber", &Quillmark::PickBoxNumber}};

// Builds one label from the script's keys and puts it into model space, where SelectProducts can
// later find it. ItemNM, MaterialNM and LabelCount are required; SplitFlag is 0 when it is not
// given.
void AddLabel(CommandKeys& keys)
{
    Dravik::ProductDefine names;
    names.ItemNM = keys.require<CString>(L"ItemNM");
    names.MaterialNM = keys.require<CString>(L"MaterialNM");
    // Must come before the label is built: the item code and shape type used below are not set by
    // the script but filled in here from the names.
    Dravik::CurrentCatalogs().Complete(names);
    auto label = std::make_unique<Quillmark>(CProductDefine{.MaterialNM = names.MaterialNM,
                                                            .SurfaceNM = L"光面",
                                                            .ItemNM = names.ItemNM,
                                                            .ItemCD = names.ItemCD,
                                                            .ShapeType = static_cast<short>(names.ShapeType),
                                                            .Thickness = 25});
    keys.take<Quillmark>(kLabelFields, *label);
    label->LabelCount = static_cast<short>(keys.require<int>(L"LabelCount"));
    label->SplitFlag = static_cast<short>(keys.take<int>(L"SplitFlag").value_or(0));
    keys.finish();
    // Counts one square metre for each piece, so a Qty of 3 gives a ValidArea of 3. It has to
    // follow the reading of the keys, which sets Qty.
    label->ValidArea = label->Qty;
    // The index is not padded: prefix A- and index 7 give A-7. The label's visible text is the
    // same string, so code and drawing agree.
    label->PartNO = Format(L"%s%d", label->CodePrefix, label->CodeIndex);
    label->setTextString(label->PartNO);
    // The layer is created if the drawing lacks it, before the label refers to it.
    label->setLayer(WorkingDatabase()->layerTable().ensure(kLabelLayer));
    // Model space takes ownership and the pointer is empty afterwards, so this has to be the last
    // step.
    WorkingDatabase()->modelSpace().appendAcDbEntity(std::move(label));
}

// Reads the products from the drawing and sorts them by 编号. The sort gives at(0) to at(2) in
// WriteWorkedCustomBill a fixed meaning that does not depend on the order in which labels were
// drawn.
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
    // Whole-number division: codes 1 to 9 fall on page 0, and 10 to 19 on page 1.
    for (const auto& product : products)
        product->PageNo = product->CodeIndex / 10;
    products.ExportExcelSheetReport();
}

// The custom bill, as the first products would have it with work on them: two pasted pieces on the first, processed
// lengths on the second, and the third made of two sub-products.
void WriteWorkedCustomBill()
{
    CProductPropertyPtrList products = SelectProducts();
    // Checked before anything is changed or exported, as the steps below reach for positions 0 to
    // 2.
    if (products.length() < 3)
        throw Error(L"需要三个产品");
    products.at(0)->WorkProcData.m_Pastes = {
        {.m_Length = 600, .m_Width = 50, .m_Thickness = 20, .m_Count = 3, .m_MaterialNM = L"黑金沙"},
        {.m_ProcessFlag = 1, .m_Length = 90, .m_ArcLength = 100, .m_Height = 40, .m_Thickness = 20}};
    products.at(1)->WorkProcData.m_Dists = {{.m_DrawIndex = 0, .m_Bottom = 1, .m_Top = 1, .m_Left = 1, .m_Right = 1},
                                            {.m_DrawIndex = 1, .m_Bottom = 1, .m_Left = 1},
                                            {.m_DrawIndex = 2, .m_Length = 750, .m_Straight = 0}};
    CProductProperty& bonded = *products.at(2);
    // Both copies are complete before the assignment, so neither contains the new pair. Afterwards
    // the second is made to differ, with a SizeX of 300 and a Number of 2, so that the two can be
    // told apart in the bill.
    bonded.SubProducts = {bonded, bonded};
    bonded.SubProducts[1].SizeX = 300;
    bonded.SubProducts[1].Number = 2;
    products.ExportExcelCustom();
}

} // namespace

int main(int, char** argv)
{
    // The folder is set before the host starts and the settings load. Commands are added after
    // that but before the loop, because a script line can run only a command that is already
    // known.
    SetDataFolder(argv[1]);
    const Host host;
    g_SystemSet.Load();
    AddCommand(L"Label", AddLabel);
    AddCommand(L"PagedBill", WritePagedBill);
    AddCommand(L"CustomBill", [] { SelectProducts().ExportExcelCustom(); });
    AddCommand(L"WorkedCustomBill", WriteWorkedCustomBill);
    ScriptSource script("-");
    RunCommandLoop(script);
}
