/*
 * Places a picture through an origin and two vectors that each span one pixel; size, rotation and
 * outline all follow from these and the pixel count. Choosing a definition copies its size and
 * resolution and resets the placement, and later transformations change only the origin and the
 * vectors. The clip stays in pixel coordinates, so it follows the picture without being
 * recalculated. One outline in model space, clipped or whole, serves both the extents and the
 * drawing of the frame.
 */
#include "platform/database/RasterImage.h"

#include "platform/database/Database.h"
#include "platform/database/DxfFiler.h"
#include "platform/database/RasterImageDef.h"
#include "platform/database/WorldDraw.h"

DEFINE_DB_CLASS(AcDbRasterImage, L"IMAGE")

namespace {

// Bits of group 70.
constexpr int kShow = 1;
constexpr int kUseClip = 4;

AcGePoint2dArray Rectangle(const AcGePoint2d& corner, const AcGePoint2d& opposite)
{
    // The first corner is repeated because the callers expect a closed polygon.
    return {corner, {opposite.x, corner.y}, opposite, {corner.x, opposite.y}, corner};
}

// Two corners or a closed polygon; empty when the points enclose nothing.
AcGePoint2dArray TidyBoundary(AcDbRasterImage::ClipBoundaryType type, AcGePoint2dArray points)
{
    if (type == AcDbRasterImage::kRect) {
        // The corners may come in any order, but two that share an x or a y span no area.
        const bool isBox = points.length() == 2 && points[0].x != points[1].x && points[0].y != points[1].y;
        return isBox ? points : AcGePoint2dArray();
    }
    if (points.isEmpty())
        return {};
    // Closes an open polygon. One that was closed already now ends in the same point twice, and
    // the next step removes that along with other neighbouring duplicates.
    points.append(points.front());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    const auto leavesFirstEdge = [&points](const AcGePoint2d& point) {
        return (points[1] - points[0]).crossProduct(point - points[0]) != 0;
    };
    // A closed triangle has four points, so fewer cannot enclose anything. The length test must
    // come first, as the lambda reads points[1]. Points all on one line are refused too: (0,0),
    // (2,0), (4,0) closes to four points, but none leaves the first edge.
    return points.length() >= 4 && std::ranges::any_of(points, leavesFirstEdge) ? points : AcGePoint2dArray();
}

} // namespace

Acad::ErrorStatus AcDbRasterImage::setImageDefId(AcDbObjectId definitionId)
{
    const auto* definition = Peek<AcDbRasterImageDef>(definitionId);
    if (!definition)
        return definitionId.isNull() ? Acad::eNullObjectId : Acad::eWrongObjectType;
    // Nothing is changed until the definition is known to be good, so a refused id leaves the
    // image as it was.
    m_definition = definitionId;
    m_size = definition->size();
    m_origin = {};
    // One pixel becomes as long as the definition says: 200 pixels at 0.5 mm each give a lower
    // edge of 100 units.
    m_along = AcGeVector3d::kXAxis * definition->resolutionMMPerPixel().x;
    m_up = AcGeVector3d::kYAxis * definition->resolutionMMPerPixel().y;
    setClipBoundaryToWholeImage();
    return Acad::eOk;
}

AcDbObjectId AcDbRasterImage::attachReactor()
{
    // A clone still names its original's reactor.
    if (const auto* reactor = Peek(m_reactor); reactor && reactor->ownerId() == objectId())
        return m_reactor;
    // From here on the old id is given up, so the result is null when the image is in no database
    // or its definition cannot be opened.
    m_reactor.setNull();
    if (const auto definition = OpenForWrite<AcDbRasterImageDef>(m_definition); definition && database()) {
        // The image becomes the owner, which is what the check at the top looks for on the next
        // call; without it each call would add another reactor.
        m_reactor = database()->addAcDbObject(std::make_unique<AcDbRasterImageDefReactor>(), objectId());
        definition->addPersistentReactor(m_reactor);
    }
    return m_reactor;
}

AcGeVector2d AcDbRasterImage::scale() const
{
    const auto* definition = Peek<AcDbRasterImageDef>(m_definition);
    const AcGeVector2d pixel = definition ? definition->resolutionMMPerPixel() : AcGeVector2d(1, 1);
    // With pixels of 0.25 mm and an m_along of length 1, the picture is shown at 4 times its own
    // size.
    return {m_along.length() / pixel.x, m_up.length() / pixel.y};
}

void AcDbRasterImage::setRotation(double angle)
{
    // The angle asked for is absolute, so only the difference is applied: a picture at 30 degrees
    // that should lie at 90 is turned by 60.
    transformBy(AcGeMatrix3d::rotation(angle - To2d(m_along).angle(), AcGeVector3d::kZAxis, m_origin));
}

AcGeMatrix3d AcDbRasterImage::getPixelToModelTransform() const
{
    // The middle of the top left pixel, seen from the lower left corner: in a picture 100 pixels
    // high it lies half a pixel along and 99.5 pixels up. Pixel rows count downwards, hence the
    // negated m_up in the next step.
    const AcGePoint3d firstPixel = m_origin + m_along * 0.5 + m_up * (m_size.y - 0.5);
    return AcGeMatrix3d::coordSystem(firstPixel, m_along, -m_up, m_along.crossProduct(m_up).normal());
}

AcGePoint2dArray AcDbRasterImage::wholePicture() const
{
    return {{-0.5, -0.5}, {m_size.x - 0.5, m_size.y - 0.5}};
}

AcGePoint2dArray AcDbRasterImage::clipBoundary() const
{
    const AcGePoint2dArray boundary = isClipped() ? m_clip : wholePicture();
    return boundary.length() == 2 ? Rectangle(boundary[0], boundary[1]) : boundary;
}

Acad::ErrorStatus AcDbRasterImage::setClipBoundary(ClipBoundaryType type, const AcGePoint2dArray& points)
{
    AcGePoint2dArray boundary = TidyBoundary(type, points);
    if (boundary.isEmpty())
        return Acad::eInvalidInput;
    // The type is not stored. Two points mean a rectangle and more mean a polygon, which works
    // because a tidied polygon has at least four.
    m_clip = std::move(boundary);
    m_isClipOn = true;
    m_isClipInverted = false;
    m_displayFlags |= kUseClip;
    return Acad::eOk;
}

void AcDbRasterImage::setClipBoundaryToWholeImage()
{
    m_clip.clear();
    m_isClipOn = m_isClipInverted = false;
}

AcGePoint3dArray AcDbRasterImage::shownOutline() const
{
    AcGePoint2dArray pixels = clipBoundary();
    if (isClipped() && m_isClipInverted) {
        // Everything but the clip: one outline that goes round the picture, across to the clip, and back.
        const AcGePoint2dArray corners = wholePicture();
        // Both the clip and the rectangle end where they began, so returning to the clip's first
        // point runs back along the connecting line. A rectangular clip gives 5 + 5 + 1 = 11
        // points.
        pixels.append(Rectangle(corners[0], corners[1]));
        pixels.append(pixels.front());
    }
    const AcGeMatrix3d toModel = getPixelToModelTransform();
    AcGePoint3dArray outline;
    for (const AcGePoint2d& pixel : pixels)
        outline.append(toModel * To3d(pixel));
    return outline;
}

std::optional<AcDbExtents> AcDbRasterImage::getGeomExtents() const
{
    AcDbExtents extents;
    for (const AcGePoint3d& point : shownOutline())
        extents.addPoint(point);
    return extents;
}

bool AcDbRasterImage::subWorldDraw(AcGiWorldDraw& draw) const
{
    const AcGePoint3dArray outline = shownOutline();
    const auto* definition = Peek<AcDbRasterImageDef>(m_definition);
    // The name is empty when the definition is gone, the show bit is off or the file is not found;
    // then only the frame below is drawn.
    if (const CString file = definition && (m_displayFlags & kShow) ? definition->activeFileName() : CString();
        !file.IsEmpty())
        draw.image({file, m_origin, m_along * m_size.x, m_up * m_size.y, isClipped() ? outline : AcGePoint3dArray()});
    draw.polyline(outline);
    return true;
}

Acad::ErrorStatus AcDbRasterImage::subTransformBy(const AcGeMatrix3d& matrix)
{
    // Refuses a matrix that would flatten the picture to a line or a point. It is tested before
    // any member changes, so a failure leaves the placement whole.
    if ((matrix * m_along).crossProduct(matrix * m_up).lengthSqrd() == 0)
        return Acad::eDegenerateGeometry;
    m_origin = matrix * m_origin;
    m_along = matrix * m_along;
    m_up = matrix * m_up;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRasterImage::dxfInFields(DxfInFiler& in)
{
    AcDbEntity::dxfInFields(in);
    in.subclass("AcDbRasterImage");
    m_origin = in.point(10);
    m_along = in.vector(11, m_along);
    m_up = in.vector(12, m_up);
    m_size = To2d(in.vector(13, {1, 1, 0}));
    m_definition = in.id(340);
    m_reactor = in.id(360);
    m_displayFlags = in.integer(70, m_displayFlags);
    m_isClipOn = in.integer(280) != 0;
    m_brightness = in.integer(281, m_brightness);
    m_contrast = in.integer(282, m_contrast);
    m_fade = in.integer(283);
    m_isClipInverted = in.integer(290) != 0;

    AcGePoint2dArray points;
    // Codes 14 and 24 repeat for each vertex, so the tags are walked in order: 14 starts a point
    // and 24 completes the latest one.
    for (DxfTag& tag : in.tags()) {
        if (tag.code == 14)
            points.append({tag.real(), 0});
        else if (tag.code == 24 && !points.isEmpty())
            points.back().y = tag.real();
    }
    // The number of points decides the type, not the stored group 71. A boundary that encloses
    // nothing becomes empty, and the image then counts as unclipped even if group 280 is set.
    m_clip = TidyBoundary(points.length() == 2 ? kRect : kPoly, points);
    for (const int code : {90, 71, 91, 34})
        in.drop(code);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRasterImage::dxfOutFields(DxfOutFiler& out) const
{
    AcDbEntity::dxfOutFields(out);
    out.subclass("AcDbRasterImage");
    out.integer(90, 0);
    out.point(10, m_origin);
    out.vector(11, m_along);
    out.vector(12, m_up);
    out.point(13, AcGePoint2d() + m_size);
    out.id(340, m_definition);
    out.integer(70, m_displayFlags);
    out.integer(280, m_isClipOn);
    out.integer(281, m_brightness);
    out.integer(282, m_contrast);
    out.integer(283, m_fade);
    out.id(360, m_reactor);

    // An unclipped picture of 640 by 480 pixels is written with the corners (-0.5, -0.5) and
    // (639.5, 479.5). Read back, these fill m_clip, and it is m_isClipOn that keeps the image
    // unclipped.
    const AcGePoint2dArray boundary = m_clip.isEmpty() ? wholePicture() : m_clip;
    out.integer(71, boundary.length() == 2 ? kRect : kPoly);
    out.integer(91, boundary.length());
    for (const AcGePoint2d& point : boundary)
        out.point(14, point);
    if (out.version() >= DxfVersion::R2010)
        out.integer(290, m_isClipInverted);
    return Acad::eOk;
}
