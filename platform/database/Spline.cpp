/*
 * Holds a spline as a NURBS curve together with the fit points it may have been given by. Reading
 * builds the curve from control data, or through the fit points when that fails, and writing uses
 * isWholeDefinition to choose whether control data goes out. Edits must keep the two forms in
 * step: whatever changes the curve in a way that the fit points cannot follow clears m_fit.
 */
#include "platform/database/Spline.h"

#include "platform/database/DxfFiler.h"

DEFINE_DB_CLASS(AcDbSpline, L"SPLINE")

namespace {

enum SplineFlags { kClosed = 1, kPeriodic = 2, kRational = 4, kPlanar = 8 };

std::vector<double> TakeReals(const DxfInFiler& in, int code)
{
    std::vector<double> values;
    for (DxfTag& tag : in.tags()) {
        if (tag.code == code)
            values.push_back(tag.real());
    }
    return values;
}

// Gathers points from a flat run of tags: code starts a point, code + 10 and code + 20 fill in its
// y and z. With code 10, the tags 10=1, 20=2, 10=5, 20=6 give (1, 2, 0) and (5, 6, 0). A y or z
// before the first x is passed over.
std::vector<AcGePoint3d> TakePoints(const DxfInFiler& in, int code)
{
    std::vector<AcGePoint3d> points;
    for (DxfTag& tag : in.tags()) {
        if (tag.code == code)
            points.emplace_back(tag.real(), 0, 0);
        else if (tag.code == code + 10 && !points.empty())
            points.back().y = tag.real();
        else if (tag.code == code + 20 && !points.empty())
            points.back().z = tag.real();
    }
    return points;
}

void WriteControlData(DxfOutFiler& out, const Nurbs& nurbs)
{
    for (const double knot : nurbs.knots())
        out.real(40, knot);
    for (const double weight : nurbs.weights())
        out.real(41, weight);
    for (const AcGePoint3d& point : nurbs.controlPoints())
        out.point(10, point);
}

} // namespace

int AcDbSpline::numControlPoints() const
{
    return m_curve.nurbs() ? static_cast<int>(m_curve.nurbs()->controlPoints().size()) : 0;
}

std::optional<AcGePoint3d> AcDbSpline::getControlPointAt(int index) const
{
    if (index < 0 || index >= numControlPoints())
        return std::nullopt;
    return m_curve.nurbs()->controlPoints()[static_cast<std::size_t>(index)];
}

Acad::ErrorStatus AcDbSpline::setControlPointAt(int index, const AcGePoint3d& point)
{
    // Besides checking the range, this proves that there is a curve, as an empty spline has 0
    // control points; the dereference below relies on it.
    const auto present = getControlPointAt(index);
    if (!present)
        return Acad::eInvalidIndex;
    // An unchanged point must not cost the spline its fit points.
    if (*present == point)
        return Acad::eOk;

    const Nurbs& old = *m_curve.nurbs();
    std::vector<AcGePoint3d> points = old.controlPoints();
    points[static_cast<std::size_t>(index)] = point;
    // Built aside, so that a refused set of points leaves the spline as it was.
    auto changed = Nurbs::create(old.degree(), std::move(points), old.knots(), old.weights());
    if (!changed)
        return Acad::eInvalidInput;
    m_curve = CurvePiece::spline(std::move(*changed));
    // This resets isWholeDefinition too, so the moved control points are written from now on.
    m_fit = {};
    return Acad::eOk;
}

CurveChain AcDbSpline::pieces() const
{
    return m_curve.nurbs() ? CurveChain{m_curve} : CurveChain();
}

Acad::ErrorStatus AcDbSpline::subTransformBy(const AcGeMatrix3d& matrix)
{
    m_curve = m_curve.transformed(matrix);
    // A curve through stretched points is not the stretched curve.
    if (!matrix.isUniScaledOrtho())
        m_fit = {};
    for (AcGePoint3d& point : m_fit.points)
        point = matrix * point;
    // Dividing by the scale keeps a tangent's length while it turns: under a uniform scale of 2,
    // (1, 0, 0) becomes (2, 0, 0) and then (1, 0, 0) again. After the reset above both tangents
    // are zero and stay so.
    m_fit.startTangent = matrix * m_fit.startTangent / matrix.scale();
    m_fit.endTangent = matrix * m_fit.endTangent / matrix.scale();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::dxfInFields(DxfInFiler& in)
{
    AcDbCurve::dxfInFields(in);
    in.subclass("AcDbSpline");
    const int flags = in.integer(70), degree = in.integer(71, 3);
    // The counts are taken afresh from the lists on writing, and the normal from the extents.
    for (const int countOrNormal : {72, 73, 74, 210, 220, 230})
        in.drop(countOrNormal);

    std::vector<AcGePoint3d> controlPoints = TakePoints(in, 10);
    // The emptiness of controlPoints has to be noted here, before the next statement moves the
    // list away.
    m_fit = {TakePoints(in, 11), in.vector(12), in.vector(13), controlPoints.empty()};
    auto nurbs = Nurbs::create(degree, std::move(controlPoints), TakeReals(in, 40), TakeReals(in, 41));
    if (!nurbs)
        nurbs = Nurbs::through(m_fit.points, m_fit.startTangent, m_fit.endTangent, flags & (kClosed | kPeriodic));
    if (!nurbs)
        return Acad::eDegenerateGeometry;
    m_curve = CurvePiece::spline(std::move(*nurbs));
    // Set last, as the assignment of m_fit above leaves isLoop false.
    m_fit.isLoop = flags & (kClosed | kPeriodic);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::dxfOutFields(DxfOutFiler& out) const
{
    AcDbCurve::dxfOutFields(out);
    // Null means that fit points are the whole definition: the degree is then written as 3, the
    // knot and control point counts as 0, and no control data follows.
    const Nurbs* control = m_fit.isWholeDefinition ? nullptr : m_curve.nurbs();
    const AcDbExtents box = m_curve.extents();
    const bool isLevel = box.maxPoint().z - box.minPoint().z <= kTouchTolerance;
    const bool isRational = control && !control->weights().empty();
    // Control data is marked closed but not periodic; a loop of fit points carries both bits, 1 +
    // 2 = 3.
    const int closure = control ? (isClosed() ? kClosed : 0) : (m_fit.isLoop ? kClosed | kPeriodic : 0);

    out.subclass("AcDbSpline");
    if (isLevel)
        out.vector(210, AcGeVector3d::kZAxis);
    // A closed, rational, level curve with control data gives 1 + 4 + 8 = 13.
    out.integer(70, closure | (isRational ? kRational : 0) | (isLevel ? kPlanar : 0));
    out.integer(71, control ? control->degree() : 3);
    out.integer(72, control ? std::ssize(control->knots()) : 0);
    out.integer(73, control ? std::ssize(control->controlPoints()) : 0);
    out.integer(74, std::ssize(m_fit.points));
    if (!m_fit.startTangent.isZeroLength())
        out.vector(12, m_fit.startTangent);
    if (!m_fit.endTangent.isZeroLength())
        out.vector(13, m_fit.endTangent);
    if (control)
        WriteControlData(out, *control);
    for (const AcGePoint3d& point : m_fit.points)
        out.point(11, point);
    return Acad::eOk;
}
