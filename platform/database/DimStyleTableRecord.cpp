#include "platform/database/DimStyleTableRecord.h"

#include "platform/database/Database.h"
#include "platform/database/DxfFiler.h"
#include "platform/database/Line.h"

DEFINE_DB_CLASS(AcDbDimStyleTableRecord, L"DIMSTYLE")

namespace {

// Files leave out a variable that has the value of the format's own, imperial, default style.
template <class T>
struct Variable {
    int code;
    T DimVars::*member;
    T ifLeftOut;
};

constexpr Variable<double> kReals[] = {
    {40, &DimVars::dimscale, 1},   {41, &DimVars::dimasz, 0.18}, {42, &DimVars::dimexo, 0.0625},
    {44, &DimVars::dimexe, 0.18},  {45, &DimVars::dimrnd, 0},    {46, &DimVars::dimdle, 0},
    {140, &DimVars::dimtxt, 0.18}, {142, &DimVars::dimtsz, 0},   {144, &DimVars::dimlfac, 1},
    {147, &DimVars::dimgap, 0.09},
};

constexpr Variable<int> kIntegers[] = {
    {73, &DimVars::dimtih, 1},   {74, &DimVars::dimtoh, 1},   {75, &DimVars::dimse1, 0},
    {76, &DimVars::dimse2, 0},   {77, &DimVars::dimtad, 0},   {78, &DimVars::dimzin, 0},
    {172, &DimVars::dimtofl, 0}, {173, &DimVars::dimsah, 0},  {174, &DimVars::dimtix, 0},
    {176, &DimVars::dimclrd, 0}, {177, &DimVars::dimclre, 0}, {178, &DimVars::dimclrt, 0},
    {179, &DimVars::dimadec, 0}, {271, &DimVars::dimdec, 4},  {278, &DimVars::dimdsep, L'.'},
};

constexpr int kPostCode = 3;
constexpr int kTextStyleCode = 340;
constexpr int kLastR12Code = 178;

// R12 names an arrow block; later versions give its handle.
struct Arrow {
    int nameCode;
    int handleCode;
    CString DimVars::*name;
};

constexpr Arrow kArrows[] = {{5, 342, &DimVars::dimblk}, {6, 343, &DimVars::dimblk1}, {7, 344, &DimVars::dimblk2}};

CString BlockName(AcDbObjectId id)
{
    const auto* block = Peek<AcDbBlockTableRecord>(id);
    return block ? block->name() : CString();
}

void Override(DimVars& vars, int code, const ResBuf& value, const AcDbDatabase& database)
{
    for (const auto& variable : kReals)
        if (variable.code == code)
            vars.*variable.member = value.real();
    for (const auto& variable : kIntegers)
        if (variable.code == code)
            vars.*variable.member = static_cast<int>(value.integer());
    for (const Arrow& arrow : kArrows) {
        if (code == arrow.nameCode)
            vars.*arrow.name = value.text();
        else if (code == arrow.handleCode)
            vars.*arrow.name = BlockName(database.idOfHandle(value.handle()));
    }
    if (code == kPostCode)
        vars.dimpost = value.text();
    else if (code == kTextStyleCode)
        vars.dimtxsty = database.idOfHandle(value.handle());
}

// Null for the filled arrow, and for any other that the drawing lacks and we cannot make.
AcDbObjectId EnsureArrowBlock(AcDbSymbolTable& blocks, const CString& name)
{
    const CString blockName = blocks.has(name) || name.StartsWith(L"_") ? name : L"_" + name;
    if (blocks.has(blockName) || !blockName.EqualsNoCase(L"_OBLIQUE"))
        return blocks.getAt(blockName);

    auto tick = std::make_unique<AcDbLine>(AcGePoint3d(-0.5, -0.5, 0), AcGePoint3d(0.5, 0.5, 0));
    tick->setLayer(L"0");
    tick->setColorIndex(AcCmColor::kByBlock);
    const AcDbObjectId block = blocks.ensure(blockName);
    Peek<AcDbBlockTableRecord>(block)->appendAcDbEntity(std::move(tick));
    return block;
}

} // namespace

DimVars AcDbDimStyleTableRecord::vars() const
{
    DimVars vars = m_vars;
    for (std::size_t i = 0; i < m_arrowBlocks.size(); ++i)
        if (CString& name = vars.*kArrows[i].name; name.IsEmpty())
            name = BlockName(m_arrowBlocks[i]);
    return vars;
}

void AcDbDimStyleTableRecord::setVars(const DimVars& vars)
{
    m_vars = vars;
    m_arrowBlocks = {};
}

void AcDbDimStyleTableRecord::prepareForSave()
{
    for (std::size_t i = 0; i < m_arrowBlocks.size(); ++i)
        if (const CString& name = m_vars.*kArrows[i].name; !name.IsEmpty())
            m_arrowBlocks[i] = EnsureArrowBlock(database()->blockTable(), name);
}

Acad::ErrorStatus AcDbDimStyleTableRecord::dxfInFields(DxfInFiler& in)
{
    AcDbSymbolTableRecord::dxfInFields(in);
    for (const auto& variable : kReals)
        m_vars.*variable.member = in.real(variable.code, variable.ifLeftOut);
    for (const auto& variable : kIntegers)
        m_vars.*variable.member = in.integer(variable.code, variable.ifLeftOut);
    for (std::size_t i = 0; i < m_arrowBlocks.size(); ++i) {
        m_vars.*kArrows[i].name = in.text(kArrows[i].nameCode);
        m_arrowBlocks[i] = in.id(kArrows[i].handleCode, in.database().blockTable());
    }
    m_vars.dimpost = in.text(kPostCode);
    m_vars.dimtxsty = in.id(kTextStyleCode, in.database().textStyleTable());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDimStyleTableRecord::dxfOutFields(DxfOutFiler& out) const
{
    AcDbSymbolTableRecord::dxfOutFields(out);
    const bool isR12 = out.version() == DxfVersion::R12;
    out.text(kPostCode, m_vars.dimpost);
    for (const auto& variable : kReals)
        out.real(variable.code, m_vars.*variable.member);
    for (const auto& variable : kIntegers)
        if (!isR12 || variable.code <= kLastR12Code)
            out.integer(variable.code, m_vars.*variable.member);

    if (!isR12 && !m_vars.dimtxsty.isNull())
        out.id(kTextStyleCode, m_vars.dimtxsty);
    for (std::size_t i = 0; i < m_arrowBlocks.size(); ++i) {
        if (isR12)
            out.text(kArrows[i].nameCode, vars().*kArrows[i].name);
        else if (!m_arrowBlocks[i].isNull())
            out.id(kArrows[i].handleCode, m_arrowBlocks[i]);
    }
    return Acad::eOk;
}

void ApplyDimOverrides(DimVars& vars, std::span<const ResBuf> xData, const AcDbDatabase& database)
{
    // "DSTYLE", "{", then pairs of a variable's code and its value.
    auto item = std::ranges::find_if(xData, [](const ResBuf& each) { return each.text() == L"DSTYLE"; });
    if (xData.end() - item < 2)
        return;
    for (item += 2; xData.end() - item >= 2 && item->code == AcDb::kDxfXdInteger16; item += 2)
        Override(vars, static_cast<int>(item->integer()), item[1], database);
}
