/*
 * Lays out formatted text and turns it into simple text entities. layout() builds a frame from the
 * fields and the text style and gets back positioned pieces, and explode() makes an AcDbText of
 * each one in world coordinates. Extents and drawing both work on the exploded pieces, so a change
 * in the layout reaches all three. The layout is computed anew on each call.
 */
#include "platform/database/MText.h"

#include "platform/database/Database.h"
#include "platform/database/DxfFiler.h"
#include "platform/database/DxfValues.h"
#include "platform/database/EntityParts.h"
#include "platform/database/EntityPlane.h"
#include "platform/database/MTextLayout.h"
#include "platform/database/PlaneAxes.h"
#include "platform/database/SymbolRecords.h"
#include "platform/database/Text.h"
#include "platform/database/WorldDraw.h"

DEFINE_DB_CLASS(AcDbMText, L"MTEXT")

namespace {

// The chunks are joined before they are decoded, as a cut may fall inside an escape.
CString ReadContents(DxfInFiler& in)
{
    std::string raw;
    // All of the 3 chunks go in front of the 1, which holds the tail, wherever the 1 stands among
    // the tags.
    for (const int code : {3, 1}) {
        for (DxfTag& tag : in.tags()) {
            if (tag.code == code) {
                raw += tag.raw;
                tag.take();
            }
        }
    }
    return DxfTag{.code = 1, .raw = raw}.text();
}

void WriteContents(DxfOutFiler& out, const CString& contents)
{
    // The body runs once even for empty contents, so a 1 is written in any case.
    int start = 0;
    do {
        const CString chunk = contents.Mid(start, dxf::FittingLength(contents, start, dxf::kLongestTextPiece));
        start += chunk.GetLength();
        // start has already moved past this chunk, so it tells whether more follows: a 3 if so, a
        // 1 for the last.
        out.text(start < contents.GetLength() ? 3 : 1, chunk);
    } while (start < contents.GetLength());
}

} // namespace

Acad::ErrorStatus AcDbMText::setTextHeight(double height)
{
    // Written as a negation so that NaN is refused too.
    if (!(height > 0))
        return Acad::eInvalidInput;
    m_height = height;
    return Acad::eOk;
}

MTextLayout AcDbMText::layout() const
{
    // The attachment points run row by row from 1 to 9. kMiddleRight is 6, which gives column 2
    // and row 1, hence 1.0 across and 0.5 down.
    const int column = (m_attachment - 1) % 3, row = (m_attachment - 1) / 3;
    MTextFrame frame{{.height = m_height}, m_wrapWidth, m_spacingFactor, column / 2.0, row / 2.0};
    // Without a style record the frame keeps a width factor of 1 and no slant.
    if (const auto* style = Peek<AcDbTextStyleTableRecord>(m_style)) {
        frame.format.widthFactor = style->xScale() > 0 ? style->xScale() : 1;
        frame.format.oblique = style->obliquingAngle();
    }
    return LayOutMText(m_contents, frame);
}

EntityList AcDbMText::explode() const
{
    const AcGeMatrix3d axes = PlaneAxes(m_location, m_normal, m_rotation);
    EntityList texts;
    for (const MTextPiece& piece : layout().pieces) {
        const TextFormat& format = piece.format;
        const CString rules = CString(format.underlined ? L"%%u" : L"") + (format.overlined ? L"%%o" : L"");
        auto text = std::make_unique<AcDbText>(axes * AcGePoint3d(piece.x, piece.y, 0), rules + piece.text, m_style,
                                               format.height, m_rotation);
        // Comes before the colour below, as a colour set by a format code has to win over that of
        // the whole text.
        text->setPropertiesFrom(*this);
        text->setNormal(m_normal);
        text->setWidthFactor(format.widthFactor);
        text->setOblique(format.oblique);
        if (format.colorIndex)
            text->setColorIndex(*format.colorIndex);
        texts.push_back(std::move(text));
    }
    return texts;
}

std::optional<AcDbExtents> AcDbMText::getGeomExtents() const
{
    return ExtentsOfAll(explode());
}

bool AcDbMText::subWorldDraw(AcGiWorldDraw& draw) const
{
    const AcCmColor own = draw.traits().color;
    for (const auto& piece : explode()) {
        const AcCmColor wanted = piece->color();
        // Set afresh for each piece, so that the colour of one does not carry over to the next.
        // Pieces without a colour of their own take the one that was in force on entry.
        draw.traits().color = wanted.isByLayer() || wanted.isByBlock() ? own : wanted;
        piece->subWorldDraw(draw);
    }
    return true;
}

Acad::ErrorStatus AcDbMText::subTransformBy(const AcGeMatrix3d& matrix)
{
    // Checked before any field changes, so a refused matrix leaves the text as it was.
    if (!matrix.isUniScaledOrtho())
        return Acad::eCannotScaleNonUniformly;
    if (!IsTranslation(matrix)) {
        const AcGeMatrix3d axes = matrix * PlaneAxes({}, m_normal, m_rotation);
        // Taking the normal from the moved axes turns it over under a mirror. With x mirrored,
        // (-1,0,0) cross (0,1,0) gives (0,0,-1), and the text stays readable from that side.
        m_normal = axes.xAxis().crossProduct(axes.yAxis()).normal();
        m_rotation = RotationInPlane(axes.xAxis(), m_normal);
        m_height *= matrix.scale();
        m_wrapWidth *= matrix.scale();
    }
    m_location = matrix * m_location;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::dxfInFields(DxfInFiler& in)
{
    AcDbEntity::dxfInFields(in);
    in.subclass("AcDbMText");
    m_location = in.point(10);
    m_normal = UsableNormal(in.normal());
    // A height that is not positive is refused, and the present one stays: 2.5 in a new object.
    setTextHeight(in.real(40));
    m_wrapWidth = in.real(41);
    // layout() divides this into a column and a row, which stay within 0 to 2 only for values from
    // 1 to 9.
    m_attachment = static_cast<AttachmentPoint>(std::clamp<int>(in.integer(71), kTopLeft, kBottomRight));
    m_flowDirection = in.integer(72, 1);
    m_contents = ReadContents(in);
    m_style = in.symbol(7, in.database().textStyleTable());
    // After 75, which starts the columns, 50 is a column's height.
    if (const DxfTag* angle = in.find(50), *columns = in.find(75); !columns || angle < columns)
        setRotation(ToRadians(in.real(50)));
    // A direction vector overrides the angle read above. It is measured in the text's plane, so
    // m_normal has to be set by now.
    if (in.has(11))
        m_rotation = RotationInPlane(in.vector(11), m_normal);
    m_spacingStyle = in.integer(73, 1);
    m_spacingFactor = std::clamp(in.real(44, 1), 0.25, 4.0);
    // The size as the writer measured it.
    in.drop(42);
    in.drop(43);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::dxfOutFields(DxfOutFiler& out) const
{
    AcDbEntity::dxfOutFields(out);
    out.subclass("AcDbMText");
    out.point(10, m_location);
    out.real(40, m_height);
    out.real(41, m_wrapWidth);
    out.integer(71, m_attachment);
    out.integer(72, m_flowDirection);
    WriteContents(out, m_contents);
    out.symbol(7, m_style, L"Standard");
    out.normal(m_normal);
    // The rotation goes out as a direction in world coordinates and not as a 50. Reading gives the
    // 11 precedence, so the angle comes back from it.
    out.vector(11, PlaneAxes({}, m_normal, m_rotation).xAxis());
    out.integer(73, m_spacingStyle);
    out.real(44, m_spacingFactor);
    return Acad::eOk;
}
