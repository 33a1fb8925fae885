// CDimUtil: dimension styles.
#include "cadutil/DimUtil.h"

#include "cadutil/TextUtil.h"
#include "platform/database/Database.h"
#include "platform/database/DimStyleTableRecord.h"
#include "platform/database/SymbolRecords.h"

namespace {

constexpr double kRowClearance = 1.1;

// Without a height of its own, so that the dimension style decides.
AcDbObjectId DimensionTextStyle()
{
    AcDbObjectId id;
    CTextUtil::MakeTextStyle(id, L"DimStone", L"宋体");
    if (const auto style = OpenForWrite<AcDbTextStyleTableRecord>(id)) {
        style->setObliquingAngle(0);
        style->setTextSize(0);
    }
    return id;
}

} // namespace

double CDimUtil::GetDistFromDimStyle(AcDbObjectId styleId)
{
    const auto style = OpenForRead<AcDbDimStyleTableRecord>(styleId);
    if (!style)
        return 0;
    const DimVars vars = style->vars();
    const double textAboveLine = vars.dimtad == 0 ? vars.dimtxt / 2 : vars.dimtad == 1 ? vars.dimtxt : 0;
    return (textAboveLine + vars.dimexo + vars.dimgap) * vars.dimscale * kRowClearance;
}

void CDimUtil::GetAllDimStyleName(CStringArray& names)
{
    names.RemoveAll();
    for (const AcDbObjectId id : WorkingDatabase()->dimStyleTable().ids())
        if (const CString name = Peek<AcDbSymbolTableRecord>(id)->name().Trimmed(); !name.IsEmpty())
            names.Add(name);
}

AcDbObjectId CDimUtil::GetDimStyleId(const CString& name)
{
    return WorkingDatabase()->dimStyleTable().getAt(name.Trimmed());
}

AcDbObjectId CDimUtil::MakeDimStyle(const CString& name, double sizeUnit, double lengthFactor)
{
    AcDbSymbolTable& styles = WorkingDatabase()->dimStyleTable();
    if (styles.has(name))
        return styles.getAt(name);
    const AcDbObjectId id = styles.ensure(name);
    SetDimVar(OpenForWrite<AcDbDimStyleTableRecord>(id).get(), sizeUnit, lengthFactor);
    return id;
}

void CDimUtil::SetDimVar(AcDbDimStyleTableRecord* style, double sizeUnit, double lengthFactor)
{
    if (!style)
        return;
    DimVars vars = style->vars();
    vars.dimasz = vars.dimtxt = 4 * sizeUnit;
    vars.dimexe = vars.dimexo = 3 * sizeUnit;
    vars.dimgap = sizeUnit;
    vars.dimblk = L"_OBLIQUE";
    vars.dimlfac = lengthFactor;
    vars.dimdsep = L'\0';
    vars.dimdec = 2;
    vars.dimzin = 8;
    vars.dimtad = vars.dimtih = vars.dimtoh = vars.dimtofl = 0;
    vars.dimtix = 1;
    vars.dimclrd = vars.dimclre = AcCmColor::kRed;
    vars.dimclrt = AcCmColor::kMagenta;
    vars.dimtxsty = DimensionTextStyle();
    style->setVars(vars);
}
