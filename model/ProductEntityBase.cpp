/*
 * Keeps an entity's plain primitives in five lists, and files, draws, moves and publishes them as
 * a whole. The Write and Read overloads lay out one primitive of each kind, WriteAll and ReadAll
 * run them over a list, and dwgOutFields and dwgInFields must go through the lists in the same
 * order. Drawing, extents, moving and the saved picture go through AllPrimitives. On a save,
 * prepareForSave must run before dxfCarrier, which refers to the block it made; readCarrier takes
 * such a reference back and applies its placement.
 */
#include "model/ProductEntityBase.h"

#include "cadutil/CADUtil.h"
#include "model/CADFiler.h"
#include "platform/database/BlockReference.h"
#include "platform/database/Database.h"
#include "platform/database/DxfFiler.h"
#include "platform/database/EntityParts.h"
#include "platform/database/WorldDraw.h"

DEFINE_CUSTOM_CLASS(CProductEntityBase, .dxfName = L"CProductEntityBase", .dwgVersion = 33, .maintenanceVersion = 174,
                    .proxyFlags = 0, .appName = L"\"Product Desc: Vantorel|Company:|WEB Address:\"")

namespace {

// The number filed follows the content, not DataVersion: an entity without polylines gets 116, one
// with them 117.
constexpr short kVersionWithoutPolylines = 116;
constexpr short kVersionWithPolylines = 117;
constexpr int kNameLimit = 31;
constexpr std::string_view kSubclass = "CProductEntityBase";

void Write(CCADFiler& out, const AcDbLine& line)
{
    out.writeItems(line.startPoint(), line.endPoint());
}

void Read(CCADFiler& in, AcDbLine& line)
{
    line.setStartPoint(in.read<AcGePoint3d>());
    line.setEndPoint(in.read<AcGePoint3d>());
}

void Write(CCADFiler& out, const AcDbCircle& circle)
{
    out.writeItems(circle.center(), circle.radius());
}

void Read(CCADFiler& in, AcDbCircularCurve& circle)
{
    circle.setCenter(in.read<AcGePoint3d>());
    circle.setRadius(in.read<double>());
}

// No normal is filed, so a mirrored arc is given as seen from above.
void Write(CCADFiler& out, const AcDbArc& arc)
{
    // What lies at angle a seen from below lies at pi - a seen from above, and the sweep runs the
    // other way, so start and end change places. An arc from 0 to 90 degrees with its normal down
    // is filed as 90 to 180.
    const bool isMirrored = arc.normal().z < 0;
    out.writeItems(arc.center(), arc.radius(), isMirrored ? kPi - arc.endAngle() : arc.startAngle(),
                   isMirrored ? kPi - arc.startAngle() : arc.endAngle());
}

void Read(CCADFiler& in, AcDbArc& arc)
{
    Read(in, static_cast<AcDbCircularCurve&>(arc));
    // Read in a statement of its own: C++ does not fix the order in which arguments are evaluated,
    // so two reads in one call could swap the angles.
    const double start = in.read<double>();
    arc = AcDbArc(arc.center(), arc.radius(), start, in.read<double>());
}

void Write(CCADFiler& out, const AcDbText& text)
{
    out.writeItems(text.textStyle(), text.position(), text.alignmentPoint(), static_cast<int>(text.verticalMode()),
                   static_cast<int>(text.horizontalMode()), text.normal(), text.height(), text.oblique(),
                   text.textString());
}

void Read(CCADFiler& in, AcDbText& text)
{
    text.setTextStyle(in.read<AcDbObjectId>());
    text.setPosition(in.read<AcGePoint3d>());
    text.setAlignmentPoint(in.read<AcGePoint3d>());
    // Casting an unknown number would give a mode without an enumerator, so a value out of range
    // goes to the nearest end: -1 becomes 0, and 9 becomes kTextTop.
    text.setVerticalMode(static_cast<AcDb::TextVertMode>(std::clamp<int>(in.read<int>(), 0, AcDb::kTextTop)));
    text.setHorizontalMode(static_cast<AcDb::TextHorzMode>(std::clamp<int>(in.read<int>(), 0, AcDb::kTextFit)));
    text.setNormal(in.read<AcGeVector3d>());
    text.setHeight(in.read<double>());
    text.setOblique(in.read<double>());
    text.setTextString(in.read<CString>());
}

void Write(CCADFiler& out, const AcDbPolyline& polyline)
{
    out.writeItem(&polyline);
}

void Read(CCADFiler& in, AcDbPolyline& polyline)
{
    in.readItem(&polyline);
}

template <class T>
void WriteAll(CCADFiler& out, const Primitives<T>& primitives)
{
    out.writeSequence<short>(primitives, [&](const auto& primitive) { Write(out, *primitive); });
}

template <class T>
void ReadAll(CCADFiler& in, Primitives<T>& primitives)
{
    in.readSequence<short>(primitives, [&] {
        auto primitive = std::make_unique<T>();
        Read(in, *primitive);
        return primitive;
    });
}

} // namespace

void CProductEntityBase::addLine(const AcGePoint3d& start, const AcGePoint3d& end)
{
    Lines.push_back(std::make_unique<AcDbLine>(start, end));
}

void CProductEntityBase::addCircle(const AcGePoint3d& center, double radius)
{
    Circles.push_back(std::make_unique<AcDbCircle>(center, AcGeVector3d::kZAxis, radius));
}

void CProductEntityBase::addArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle)
{
    Arcs.push_back(std::make_unique<AcDbArc>(center, radius, startAngle, endAngle));
}

void CProductEntityBase::addPLine(AcDbPolyline* polyline)
{
    if (polyline)
        Polylines.emplace_back(polyline);
}

void CProductEntityBase::addText(AcDbText* text)
{
    if (text)
        Texts.emplace_back(text);
}

// The pointers are borrowed and go stale when a list changes. They are not const although the
// method is, as subTransformBy moves what they point to. Their order is the order of drawing,
// texts last.
std::vector<AcDbEntity*> CProductEntityBase::AllPrimitives() const
{
    std::vector<AcDbEntity*> all;
    const auto collect = [&](const auto&... lists) {
        (std::ranges::for_each(lists, [&](const auto& primitive) { all.push_back(primitive.get()); }), ...);
    };
    collect(Lines, Circles, Arcs, Polylines, Texts);
    return all;
}

int CProductEntityBase::dblClick() const
{
    // The space at the end acts as Enter on the AutoCAD command line and so finishes the number.
    CCADUtil::SendCommandToAutoCAD(Format(L"MODIFYPY %d ", objectId().asOldId()));
    return 1;
}

void CProductEntityBase::SetPLineDrawAttrib(AcGiWorldDraw& draw, const AcDbPolyline*, const AcDbText* text) const
{
    if (!text)
        return;
    AcGiTraits& traits = draw.traits();
    traits.layer = text->layer();
    traits.color = text->color();
    traits.lineWeight = text->lineWeight();
    // When no linetype is found, traits.linetype stays as it was, so the result needs no check.
    FindLinetypeOrContinuous(text->linetype(), traits.linetype);
}

std::optional<AcDbExtents> CProductEntityBase::getGeomExtents() const
{
    return ExtentsOfAll(AllPrimitives());
}

bool CProductEntityBase::subWorldDraw(AcGiWorldDraw& draw) const
{
    for (const AcDbEntity* primitive : AllPrimitives())
        primitive->subWorldDraw(draw);
    return draw.regenType() == AcGiWorldDraw::kSaveWorldDrawForProxy;
}

Acad::ErrorStatus CProductEntityBase::subTransformBy(const AcGeMatrix3d& matrix)
{
    // The copy has its own clones, so a primitive that refuses the matrix leaves this entity
    // untouched. Success replaces the lists, and pointers to the old primitives are then invalid.
    CProductEntityBase moved = *this;
    for (AcDbEntity* primitive : moved.AllPrimitives())
        if (const auto status = primitive->transformBy(matrix))
            return status;
    *this = moved;
    return Acad::eOk;
}

Acad::ErrorStatus CProductEntityBase::dwgOutFields(AcDbDwgFiler& filer) const
{
    if (const auto status = AcDbEntity::dwgOutFields(filer))
        return status;
    CCADFiler out(&filer);
    out.writeItems(Polylines.empty() ? kVersionWithoutPolylines : kVersionWithPolylines, Number1, ObjectId2, Number2);
    out.writeItem(Name, kNameLimit);
    WriteAll(out, Lines);
    WriteAll(out, Circles);
    WriteAll(out, Arcs);
    WriteAll(out, Texts);
    // The count goes out even when it is 0, as dwgInFields reads it, and ObjectId1 after it,
    // whatever the version.
    out.writeItems(static_cast<short>(Polylines.size()), ObjectId1);
    if (!Polylines.empty())
        WriteAll(out, Polylines);
    return filer.filerStatus();
}

Acad::ErrorStatus CProductEntityBase::dwgInFields(AcDbDwgFiler& filer)
{
    if (const auto status = AcDbEntity::dwgInFields(filer))
        return status;
    CCADFiler in(&filer);
    in.readItems(DataVersion, Number1, ObjectId2, Number2, Name);
    // This stops before the lists are read: the primitives stay, but DataVersion, Name and the
    // other leading fields already hold what was read.
    if (DataVersion > kVersionWithPolylines)
        return Acad::eUnsupportedVersion;
    ReadAll(in, Lines);
    ReadAll(in, Circles);
    ReadAll(in, Arcs);
    ReadAll(in, Texts);
    short polylineCount = 0; // older data has the count without the polylines
    in.readItems(polylineCount, ObjectId1);
    // Version 116 brings no polylines, so any that the entity had before the read must go here.
    FreePLines();
    if (DataVersion == kVersionWithPolylines)
        ReadAll(in, Polylines);
    return filer.filerStatus();
}

Acad::ErrorStatus CProductEntityBase::dxfInFields(DxfInFiler& in)
{
    if (const auto status = AcDbEntity::dxfInFields(in))
        return status;
    return in.hasSubclass(kSubclass) ? Acad::eOk : Acad::eBadDxfSequence;
}

Acad::ErrorStatus CProductEntityBase::dxfOutFields(DxfOutFiler& out) const
{
    const auto status = AcDbEntity::dxfOutFields(out);
    out.subclass(kSubclass);
    return status;
}

void CProductEntityBase::prepareForSave()
{
    // The block gets clones, because the lists go on owning the originals. The entity must already
    // be in a drawing, as database() is dereferenced.
    EntityList picture;
    for (const AcDbEntity* primitive : AllPrimitives())
        picture.push_back(primitive->clone());
    m_pictureBlock = AddCarrierBlock(*database(), std::move(picture));
}

std::unique_ptr<AcDbEntity> CProductEntityBase::dxfCarrier() const
{
    return std::make_unique<AcDbBlockReference>(AcGePoint3d::kOrigin, m_pictureBlock);
}

// We write the reference at the origin, so wherever it is now, another program has put it.
Acad::ErrorStatus CProductEntityBase::readCarrier(const AcDbEntity& carrier)
{
    const auto* reference = AcDbBlockReference::cast(&carrier);
    if (!reference)
        return Acad::eWrongObjectType;
    m_pictureBlock = reference->blockTableRecord();
    // An untouched reference has the identity matrix. One moved by 10 along x moves each primitive
    // by 10, so the primitives must have been read before this runs.
    return reference->blockTransform() == AcGeMatrix3d() ? Acad::eOk : transformBy(reference->blockTransform());
}

int FindLinetypeOrContinuous(const CString& name, AcDbObjectId& linetype)
{
    const AcDbDatabase* drawing = WorkingDatabase();
    if (!drawing)
        return 0;
    AcDbObjectId found = drawing->linetypeTable().getAt(name, true);
    if (found.isNull())
        found = drawing->linetypeTable().getAt(L"CONTINUOUS");
    if (found.isNull())
        return -1;
    linetype = found;
    return 1;
}
