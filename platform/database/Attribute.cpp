/*
 * Reads, writes and shows texts that carry a tag. Both kinds pass through readTaggedFields and
 * writeTaggedFields, and differ there in their subclass name and the prompt. An attribute copies
 * its look from a definition, while a definition is measured and drawn through a temporary plain
 * text whose string depends on where it lives.
 */
#include "platform/database/Attribute.h"

#include "platform/database/BlockTableRecord.h"
#include "platform/database/DxfFiler.h"
#include "platform/database/Open.h"

DEFINE_DB_CLASS(AcDbTaggedText, L"")
DEFINE_DB_CLASS(AcDbAttribute, L"ATTRIB")
DEFINE_DB_CLASS(AcDbAttributeDefinition, L"ATTDEF")

std::optional<AcDbExtents> AcDbTaggedText::getGeomExtents() const
{
    return isInvisible() ? std::nullopt : AcDbText::getGeomExtents();
}

bool AcDbTaggedText::subWorldDraw(AcGiWorldDraw& draw) const
{
    return isInvisible() || AcDbText::subWorldDraw(draw);
}

void AcDbTaggedText::readTaggedFields(DxfInFiler& in)
{
    // What follows the tag belongs to the attribute, and may use codes that mean something else to a text: 280 is a
    // version before the tag and a lock after it, and 71, 72 and 11 come again for the lines of a long value.
    std::vector<DxfTag*> again;
    bool afterTag = false;
    for (DxfTag& tag : in.tags()) {
        afterTag = afterTag || tag.code == 2;
        // A 280 before the tag gives false whatever its value, and one after it overwrites that:
        // 280 = 0, the tag, then 280 = 1 ends as locked.
        if (tag.code == 280)
            m_isLocked = tag.integer() != 0 && afterTag;
        const bool repeats = tag.code == 71 || tag.code == 72 || tag.code == 11 || tag.code == 21 || tag.code == 31;
        if (afterTag && repeats && in.version() >= DxfVersion::R2018)
            again.push_back(&tag);
    }
    // Marked as taken while the text reads its fields, so that it finds its own 71, 72 and 11 and
    // not the later ones. The mark is then removed, and they count as unread again.
    for (DxfTag* tag : again)
        tag->take();
    // The vertical mode comes under 74, because 73 is the field length here.
    readTextFields(in, 74);
    for (DxfTag* tag : again)
        tag->isTaken = false;

    m_tag = in.text(2);
    m_flags = in.integer(70);
    m_fieldLength = in.integer(73);
}

void AcDbTaggedText::copyTaggingFrom(const AcDbTaggedText& other)
{
    m_tag = other.m_tag;
    m_flags = other.m_flags;
    m_fieldLength = other.m_fieldLength;
    m_isLocked = other.m_isLocked;
}

void AcDbTaggedText::writeTaggedFields(DxfOutFiler& out, std::string_view subclass, const CString* prompt) const
{
    writeTextFields(out);
    out.subclass(subclass);
    // The two 280s must stand on either side of the tag, as readTaggedFields tells them apart by
    // that alone. For R2007 just the second is written.
    if (out.version() >= DxfVersion::R2010)
        out.integer(280, 0);
    if (prompt)
        out.text(3, *prompt);
    out.text(2, m_tag);
    out.integer(70, m_flags);
    if (m_fieldLength != 0)
        out.integer(73, m_fieldLength);
    if (verticalMode() != AcDb::kTextBase)
        out.integer(74, verticalMode());
    if (out.version() >= DxfVersion::R2007)
        out.integer(280, m_isLocked);
}

void AcDbAttribute::setAttributeFromBlock(const AcDbText& definition, const AcGeMatrix3d& blockTransform)
{
    setPosition(definition.position());
    setAlignmentPoint(definition.alignmentPoint());
    setHorizontalMode(definition.horizontalMode());
    setVerticalMode(definition.verticalMode());
    setNormal(definition.normal());
    setRotation(definition.rotation());
    setHeight(definition.height());
    setWidthFactor(definition.widthFactor());
    setOblique(definition.oblique());
    setTextStyle(definition.textStyle());
    // Must come last: the values set above are in the block's coordinates, and this takes them to
    // those of the reference.
    transformBy(blockTransform);
}

void AcDbAttribute::setAttributeFromDefinition(const AcDbAttributeDefinition& definition,
                                               const AcGeMatrix3d& blockTransform)
{
    // The flags come along, so an invisible definition gives an invisible attribute.
    copyTaggingFrom(definition);
    setTextString(definition.textString());
    setAttributeFromBlock(definition, blockTransform);
}

Acad::ErrorStatus AcDbAttribute::dxfInFields(DxfInFiler& in)
{
    readTaggedFields(in);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbAttribute::dxfOutFields(DxfOutFiler& out) const
{
    writeTaggedFields(out, "AcDbAttribute", nullptr);
    return Acad::eOk;
}

AcDbText AcDbAttributeDefinition::shown() const
{
    // The copy is cut down to a plain AcDbText, so calls on it reach the base versions and not the
    // overrides below, which would call shown() again. It also loses the flags, which is why
    // invisibility is settled here by emptying the string. In a layout the tag shows even for an
    // invisible definition.
    AcDbText text = *this;
    const auto* owner = Peek<AcDbBlockTableRecord>(ownerId());
    if (owner && owner->isLayout())
        text.setTextString(tag());
    else if (!isConstant() || isInvisible())
        text.setTextString({});
    return text;
}

std::optional<AcDbExtents> AcDbAttributeDefinition::getGeomExtents() const
{
    return shown().getGeomExtents();
}

bool AcDbAttributeDefinition::subWorldDraw(AcGiWorldDraw& draw) const
{
    return shown().subWorldDraw(draw);
}

Acad::ErrorStatus AcDbAttributeDefinition::dxfInFields(DxfInFiler& in)
{
    readTaggedFields(in);
    m_prompt = in.text(3);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbAttributeDefinition::dxfOutFields(DxfOutFiler& out) const
{
    writeTaggedFields(out, "AcDbAttributeDefinition", &m_prompt);
    return Acad::eOk;
}
