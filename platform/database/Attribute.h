// Texts with a tag: the definitions that a block holds, and the values that each of its references carries.
#pragma once

#include "platform/database/Text.h"

class AcDbAttributeDefinition;

class AcDbTaggedText : public AcDbText {
    DECLARE_DB_CLASS(AcDbTaggedText, AcDbText)

    const CString& tag() const { return m_tag; }
    void setTag(CString tag) { m_tag = std::move(tag); }
    // An invisible one has no extents and draws nothing.
    bool isInvisible() const { return (m_flags & 1) != 0; }
    bool isConstant() const { return (m_flags & 2) != 0; }

    std::optional<AcDbExtents> getGeomExtents() const override;
    bool subWorldDraw(AcGiWorldDraw& draw) const override;

protected:
    void readTaggedFields(DxfInFiler& in);
    void copyTaggingFrom(const AcDbTaggedText& other);
    void writeTaggedFields(DxfOutFiler& out, std::string_view subclass, const CString* prompt) const;

private:
    CString m_tag;
    int m_flags = 0;
    int m_fieldLength = 0;
    bool m_isLocked = false;
};

// Held by value in its block reference, in the same coordinates as the reference itself.
class AcDbAttribute : public AcDbTaggedText {
    DECLARE_DB_CLASS(AcDbAttribute, AcDbTaggedText)

    // Takes the look of a definition, and its place as the transform shows it. The value and the tag stay.
    void setAttributeFromBlock(const AcDbText& definition, const AcGeMatrix3d& blockTransform);
    // What an insert of the block gives: the same with the definition's tag, flags and default value.
    void setAttributeFromDefinition(const AcDbAttributeDefinition& definition, const AcGeMatrix3d& blockTransform);

    Acad::ErrorStatus dxfInFields(DxfInFiler& in) override;
    Acad::ErrorStatus dxfOutFields(DxfOutFiler& out) const override;
};

// Within a block only a constant definition is seen; in model or paper space a definition shows its tag.
class AcDbAttributeDefinition : public AcDbTaggedText {
    DECLARE_DB_CLASS(AcDbAttributeDefinition, AcDbTaggedText)

    std::optional<AcDbExtents> getGeomExtents() const override;
    bool subWorldDraw(AcGiWorldDraw& draw) const override;
    Acad::ErrorStatus dxfInFields(DxfInFiler& in) override;
    Acad::ErrorStatus dxfOutFields(DxfOutFiler& out) const override;

private:
    AcDbText shown() const;

    CString m_prompt;
};
