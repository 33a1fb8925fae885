/*
 * Moves layer, linetype and text style records between memory and DXF, and guards the setters that
 * could give a layer a meaningless value. Each reader and writer calls the AcDbSymbolTableRecord
 * version first, for the name and flags. Codes that a writer leaves out depend on the reader's
 * defaults, so the two must change together. A layer refers to its linetype by name and looks up
 * the id on request.
 */
#include "platform/database/SymbolRecords.h"

#include "platform/database/Database.h"
#include "platform/database/Dictionary.h"
#include "platform/database/DxfFiler.h"
#include "platform/database/Properties.h"

#include <cmath>

DEFINE_DB_CLASS(AcDbLayerTableRecord, L"LAYER")
DEFINE_DB_CLASS(AcDbLinetypeTableRecord, L"LTYPE")
DEFINE_DB_CLASS(AcDbTextStyleTableRecord, L"STYLE")

namespace {

AcDbObjectId NormalPlotStyle(const AcDbDatabase& database)
{
    const auto* styles = FindDictionary(database, kPlotStyleDictionary);
    return styles ? styles->getAt(kNormalPlotStyle) : AcDbObjectId();
}

} // namespace

void AcDbLayerTableRecord::setColor(const AcCmColor& color)
{
    // By-block is 0 and by-layer 256, so indexes 1 to 255 replace the whole colour. Otherwise a
    // true colour is taken over and the layer keeps its own index beside it; with neither, nothing
    // changes.
    if (color.colorIndex() > AcCmColor::kByBlock && color.colorIndex() < AcCmColor::kByLayer)
        m_color = color;
    else if (color.trueColor())
        m_color = AcCmColor(m_color.colorIndex(), color.trueColor());
}

Acad::ErrorStatus AcDbLayerTableRecord::setLineWeight(AcDb::LineWeight weight)
{
    // A refused weight leaves the old one in place. dxfInFields ignores the result and counts on
    // that.
    if (!IsStandardLineWeight(weight) || weight == AcDb::kLnWtByLayer || weight == AcDb::kLnWtByBlock)
        return Acad::eInvalidInput;
    m_lineWeight = weight;
    return Acad::eOk;
}

AcDbObjectId AcDbLayerTableRecord::linetypeObjectId() const
{
    // Null when the layer has no drawing to search or the table has no live linetype of that name.
    const AcDbDatabase* drawing = databaseOrWorking();
    return drawing ? drawing->linetypeTable().getAt(m_linetype) : AcDbObjectId();
}

Acad::ErrorStatus AcDbLayerTableRecord::setLinetypeObjectId(AcDbObjectId linetype)
{
    const auto* record = Peek<AcDbLinetypeTableRecord>(linetype);
    if (!record)
        return Acad::eKeyNotFound;
    m_linetype = record->name();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLayerTableRecord::dxfInFields(DxfInFiler& in)
{
    AcDbSymbolTableRecord::dxfInFields(in);
    // The sign of code 62 holds the off state: an off layer of colour 3 is stored as -3. It is
    // peeked at before ReadColor takes the colour.
    m_isOff = in.peekInteger(62) < 0;
    setColor(ReadColor(in, AcCmColor::kForeground));
    m_linetype = in.text(6, m_linetype);
    m_isPlottable = in.integer(290, 1) != 0;
    setLineWeight(static_cast<AcDb::LineWeight>(in.integer(370, AcDb::kLnWtByLwDefault)));
    m_plotStyle = in.id(390);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLayerTableRecord::dxfOutFields(DxfOutFiler& out) const
{
    AcDbSymbolTableRecord::dxfOutFields(out);
    out.integer(62, m_isOff ? -m_color.colorIndex() : m_color.colorIndex());
    WriteTrueColor(out, m_color);
    out.text(6, m_linetype);
    // The codes below are not part of R12.
    if (out.version() == DxfVersion::R12)
        return Acad::eOk;
    // Left out for a plottable layer, because the reader takes a missing 290 as 1.
    if (!m_isPlottable)
        out.integer(290, 0);
    out.integer(370, m_lineWeight);
    // Strict programs refuse a layer without a plot style.
    out.id(390, m_plotStyle.isValid() ? m_plotStyle : NormalPlotStyle(out.database()));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dxfInFields(DxfInFiler& in)
{
    AcDbSymbolTableRecord::dxfInFields(in);
    m_description = in.text(3);
    // A nonzero 74 marks a dash with a shape or text in it. This has to be settled before the tags
    // are dropped.
    m_isComplex = std::ranges::any_of(in.tags(), [](const DxfTag& tag) { return tag.code == 74 && tag.number != 0; });
    // Dashes are collected for complex patterns too, so dashes() has an answer for them.
    for (const DxfTag& tag : in.tags()) {
        if (tag.code == 49)
            m_dashes.push_back(tag.number);
    }
    // A simple pattern is written anew from m_dashes, so its tags go; kept, they would stand
    // beside the new ones.
    if (!m_isComplex) {
        for (const int code : {72, 73, 40, 49, 74})
            in.drop(code);
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dxfOutFields(DxfOutFiler& out) const
{
    AcDbSymbolTableRecord::dxfOutFields(out);
    out.text(3, m_description);
    if (m_isComplex)
        return Acad::eOk;
    // The pattern length counts gaps as well: 0.5, -0.25, 0, -0.25 adds up to 1.
    double period = 0;
    for (const double dash : m_dashes)
        period += std::abs(dash);
    // The alignment code, which DXF fixes at 65, the letter A.
    out.integer(72, 'A');
    out.integer(73, std::ssize(m_dashes));
    out.real(40, period);
    for (const double dash : m_dashes) {
        out.real(49, dash);
        if (out.version() > DxfVersion::R12)
            out.integer(74, 0);
    }
    return Acad::eOk;
}

void AcDbTextStyleTableRecord::setTypeface(const CString& face)
{
    constexpr int kDefaultCharacterSet = 1 << 8;
    m_font.Empty();
    // The XData below is filed under ACAD, a name that the drawing's table of applications must
    // hold; ensure adds it if it is missing.
    if (AcDbDatabase* const drawing = databaseOrWorking())
        drawing->regAppTable().ensure(L"ACAD");
    setXData({{AcDb::kDxfRegAppName, L"ACAD"},
              {AcDb::kDxfXdAsciiString, face},
              {AcDb::kDxfXdInteger32, kDefaultCharacterSet}});
}

Acad::ErrorStatus AcDbTextStyleTableRecord::dxfInFields(DxfInFiler& in)
{
    AcDbSymbolTableRecord::dxfInFields(in);
    m_textSize = in.real(40);
    m_xScale = in.real(41, 1);
    // Degrees in the file, radians in memory; dxfOutFields turns them back.
    m_obliquingAngle = ToRadians(in.real(50));
    m_generation = in.integer(71);
    m_lastSize = in.real(42, m_lastSize);
    m_font = in.text(3);
    m_bigFont = in.text(4);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::dxfOutFields(DxfOutFiler& out) const
{
    AcDbSymbolTableRecord::dxfOutFields(out);
    out.real(40, m_textSize);
    out.real(41, m_xScale);
    out.real(50, ToDegrees(m_obliquingAngle));
    out.integer(71, m_generation);
    out.real(42, m_lastSize);
    out.text(3, m_font);
    out.text(4, m_bigFont);
    return Acad::eOk;
}
