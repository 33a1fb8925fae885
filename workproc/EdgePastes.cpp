// Pieces that are pasted along an edge of a product, where a process line marks it. An entry reads
//   width,text,thickness,text,direction,extra length,kind,board or worked[,material]
// and may stop early; on a straight edge a shorter one reads width,thickness,width text.
#include "base/Rounding.h"
#include "base/StringUtil.h"
#include "model/Catalogues.h"
#include "model/ProductProperty.h"
#include "model/ShapeTypes.h"
#include "platform/database/Arc.h"
#include "platform/database/Line.h"
#include "platform/database/Open.h"
#include "platform/database/Region.h"
#include "workproc/PasteFields.h"
#include "workproc/ProductFrame.h"

#include <cmath>

namespace {

// Looked up by name in the catalogue of kinds, while the two directions below are compared with
// the fifth field of an entry. The texts must stay exactly as the data spells them.
const CString kFlatBoard = L"工程板";
const CString kParallel = L"平行";
const CString kUpright = L"垂直";

// A strip no thicker than this is sawn out of a flat board.
constexpr double kThickestBoard = 20.001;

void SetCatalogueKind(CProductBlkPaste& piece, const CString& name)
{
    // When the catalogue lacks the name, the piece keeps the kind it had.
    if (CProcessStateRecord kind; g_StateRecList.FindByName(name, kind)) {
        piece.m_KindNM = kind.Name;
        piece.m_KindCD = kind.Code;
    }
}

// What trigonometry leaves behind must not tip a size over a half.
void RoundMeasuredSizes(CProductBlkPaste& piece, int rounding)
{
    // A length that comes out as 299.4999999 first becomes 299.5 again. Otherwise the rounding
    // that follows, if to whole numbers, would give 299 instead of 300.
    piece.m_Length = RoundHalfUp(piece.m_Length, 1000);
    piece.m_Width = RoundHalfUp(piece.m_Width, 1000);
    RoundPasteSizes(piece, rounding);
}

// ---- Straight edges

// An edge that spans the product's box is as long as the product is made, allowances included.
double MadeLength(const CProductProperty& product, double edgeLength)
{
    // On a product turned by 90 or 270 degrees, the box's width normally corresponds to SizeY. A
    // panel of 600 by 300 then has a box 300 wide, which is not SizeX, so an edge of 300 takes
    // SizeY.
    const bool onEnd = IsNear(product.Rotation, 90, 0.0001) || IsNear(product.Rotation, 270, 0.0001);
    if (IsNear(edgeLength, product.RegionBoxWidth, 0.1))
        return onEnd && !IsNear(product.RegionBoxWidth, product.SizeX, 0.5) ? product.SizeY : product.SizeX;
    // On an unturned product only an edge as long as the box's width is replaced; one along the
    // height keeps its measured length. The width is tested first, so in a square box both
    // directions end there.
    if (!onEnd || !IsNear(edgeLength, product.RegionBoxHeight, 0.1))
        return edgeLength;
    // SizeY is taken only if the height matches it and not SizeX. If it matches neither, or both,
    // SizeX is used.
    const bool isWidth =
        !IsNear(product.RegionBoxHeight, product.SizeX, 0.5) && IsNear(product.RegionBoxHeight, product.SizeY, 0.5);
    return isWidth ? product.SizeY : product.SizeX;
}

bool RunsAlongWidth(const CProductProperty& product, const AcDbLine& edge)
{
    // The edge is brought into the product's own directions first, so a turned product is judged
    // as if it lay level. At exactly 45 degrees the edge counts as running along the length.
    const AcGeVector3d direction = IntoProductFrame(product) * (edge.endPoint() - edge.startPoint());
    return std::abs(direction.y) > std::abs(direction.x);
}

void SizeStrip(CProductBlkPaste& piece, const CProductProperty& product, const AcDbLine& edge,
               const CStringArray& fields)
{
    const int count = fields.GetSize();
    const double length = edge.length(), width = fields[0].ToDouble();
    const bool follows = PasteSizeFollowsProduct();
    // In this mode a strip keeps the product's orientation, so along the width the two sizes
    // change places. For a product of 600 by 300, an entry of width 50 on the 300 edge gives
    // length 50 and width 300, not the reverse.
    if (follows && RunsAlongWidth(product, edge)) {
        piece.m_Length = width;
        piece.m_Width = IsNear(length, product.RegionBoxHeight, 0.1) ? product.SizeY : length;
        if (count >= 3)
            piece.m_LengthText = fields[1];
        return;
    }

    if (follows)
        piece.m_Length = IsNear(length, product.RegionBoxWidth, 0.1) ? product.SizeX : length;
    else
        piece.m_Length = MadeLength(product, length) + (count >= 6 ? fields[5].ToDouble() : 0);
    piece.m_Width = width;
    // A full entry has the width's text in second place; a shorter one has the thickness there and
    // the text third.
    if (count >= 3)
        piece.m_WidthText = fields[count >= 8 ? 1 : 2];
}

CProductBlkPaste StraightPiece(const CProductProperty& product, const AcDbLine& edge, const CStringArray& fields,
                               int rounding)
{
    CProductBlkPaste piece;
    // Sizes are set and rounded before the thickness is read, so the thickness keeps the value
    // given in the entry.
    SizeStrip(piece, product, edge, fields);
    RoundMeasuredSizes(piece, rounding);

    const bool hasMaterial = fields.GetSize() == 9;
    // Only eight or nine fields are read as a full entry on a straight edge. With any other number
    // the second field is the thickness and the kind is a flat board.
    if (fields.GetSize() != 8 && !hasMaterial) {
        piece.m_Thickness = fields[1].ToDouble();
        SetCatalogueKind(piece, kFlatBoard);
        return piece;
    }
    piece.m_Thickness = fields[2].ToDouble();
    piece.m_ThicknessText = fields[3];
    piece.m_ProcessFlag = fields[7] == L"工艺";
    if (fields[6].IsEmpty() || fields[6] == L"自动判断")
        SetCatalogueKind(piece, kFlatBoard);
    else
        SetPasteKind(piece, fields[6], hasMaterial);
    if (hasMaterial)
        SetPasteMaterial(piece, fields[8]);
    return piece;
}

// ---- Curved edges

// An arc about the edge's centre. Angles count from the middle of the edge, so that none of them wraps.
struct Bow {
    // Angles are in radians, with "from" below zero and "to" above it. The radius may be 0, when
    // the parallel face has shrunk to the centre.
    double radius, from, to;
};

// The two faces of a curved piece: the edge itself, and its parallel on the side of the process line.
class CurvedBand {
public:
    CurvedBand(const AcDbArc& arc, bool inwards, double depth, const AcDbRegion* outline)
    {
        // Seen from above, the arc runs counterclockwise, so its start plus half its span is the
        // middle direction in the drawing.
        const CurvePiece shape = arc.pieces().front().facing(AcGeVector3d::kZAxis);
        const double half = (shape.endParam() - shape.startParam()) / 2;
        edge = {arc.radius(), -half, half};
        // A depth greater than the radius would turn the inner face inside out: radius 50 and
        // depth 80 give 0, not -30. Without an outline both faces keep the same angles.
        parallel = {std::max(arc.radius() + (inwards ? -depth : depth), 0.0), -half, half};
        if (outline)
            EndParallelAt(*outline, arc.center(), shape.startParam() + half);
    }

    // Of both faces, lying on the chord of one of them.
    AcDbExtents BoxOn(const Bow& base) const
    {
        // Turns the middle of the base arc straight up, which lays its chord level. With radius
        // 100, depth 20 inwards and 0.5 radians to either side, the box is 2 * 100 * sin 0.5 =
        // 95.9 wide and 100 - 80 * cos 0.5 = 29.8 high.
        const double turn = kHalfPi - (base.from + base.to) / 2;
        AcDbExtents box;
        for (const Bow& bow : {edge, parallel}) {
            if (bow.radius > 0)
                box.addExt(CurvePiece::arc({}, bow.radius, bow.from + turn, bow.to + turn).extents());
            else
                box.addPoint({});
        }
        return box;
    }

    Bow edge, parallel;

private:
    void EndParallelAt(const AcDbRegion& outline, const AcGePoint3d& center, double middleAngle)
    {
        // The whole circle is cut with the outline, since the parallel face may end before or
        // beyond the edge's own angles. Unless there are exactly two crossings, it is not clear
        // which of them end the face, and the edge's angles stay.
        const auto ends = AcDbCircle(center, AcGeVector3d::kZAxis, parallel.radius).intersectWith(outline);
        if (!ends || ends->length() != 2)
            return;
        // Both angles are measured counterclockwise from the middle, so the smaller lies ahead and
        // the larger behind. The braces matter: this form of minmax returns values, while the one
        // with two arguments would return references to temporaries.
        const auto [ahead, behind] = std::minmax({NormalizeAngle(acutAngle(center, (*ends)[0]) - middleAngle),
                                                  NormalizeAngle(acutAngle(center, (*ends)[1]) - middleAngle)});
        if (ahead > kPi || behind < kPi)
            return; // both on one side of the middle: the way round between them is nearly the whole circle
        // Crossings at 0.4 and 5.9 become a face from -0.38 to 0.4, which passes through the
        // middle.
        parallel.from = behind - kTwoPi;
        parallel.to = ahead;
    }
};

CProductBlkPaste BoardAlong(const CurvedBand& band, bool inwards, double depth, int rounding)
{
    CProductBlkPaste piece;
    SetCatalogueKind(piece, kFlatBoard);
    const AcDbExtents box = band.BoxOn(inwards ? band.edge : band.parallel);
    // Inwards, the board is as long as the chord of the edge. In the example of radius 100 and
    // depth 20 that is 95.9, and the width is 29.8 + 20 = 49.8. Outwards, both faces lie on the
    // parallel's chord and the box gives both sizes.
    piece.m_Length = inwards ? 2 * band.edge.radius * std::sin(band.edge.to) : box.width();
    piece.m_Width = box.height() + (inwards ? depth : 0);
    RoundPasteSizes(piece, rounding);
    return piece;
}

// Takes the band by value because it widens it.
CProductBlkPaste PlateAlong(CurvedBand band, bool inwards, double radius, int rounding)
{
    // Only the face on the product's edge has a given radius; -1 marks the other one. The radius
    // passed in is used for nothing else, as the sizes come from the band.
    CProductBlkPaste piece{.m_ProcessFlag = 1, .m_OuterR = inwards ? radius : -1, .m_InnerR = inwards ? -1 : radius};
    SetCatalogueKind(piece, kKindArcPlate);
    // Both faces get the wider of the two spans, so the plate is long enough for the face that
    // reaches further at either end.
    band.edge.from = band.parallel.from = std::min(band.edge.from, band.parallel.from);
    band.edge.to = band.parallel.to = std::max(band.edge.to, band.parallel.to);

    const Bow& outer = inwards ? band.edge : band.parallel;
    // The arc length is measured on the outer face, radius times angle: radius 100 from -0.5 to
    // 0.5 gives 100.
    piece.m_ArcLength = RoundSize(outer.radius * (outer.to - outer.from), rounding);
    const AcDbExtents box = band.BoxOn(outer);
    piece.m_Length = box.width();
    piece.m_Width = box.height();
    RoundMeasuredSizes(piece, rounding);
    return piece;
}

CProductBlkPaste CurvedPiece(const AcDbArc& edge, const AcDbArc& processLine, const AcDbRegion* outline,
                             const CStringArray& fields, int rounding)
{
    // An entry that stops before its fifth field counts as parallel.
    const CString& direction = fields.GetSize() >= 5 ? fields[4] : kParallel;
    // A process line with the smaller radius lies towards the centre, so the piece does too. With
    // equal radii it goes outwards.
    const bool isParallel = direction == kParallel, inwards = edge.radius() > processLine.radius();
    // Depth is measured along the radius and across at right angles to the drawing. An entry with
    // 50 first and 20 third gives, when parallel, depth 50 and across 20, and thus a board 20
    // thick. Upright it gives depth 20 and across 50: a plate 50 high and 20 thick. The caller
    // ensures that the third field exists.
    const double depth = fields[isParallel ? 0 : 2].ToDouble(), across = fields[isParallel ? 2 : 0].ToDouble();
    const CurvedBand band(edge, inwards, depth, outline);

    // Any other direction text leads to a plate, however thin the strip is.
    if ((isParallel || direction == kUpright) && across < kThickestBoard) {
        CProductBlkPaste board = BoardAlong(band, inwards, depth, rounding);
        board.m_Thickness = across;
        return board;
    }
    CProductBlkPaste plate =
        PlateAlong(band, inwards, isParallel ? edge.radius() : RoundSize(edge.radius(), rounding), rounding);
    plate.m_Height = across;
    plate.m_Thickness = depth;
    return plate;
}

} // namespace

void CProductProperty::AddPaste(const AcDbCurve* edge, const CString& entries, const AcDbCurve* processLine,
                                const AcDbRegion* outline, int rounding)
{
    // A cast gives null for another type of curve, so an edge that is neither a line nor an arc
    // adds nothing. An arc also needs a process line that is an arc, since the two radii decide
    // the side.
    const auto* line = AcDbLine::cast(edge);
    const auto *arc = AcDbArc::cast(edge), *drawnArc = AcDbArc::cast(processLine);
    for (const CString& entry : Split(entries, L";")) {
        // Here a comma at the end is followed by a field.
        const CStringArray fields = Split(entry + L',', L",");
        if (line && fields.GetSize() >= 2)
            WorkProcData.MergePaste(StraightPiece(*this, *line, fields, rounding));
        else if (arc && drawnArc && arc->length() > 0 && fields.GetSize() >= 3)
            WorkProcData.MergePaste(CurvedPiece(*arc, *drawnArc, outline, fields, rounding));
    }
}

void CProductProperty::AddPasteCurve(AcDbCurve* edge, AcDbCurve* processLine)
{
    // Ownership passes to the product only when both curves are given; otherwise nothing is stored
    // and the caller still has them.
    if (!edge || !processLine)
        return;
    PendingEdges.emplace_back(edge);
    // The same curve may serve as edge and process line. It must then share one owner, because two
    // shared pointers made from the same raw pointer would delete it twice. The two lists grow
    // together, so equal positions belong together.
    PendingProcessLines.push_back(processLine == edge ? PendingEdges.back() : std::shared_ptr<AcDbCurve>(processLine));
}

void CProductProperty::CreatePaste(const CString& entries, const AcDbCurve*, int rounding)
{
    const auto outline = OpenForRead<AcDbRegion>(RegionId);
    // Works from the last pair to the first and drops each one once its pieces are merged, so a
    // second call does not add them again. If the region does not open, the pairs stay waiting.
    while (outline && !PendingEdges.empty() && !PendingProcessLines.empty()) {
        AddPaste(PendingEdges.back().get(), entries, PendingProcessLines.back().get(), outline.get(), rounding);
        PendingEdges.pop_back();
        PendingProcessLines.pop_back();
    }
}
