#include "platform/database/Text.h"

#include "platform/database/Database.h"
#include "platform/database/DxfFiler.h"
#include "platform/database/PlaneAxes.h"
#include "platform/database/SymbolRecords.h"
#include "platform/database/TextMetrics.h"
#include "platform/database/WorldDraw.h"

DEFINE_DB_CLASS(AcDbText, L"TEXT")

namespace {

constexpr int kBackwards = 2;
constexpr int kUpsideDown = 4;
constexpr double kSteepestSlant = ToRadians(85);
// How far rules stand off the letters, in text heights.
constexpr double kRuleGap = 0.2;

// Where the alignment point lies, by mode: in widths from the left, and in heights above the baseline.
constexpr double kAnchorAlong[] = {0, 0.5, 1, 0, 0.5, 0};
constexpr double kAnchorUp[] = {0, -kTextDescent, 0.5, 1};

Acad::ErrorStatus SetSize(double& size, double wanted)
{
    if (!(wanted > 0) || !std::isfinite(wanted))
        return Acad::eInvalidInput;
    size = wanted;
    return Acad::eOk;
}

// A number that is no mode reads as the first.
template <class Mode>
Mode ModeUpTo(Mode last, int number)
{
    return static_cast<Mode>(number >= 0 && number <= last ? number : 0);
}

} // namespace

AcDbText::AcDbText(const AcGePoint3d& position, CString text, AcDbObjectId style, double height, double rotation)
    : m_text(std::move(text)), m_style(style), m_position(position), m_rotation(NormalizeAngle(rotation))
{
    setHeight(height);
}

bool AcDbText::standsOnPosition() const
{
    return m_horizontalMode == AcDb::kTextLeft && m_verticalMode == AcDb::kTextBase;
}

bool AcDbText::spansTwoPoints() const
{
    return m_horizontalMode == AcDb::kTextAlign || m_horizontalMode == AcDb::kTextFit;
}

AcGiTextRun AcDbText::placed(CString shown) const
{
    double width = TextWidth(shown.View()) * m_widthFactor * m_height;
    double height = m_height;
    double rotation = m_rotation;
    if (const AcGeVector3d span = m_alignmentPoint - m_position;
        spansTwoPoints() && width > 0 && !span.isZeroLength()) {
        if (m_horizontalMode == AcDb::kTextAlign)
            height *= span.length() / width;
        width = span.length();
        rotation = RotationInPlane(m_mirrorFlags & kBackwards ? -span : span, m_normal);
    }

    const AcGeMatrix3d axes = PlaneAxes({}, m_normal, rotation);
    const AcGeVector3d forwards = m_mirrorFlags & kBackwards ? -axes.xAxis() : axes.xAxis();
    const AcGeVector3d upwards = m_mirrorFlags & kUpsideDown ? -axes.yAxis() : axes.yAxis();
    const double slant = m_oblique == 0 ? 0 : std::tan(m_oblique);
    AcGiTextRun run{std::move(shown), m_position, forwards * width, (upwards + forwards * slant) * height};
    if (!standsOnPosition() && !spansTwoPoints()) {
        const double up = m_horizontalMode == AcDb::kTextMid ? 0.5 : kAnchorUp[m_verticalMode];
        run.origin = m_alignmentPoint - run.along * kAnchorAlong[m_horizontalMode] - run.up * up;
    }
    return run;
}

AcGePoint3d AcDbText::position() const
{
    return standsOnPosition() ? m_position : placed(ResolveTextCodes(m_text).text).origin;
}

void AcDbText::centerOn(const AcGePoint3d& point)
{
    m_horizontalMode = AcDb::kTextCenter;
    m_verticalMode = AcDb::kTextVertMid;
    m_position = m_alignmentPoint = point;
}

Acad::ErrorStatus AcDbText::setHeight(double height)
{
    return SetSize(m_height, height);
}

Acad::ErrorStatus AcDbText::setWidthFactor(double factor)
{
    return SetSize(m_widthFactor, factor);
}

Acad::ErrorStatus AcDbText::setOblique(double angle)
{
    const double slant = std::remainder(angle, kTwoPi);
    if (!(std::abs(slant) <= kSteepestSlant + 1e-9))
        return Acad::eInvalidInput;
    m_oblique = slant;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::setNormal(const AcGeVector3d& normal)
{
    if (normal.isZeroLength())
        return Acad::eInvalidInput;
    m_normal = normal.normal();
    return Acad::eOk;
}

AcDbObjectId AcDbText::textStyle() const
{
    const AcDbDatabase* drawing = m_style.isNull() ? databaseOrWorking() : nullptr;
    return drawing ? drawing->textstyle() : m_style;
}

Acad::ErrorStatus AcDbText::setTextStyle(AcDbObjectId style)
{
    if (!Peek<AcDbTextStyleTableRecord>(style))
        return Acad::eInvalidInput;
    m_style = style;
    return Acad::eOk;
}

std::optional<AcDbExtents> AcDbText::getGeomExtents() const
{
    const AcGiTextRun run = placed(ResolveTextCodes(m_text).text);
    if (run.text.IsEmpty())
        return std::nullopt;
    AcDbExtents extents(run.origin, run.origin + run.along + run.up);
    extents.addPoint(run.origin + run.along);
    extents.addPoint(run.origin + run.up);
    return extents;
}

bool AcDbText::subWorldDraw(AcGiWorldDraw& draw) const
{
    const ShownText shown = ResolveTextCodes(m_text);
    if (shown.text.IsEmpty())
        return true;
    const AcGiTextRun run = placed(shown.text);
    draw.text(run);
    const auto rule = [&](double up) { draw.line(run.origin + run.up * up, run.origin + run.up * up + run.along); };
    if (shown.underlined)
        rule(-kRuleGap);
    if (shown.overlined)
        rule(1 + kRuleGap);
    return true;
}

Acad::ErrorStatus AcDbText::subTransformBy(const AcGeMatrix3d& matrix)
{
    if (!IsTranslation(matrix)) {
        // A letter is a parallelogram, so any matrix can be followed: what is no turn or scale becomes width and slant.
        const AcGeMatrix3d axes = matrix * PlaneAxes({}, m_normal, m_rotation);
        const AcGeVector3d normal = axes.xAxis().crossProduct(axes.yAxis());
        if (normal.lengthSqrd() == 0)
            return Acad::eDegenerateGeometry;
        const double along = axes.xAxis().length();
        const double across = normal.length() / along;
        if (!matrix.isUniScaledOrtho()) {
            const double shear = axes.yAxis().dotProduct(axes.xAxis()) / along;
            m_oblique = std::atan2(std::tan(m_oblique) * along + shear, across);
            m_widthFactor *= along / across;
        }
        m_height *= across;
        m_normal = normal.normal();
        m_rotation = RotationInPlane(axes.xAxis(), m_normal);
    }
    m_position = matrix * m_position;
    if (!standsOnPosition() || m_alignmentPoint != AcGePoint3d::kOrigin)
        m_alignmentPoint = matrix * m_alignmentPoint;
    return Acad::eOk;
}

void AcDbText::readTextFields(DxfInFiler& in, int verticalModeCode)
{
    AcDbEntity::dxfInFields(in);
    setNormal(in.normal());
    const AcGeMatrix3d toWorld = AcGeMatrix3d::planeToWorld(m_normal);
    m_position = toWorld * in.point(10);
    m_text = in.text(1);
    setHeight(in.real(40));
    setWidthFactor(in.real(41, 1));
    setOblique(ToRadians(in.real(51)));
    setRotation(ToRadians(in.real(50)));
    m_style = in.symbol(7, in.database().textStyleTable());
    if (m_style.isNull())
        m_style = in.database().textStyleTable().getAt(L"Standard");
    m_mirrorFlags = static_cast<unsigned char>(in.integer(71) & (kBackwards | kUpsideDown));
    m_horizontalMode = ModeUpTo(AcDb::kTextFit, in.integer(72));
    m_verticalMode = ModeUpTo(AcDb::kTextTop, in.integer(verticalModeCode));
    if (in.has(11))
        m_alignmentPoint = toWorld * in.point(11);
    else if (!standsOnPosition())
        m_alignmentPoint = m_position;
}

void AcDbText::writeTextFields(DxfOutFiler& out) const
{
    AcDbEntity::dxfOutFields(out);
    out.subclass("AcDbText");
    const AcGeMatrix3d toPlane = AcGeMatrix3d::worldToPlane(m_normal);
    out.point(10, toPlane * position());
    out.real(40, m_height);
    out.text(1, m_text);
    if (m_rotation != 0)
        out.real(50, ToDegrees(m_rotation));
    if (m_widthFactor != 1)
        out.real(41, m_widthFactor);
    if (m_oblique != 0)
        out.real(51, ToDegrees(m_oblique));
    out.symbol(7, textStyle(), L"Standard");
    if (m_mirrorFlags != 0)
        out.integer(71, m_mirrorFlags);
    if (m_horizontalMode != AcDb::kTextLeft)
        out.integer(72, m_horizontalMode);
    if (!standsOnPosition() || m_alignmentPoint != AcGePoint3d::kOrigin)
        out.point(11, toPlane * m_alignmentPoint);
    out.normal(m_normal);
}

Acad::ErrorStatus AcDbText::dxfInFields(DxfInFiler& in)
{
    readTextFields(in, 73);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::dxfOutFields(DxfOutFiler& out) const
{
    writeTextFields(out);
    out.subclass("AcDbText");
    if (m_verticalMode != AcDb::kTextBase)
        out.integer(73, m_verticalMode);
    return Acad::eOk;
}
