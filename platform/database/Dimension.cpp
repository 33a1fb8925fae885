/*
 * Keeps a dimension's points, style and text, and shows them through a stored block or as parts
 * drawn afresh. dimVars feeds formattedText and layOut; layOut asks the kind's figure for the
 * geometry, and drawnParts makes entities of it in the dimension's plane. A null m_block means
 * drawing afresh: changed members, a moved text and a transform clear it, and prepareForSave fills
 * it again. Drawing, extents and explode try blockReference first, so they agree on which of the
 * two is shown.
 */
#include "platform/database/Dimension.h"

#include "platform/database/BlockReference.h"
#include "platform/database/Database.h"
#include "platform/database/DimStyleTableRecord.h"
#include "platform/database/DimensionParts.h"
#include "platform/database/DxfFiler.h"
#include "platform/database/EntityParts.h"
#include "platform/database/EntityPlane.h"
#include "platform/database/MText.h"
#include "platform/database/MTextLayout.h"
#include "platform/database/PlaneAxes.h"
#include "platform/database/SymbolRecords.h"
#include "platform/database/WorldDraw.h"

DEFINE_DB_CLASS(AcDbDimension, L"")

namespace {

// Bits of group 70.
constexpr int kKindBits = 15;
constexpr int kHasOwnBlock = 32;
constexpr int kTextPinned = 128;

constexpr const wchar_t* kValueMark = L"<>";
// The saved block is shown in fonts that may be this much wider than our metrics, and its lines must clear those too.
constexpr double kWiderFonts = 1.25;

// A negative factor is for paper space only.
double LengthFactor(const DimVars& vars)
{
    return vars.dimlfac > 0 ? vars.dimlfac : 1;
}

CString SuffixOf(const CString& dimpost)
{
    // In "R<> mm" the suffix is what follows the mark, blank included; a pattern without the mark
    // is all suffix.
    const int mark = dimpost.Find(kValueMark);
    return mark < 0 ? dimpost : dimpost.Mid(mark + 2);
}

} // namespace

AcDbDimension::AcDbDimension(Kind kind, AcDbObjectId style) : m_style(style), m_typeFlags(kind)
{
    if (m_style.isNull() && WorkingDatabase())
        m_style = WorkingDatabase()->dimstyle();
}

bool AcDbDimension::isOfKind(const DxfInFiler& in, Kind kind)
{
    return (in.peekInteger(70) & kKindBits) == kind;
}

DimVars AcDbDimension::dimVars() const
{
    const auto* style = Peek<AcDbDimStyleTableRecord>(m_style);
    // The overrides are laid over the style's values, so they win. Without a usable style they
    // start from the defaults of DimVars.
    DimVars vars = style ? style->vars() : DimVars();
    if (const AcDbDatabase* drawing = databaseOrWorking())
        ApplyDimOverrides(vars, xData(L"ACAD"), *drawing);
    return vars;
}

double AcDbDimension::measurement() const
{
    return rawMeasurement() * (measuresAngle() ? 1 : LengthFactor(dimVars()));
}

CString AcDbDimension::suffix() const
{
    return measuresAngle() ? CString() : SuffixOf(dimVars().dimpost);
}

// A single blank gives an empty string, at which drawnParts leaves the text out. In any other
// override the mark gives way to the finished value, prefix and suffix included.
CString AcDbDimension::formattedText() const
{
    if (m_text == L" ")
        return {};
    const DimVars vars = dimVars();
    const CString prefix = vars.dimpost.Left(vars.dimpost.Find(kValueMark));
    const CString value = measuresAngle()
                              ? vars.formatAngle(rawMeasurement())
                              : (prefix.IsEmpty() ? symbol() : prefix) +
                                    vars.formatLength(rawMeasurement() * LengthFactor(vars)) + SuffixOf(vars.dimpost);
    return m_text.IsEmpty() ? value : m_text.Replaced(kValueMark, value);
}

AcGePoint2d AcDbDimension::toPlane(const AcGePoint3d& point) const
{
    return To2d(AcGeMatrix3d::worldToPlane(m_normal) * point);
}

AcGePoint3d AcDbDimension::toWorld(const AcGePoint2d& point) const
{
    // m_elevation supplies the height that toPlane drops, so toWorld(toPlane(p)) shifts p along
    // the normal onto the dimension's plane.
    return AcGeMatrix3d::planeToWorld(m_normal) * To3d(point, m_elevation);
}

AcGePoint3d AcDbDimension::textPosition() const
{
    // The stored position belongs to a pinned text or to the block being shown. Otherwise the text
    // is laid out in a scratch MText just to learn its middle.
    if (m_isTextPinned || !m_block.isNull())
        return toWorld(toPlane(m_textPosition));
    AcDbMText text;
    return toWorld(layOut(dimVars(), text).textMiddle);
}

void AcDbDimension::setTextPosition(const AcGePoint3d& position)
{
    // Writing back the position just read neither pins the text nor costs the dimension its block.
    // Only the place within the plane is compared.
    if (toPlane(position).isEqualTo(toPlane(textPosition())))
        return;
    m_textPosition = position;
    m_isTextPinned = true;
    m_block.setNull();
}

DimensionFigure AcDbDimension::layOut(const DimVars& vars, AcDbMText& text) const
{
    const auto* font = Peek<AcDbTextStyleTableRecord>(vars.dimtxsty);
    text.setContents(formattedText());
    text.setTextStyle(font ? vars.dimtxsty : AcDbObjectId());
    // A text style with a fixed height wins and is not scaled. Otherwise a dimtxt of 2.5 at a
    // dimscale of 2 gives 5.
    text.setTextHeight(font && font->textSize() > 0 ? font->textSize() : vars.dimtxt * vars.scale());
    text.setAttachment(AcDbMText::kMiddleCenter);

    // Contents, style and height must be set by now, since the size depends on them.
    const MTextLayout size = text.layout();
    DimensionLayout layout{vars, size.width * kWiderFonts, size.height};
    if (m_isTextPinned)
        layout.textMiddle = toPlane(m_textPosition);
    // A rotation of 0 counts as not set and leaves the angle to the figure.
    if (m_textRotation != 0)
        layout.textAngle = m_textRotation;
    DimensionFigure drawn = figure(layout);
    text.setLocation(To3d(drawn.textMiddle));
    text.setRotation(drawn.textAngle);
    return drawn;
}

EntityList AcDbDimension::drawnParts() const
{
    const DimVars vars = dimVars();
    auto text = std::make_unique<AcDbMText>();
    const DimensionFigure drawn = layOut(vars, *text);
    if (text->contents().IsEmpty())
        text.reset();
    EntityList parts = DimensionParts(drawn, vars, std::move(text), databaseOrWorking());
    // The figure is flat, so its parts lie at height 0 until lifted here. They stay in plane
    // coordinates, as the saved block needs them; explode turns them to the world.
    if (m_elevation != 0)
        for (const auto& part : parts)
            part->transformBy(AcGeMatrix3d::translation({0, 0, m_elevation}));
    return parts;
}

std::unique_ptr<AcDbBlockReference> AcDbDimension::blockReference() const
{
    if (!Peek<AcDbBlockTableRecord>(m_block))
        return nullptr;
    auto reference = std::make_unique<AcDbBlockReference>(m_blockPosition, m_block);
    // m_blockPosition is in plane coordinates, so the reference is built there and then turned as
    // a whole.
    reference->transformBy(AcGeMatrix3d::planeToWorld(m_normal));
    return reference;
}

EntityList AcDbDimension::explode() const
{
    if (const auto reference = blockReference())
        return reference->explode();
    EntityList parts = drawnParts();
    if (m_normal != AcGeVector3d::kZAxis)
        for (const auto& part : parts)
            part->transformBy(AcGeMatrix3d::planeToWorld(m_normal));
    return parts;
}

std::optional<AcDbExtents> AcDbDimension::getGeomExtents() const
{
    const auto reference = blockReference();
    return reference ? reference->getGeomExtents() : ExtentsOfAll(explode());
}

bool AcDbDimension::subWorldDraw(AcGiWorldDraw& draw) const
{
    if (const auto reference = blockReference())
        return reference->subWorldDraw(draw);
    for (const auto& part : explode())
        draw.draw(*part);
    return true;
}

Acad::ErrorStatus AcDbDimension::subTransformBy(const AcGeMatrix3d& matrix)
{
    // Tested before any member changes, so a refused matrix leaves the dimension as it was.
    if (!matrix.isUniScaledOrtho())
        return Acad::eCannotScaleNonUniformly;
    // An identity must not cost the dimension its block.
    if (matrix == AcGeMatrix3d())
        return Acad::eOk;

    // The normal is not turned over by a mirror, so the text stays readable.
    const AcGeMatrix3d textAxes = matrix * PlaneAxes(toWorld({}), m_normal, m_textRotation);
    // textAxes had to be taken from the old normal, elevation and rotation before these are
    // replaced. The new elevation is the moved origin's distance along the new normal: scaling by
    // 2 about the world origin takes 3 to 6.
    m_normal = textAxes.zAxis().normal();
    m_elevation = textAxes.origin().asVector().dotProduct(m_normal);
    if (m_textRotation != 0)
        m_textRotation = RotationInPlane(textAxes.xAxis(), m_normal);
    for (AcGePoint3d& each : m_points)
        each = matrix * each;
    m_textPosition = matrix * m_textPosition;
    m_block.setNull();
    return Acad::eOk;
}

void AcDbDimension::prepareForSave()
{
    if (Peek<AcDbBlockTableRecord>(m_block))
        return;
    // Must come before m_block is set. From then on textPosition returns the stored member, which
    // for an unpinned text could be out of date.
    m_textPosition = textPosition();
    // The parts go into the block with their plane coordinates, so the block stands at the plane's
    // origin.
    m_blockPosition = {};

    auto record = std::make_unique<AcDbBlockTableRecord>();
    record->setName(L"*D");
    m_block = database()->blockTable().add(std::move(record));
    const auto* block = Peek<AcDbBlockTableRecord>(m_block);
    for (auto& part : drawnParts())
        block->appendAcDbEntity(std::move(part));
}

// Group 16 is stored in the dimension's plane, the others in world coordinates, so m_normal must
// have been read first.
void AcDbDimension::readPoints(DxfInFiler& in, std::initializer_list<PointCode> codes)
{
    for (const PointCode code : codes) {
        const AcGePoint3d read = in.point(code);
        m_points[slotOf(code)] = code == k16 ? AcGeMatrix3d::planeToWorld(m_normal) * read : read;
    }
}

void AcDbDimension::writePoints(DxfOutFiler& out, std::initializer_list<PointCode> codes) const
{
    for (const PointCode code : codes)
        out.point(code, code == k16 ? AcGeMatrix3d::worldToPlane(m_normal) * point(code) : point(code));
}

Acad::ErrorStatus AcDbDimension::dxfInFields(DxfInFiler& in)
{
    AcDbEntity::dxfInFields(in);
    in.subclass("AcDbDimension");
    const AcDbDatabase& drawing = in.database();
    m_block = in.symbol(2, drawing.blockTable());
    m_style = in.symbol(3, drawing.dimStyleTable());
    if (m_style.isNull())
        m_style = drawing.dimStyleTable().getAt(L"Standard");
    const int flags = in.integer(70);
    m_isTextPinned = (flags & kTextPinned) != 0;
    // A value of 160 is 128 + 32: the text is pinned, and m_typeFlags keeps 0, a rotated
    // dimension. The remaining bits stay and are written back.
    m_typeFlags = flags & ~(kTextPinned | kHasOwnBlock);
    m_attachment = in.integer(71, AcDbMText::kMiddleCenter);
    m_text = in.text(1);
    m_textRotation = ToRadians(in.real(53));
    // Neither value is kept: dxfOutFields writes 280 as a constant and works out 42 anew.
    in.drop(280);
    in.drop(42);

    // The order matters: readPoints and toWorld need the normal, and toWorld also needs the
    // elevation, which is the z of group 11.
    m_normal = UsableNormal(in.normal());
    readPoints(in, {k10});
    const AcGePoint3d textMiddle = in.point(11);
    m_elevation = textMiddle.z;
    m_textPosition = toWorld(To2d(textMiddle));
    m_blockPosition = in.point(12);
    in.wholeRecord();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::dxfOutFields(DxfOutFiler& out) const
{
    AcDbEntity::dxfOutFields(out);
    const bool isR12 = out.version() == DxfVersion::R12;
    out.subclass("AcDbDimension");
    if (out.version() >= DxfVersion::R2010)
        out.integer(280, 0);
    if (!m_block.isNull())
        out.symbol(2, m_block);
    out.point(10, definitionPoint());
    out.point(11, To3d(toPlane(textPosition()), m_elevation));
    if (m_blockPosition != AcGePoint3d::kOrigin)
        out.point(12, m_blockPosition);
    out.integer(70, m_typeFlags | (isR12 ? 0 : kHasOwnBlock) | (m_isTextPinned ? kTextPinned : 0));
    if (!m_text.IsEmpty())
        out.text(1, m_text);
    if (!isR12) {
        out.integer(71, m_attachment);
        out.real(42, measurement());
    }
    if (m_textRotation != 0)
        out.real(53, ToDegrees(m_textRotation));
    out.normal(m_normal);
    out.symbol(3, m_style, L"Standard");
    return Acad::eOk;
}
