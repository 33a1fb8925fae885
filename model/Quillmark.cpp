/*
 * Stores a label in drawings as a text entity followed by its product data, and copies that data
 * into product records. ForFiledFields is the one field list for both reading and writing, which
 * keeps the two in step; reading follows the version number found in the data, while writing uses
 * the newest. SharedFields is a separate list for the copy to a record, so a new member has to be
 * entered in each list that it belongs to.
 */
#include "model/Quillmark.h"

#include "cadutil/CADUtil.h"
#include "cadutil/TextUtil.h"
#include "model/CADFiler.h"
#include "model/ProductProperty.h"

#include <cmath>
#include <tuple>

DEFINE_CUSTOM_CLASS(Quillmark, .dxfName = kLabelDxfName, .dwgVersion = 33, .maintenanceVersion = 174,
                    .proxyFlags = 0xBFF, .appName = L"\"Quillmark\"")

namespace {

// Written ahead of the fields and also the highest version accepted on reading. A further field
// needs a higher number and its own version test in ForFiledFields, or older drawings would be
// read out of step.
constexpr int kDataVersion = 6;

// Hands `file` the fields that data of this version has, in the order in which drawings hold them.
void ForFiledFields(auto& label, int version, auto file)
{
    auto& define = label.ProductDefine;
    file(label.UsePosition, label.PartNO, label.CodeAddPrefix, label.CodePrefix, label.CodeIndex, label.CodePostfix);
    file(define.ID, define.DefineText, define.MaterialNM, define.MaterialCD, define.SurfaceNM, define.SurfaceCD,
         define.ItemNM, define.ItemCD);
    // Tests stand in the middle of the list because the data has no field names, just an order.
    // Version 3 data skips this field, and the label keeps the value it had.
    if (version >= 4)
        file(define.ShapeType);
    file(define.Thickness, define.Width, label.RegionId, label.SizeX, label.SizeY);
    if (version >= 5)
        file(label.AddSizeX, label.AddSizeY);
    file(label.Thickness, label.LabelCount, label.SplitFlag, label.Qty, label.ValidArea, label.Perimeter);
    // Version 4 data, for example, has these and the shape type, but no AddSizeX, Rotation or
    // ParentId.
    if (version >= 3)
        file(label.RadiusSide, label.OuterRadius, label.InnerRadius, label.ArcHeight, label.ArcLength,
             label.InnerArcLength, label.ShapeParam4, label.ShapeParam5, label.ChordLength, label.InnerChordLength,
             label.ShapeParam10);
    file(label.PackageNO, label.PickBoxNOPrefix, label.PickBoxNOPostfix, label.PickBoxNumber);
    if (version >= 5)
        file(label.Rotation);
    if (version >= 6)
        file(label.DisplayDirection, label.DisplaySize, label.DisplayBox, label.DisplayMatAndCount, label.ParentId);
}

// What a label and a product record have under the same names.
auto SharedFields(auto& p)
{
    // The tuple holds references, so assigning one to another copies member by member, matched by
    // place.
    return std::tie(p.RegionId, p.PartNO, p.CodeAddPrefix, p.CodePrefix, p.CodeIndex, p.CodePostfix, p.ProductDefine,
                    p.UsePosition, p.SizeX, p.SizeY, p.AddSizeX, p.AddSizeY, p.Thickness, p.Qty, p.ValidArea,
                    p.LabelCount, p.SplitFlag, p.Perimeter, p.RadiusSide, p.OuterRadius, p.InnerRadius, p.ArcLength,
                    p.ShapeParam4, p.ShapeParam5, p.InnerArcLength, p.ArcHeight, p.ChordLength, p.InnerChordLength,
                    p.ShapeParam10, p.Rotation, p.PackageNO, p.PickBoxNOPrefix, p.PickBoxNOPostfix, p.PickBoxNumber,
                    p.DisplayDirection, p.DisplaySize, p.DisplayBox, p.DisplayMatAndCount);
}

} // namespace

Quillmark::Quillmark(const CProductDefine& definition) : ProductDefine(definition), Thickness(definition.Thickness) {}

void Quillmark::GetProductProperty(CProductProperty* record) const
{
    if (!record)
        return;
    SharedFields(*record) = SharedFields(*this);
    // Not among the shared fields, so it is taken from the definition separately.
    record->ShapeType = ProductDefine.ShapeType;
    record->TakeNamesFromDefine();

    const double turn = ToDegrees(rotation());
    // Rotations within 0.001 degrees of zero, on either side, become exactly 0; -0.0004 does,
    // 359.9999 does not.
    record->TextRotation = std::abs(turn) < 0.001 ? 0 : turn;
    record->TextOblique = ToDegrees(oblique());
    record->TextColor = colorIndex();
    record->TextWidthFactor = widthFactor();
}

void Quillmark::SetProductDefine(const CProductDefine& definition)
{
    // The label's own shape type outlasts the new definition, so it is saved before the assignment
    // overwrites it.
    const short shapeType = ProductDefine.ShapeType;
    ProductDefine = definition;
    ProductDefine.ShapeType = shapeType;
    Thickness = definition.Thickness;
}

void Quillmark::SetBoxNoInfo(const CString& boxNumber, const CString& prefix, const CString& postfix, int index)
{
    // Stored as given, not built from the other three. The sort by box compares this text first
    // and looks at the parts just when it differs.
    PackageNO = boxNumber;
    PickBoxNOPrefix = prefix;
    PickBoxNOPostfix = postfix;
    PickBoxNumber = index;
}

int Quillmark::dblClick() const
{
    // The trailing space ends the number on the command line, as Enter would.
    CCADUtil::SendCommandToAutoCAD(Format(L"MODIFYLABEL %d ", objectId().asOldId()));
    return 0;
}

Acad::ErrorStatus Quillmark::dwgInFields(AcDbDwgFiler& filer)
{
    // The text entity's own data comes first in the stream, and dwgOutFields keeps the same order.
    if (const auto status = AcDbText::dwgInFields(filer))
        return status;
    const int version = filer.readInt32();
    // A failed read leaves no meaningful version, so the status is checked before the number is
    // judged.
    if (const auto status = filer.filerStatus())
        return status;
    // The length and order of newer data are unknown here, so it is refused before any label field
    // is touched.
    if (version < 0 || version > kDataVersion)
        return Acad::eUnsupportedVersion;

    DataVersion = version;
    CCADFiler in(&filer);
    ForFiledFields(*this, version, [&](auto&... fields) { in.readItems(fields...); });
    // The status is looked at once, after all fields; on failure some of them may already have
    // been overwritten.
    return filer.filerStatus();
}

Acad::ErrorStatus Quillmark::dwgOutFields(AcDbDwgFiler& filer) const
{
    if (const auto status = AcDbText::dwgOutFields(filer))
        return status;
    // Data read as an older version is therefore saved as the newest, with the fields it lacked
    // written at their current values. DataVersion still tells what was read.
    filer.writeInt32(kDataVersion);
    CCADFiler out(&filer);
    ForFiledFields(*this, kDataVersion, [&](const auto&... fields) { out.writeItems(fields...); });
    return filer.filerStatus();
}

CProductProperty::CProductProperty(AcDbObjectId labelId) : CProductProperty()
{
    // When the label cannot be opened, the record stays as the default constructor left it.
    if (const auto label = OpenForRead<Quillmark>(labelId)) {
        label->GetProductProperty(this);
        // Text style and height are not set by GetProductProperty, so a record filled through that
        // method alone lacks them.
        CTextUtil::GetTextStyleName(label->textStyle(), TextStyle);
        TextHeight = label->height();
    }
}
