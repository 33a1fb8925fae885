// LabelProbe write FILE   saves a drawing with one entity of each of our classes.
// LabelProbe read FILE    prints each such entity's class, place and filed fields, then the codes that would be billed.
#include "frame/ProductCommand.h"
#include "model/ProductBindLabel.h"
#include "model/ProductEntityBase.h"
#include "model/ProductPropertyPtrList.h"
#include "platform/database/DwgFiler.h"
#include "platform/dxf/Dxf.h"
#include "tests/support/Panels.h"

#include <iostream>

namespace {

// Fills the drawing with values that are easily lost in a file, for Read to print after the round
// trip.
void Write(const char* path)
{
    AcDbDatabase drawing;
    // AddPanel is given no drawing, so the working database has to be set first.
    SetWorkingDatabase(&drawing);
    // A third has no finite decimal form, so a length rounded on saving shows up in the 17 digits
    // that Read prints.
    const AcDbObjectId piece = AddPanel(L"A1", {0, 0}, 600.0 + 1.0 / 3);
    AddPanel(L"A2", {1000, 0});

    auto bound = std::make_unique<ProductBindLabel>();
    bound->setTextString(L"B1");
    // The leading space, the braces and the length of over 300 characters test how strings are
    // written and joined again.
    bound->UsePosition = L" 东立面 {1} " + CString(std::wstring(300, L'长'));
    const AcDbObjectId boundId = drawing.modelSpace().appendAcDbEntity(std::move(bound));
    // The parent is set by id, which the bound label has only once it is in the drawing.
    EditLabel(piece)->SetParentId(boundId);

    auto composite = std::make_unique<CProductEntityBase>();
    composite->ObjectId1 = piece;
    composite->addArc({0, 0, 0}, 200, 0, kHalfPi);
    composite->addText(new AcDbText({5, 5, 0}, L"压顶", {}, 10));
    composite->addPLine(new AcDbPolyline(RectangleChain({0, 0}, 200, 200), true));
    drawing.modelSpace().appendAcDbEntity(std::move(composite));
    WriteDxf(drawing, path);
}

void Read(const char* path)
{
    const auto drawing = ReadDxf(path);
    SetWorkingDatabase(drawing.get());
    const AcDbObjectIdArray ids = drawing->modelSpace().entityIds();
    for (const AcDbObjectId id : ids) {
        const AcDbEntity& entity = *Peek<AcDbEntity>(id);
        AcDbDwgFiler filer;
        entity.dwgOutFields(filer);
        // Entities that file no fields of their own are passed over.
        if (filer.items().empty())
            continue;
        const AcGePoint3d middle = entity.getGeomExtents()->center();
        std::cout << CString(entity.isA()->name()) << Format(L" at %.0f,%.0f:", middle.x, middle.y);
        for (const ResBuf& item : filer.items())
            std::cout << Format(L" %s/%.17g/%g,%g", item.text(), item.real(), item.point().x, item.point().y);
        std::cout << '\n';
    }
    // Takes the ids of the whole model space, not just of the entities printed above.
    for (const auto& product : CProductPropertyPtrList(ids))
        std::cout << "billed " << product->PartNO << '\n';
}

} // namespace

int main(int count, char** arguments)
{
    if (count != 3)
        return 2;
    // Has to come before either mode, so that the classes are known when a drawing is read.
    CProductCommand::RegisterEntity();
    (arguments[1] == std::string_view("write") ? Write : Read)(arguments[2]);
}
