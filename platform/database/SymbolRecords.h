// The records of the layer, linetype and text style tables. Registered applications are plain records.
#pragma once

#include "platform/database/Color.h"
#include "platform/database/SymbolTable.h"

#include <vector>

class AcDbLayerTableRecord : public AcDbSymbolTableRecord {
    DECLARE_DB_CLASS(AcDbLayerTableRecord, AcDbSymbolTableRecord)

    // By-layer and by-block mean nothing on a layer: these setters ignore them.
    AcCmColor color() const { return m_color; }
    void setColor(const AcCmColor& color);
    AcDb::LineWeight lineWeight() const { return m_lineWeight; }
    Acad::ErrorStatus setLineWeight(AcDb::LineWeight weight);
    AcDbObjectId linetypeObjectId() const;
    Acad::ErrorStatus setLinetypeObjectId(AcDbObjectId linetype);

    bool isOff() const { return m_isOff; }
    void setIsOff(bool off) { m_isOff = off; }
    bool isFrozen() const { return hasFlag(kFrozen); }
    void setIsFrozen(bool frozen) { setFlag(kFrozen, frozen); }
    bool isLocked() const { return hasFlag(kLocked); }
    void setIsLocked(bool locked) { setFlag(kLocked, locked); }
    bool isPlottable() const { return m_isPlottable; }
    void setIsPlottable(bool plottable) { m_isPlottable = plottable; }

    Acad::ErrorStatus dxfInFields(DxfInFiler& in) override;
    Acad::ErrorStatus dxfOutFields(DxfOutFiler& out) const override;

private:
    static constexpr int kFrozen = 1;
    static constexpr int kLocked = 4;

    AcCmColor m_color{AcCmColor::kForeground};
    CString m_linetype = L"Continuous";
    AcDbObjectId m_plotStyle;
    AcDb::LineWeight m_lineWeight = AcDb::kLnWtByLwDefault;
    bool m_isOff = false;
    bool m_isPlottable = true;
};

class AcDbLinetypeTableRecord : public AcDbSymbolTableRecord {
    DECLARE_DB_CLASS(AcDbLinetypeTableRecord, AcDbSymbolTableRecord)

    // Positive for a dash, negative for a gap, 0 for a dot. Empty for a continuous line.
    const std::vector<double>& dashes() const { return m_dashes; }
    // For a new record.
    void setDashes(std::vector<double> dashes) { m_dashes = std::move(dashes); }

    Acad::ErrorStatus dxfInFields(DxfInFiler& in) override;
    Acad::ErrorStatus dxfOutFields(DxfOutFiler& out) const override;

private:
    CString m_description;
    std::vector<double> m_dashes;
    // Shapes and texts stand between the dashes, so such a pattern stays among the unknown tags.
    bool m_isComplex = false;
};

class AcDbTextStyleTableRecord : public AcDbSymbolTableRecord {
    DECLARE_DB_CLASS(AcDbTextStyleTableRecord, AcDbSymbolTableRecord)

    void setFileName(const CString& font) { m_font = font; }
    void setBigFontFileName(const CString& font) { m_bigFont = font; }
    // A regular outline font by its name, in place of a font file.
    void setTypeface(const CString& face);
    // 0 when each text has a height of its own.
    double textSize() const { return m_textSize; }
    void setTextSize(double size) { m_textSize = size; }
    double xScale() const { return m_xScale; }
    // Radians.
    double obliquingAngle() const { return m_obliquingAngle; }
    void setObliquingAngle(double angle) { m_obliquingAngle = angle; }

    Acad::ErrorStatus dxfInFields(DxfInFiler& in) override;
    Acad::ErrorStatus dxfOutFields(DxfOutFiler& out) const override;

private:
    CString m_font = L"txt";
    CString m_bigFont;
    double m_textSize = 0;
    double m_xScale = 1;
    double m_obliquingAngle = 0;
    double m_lastSize = 2.5;
    int m_generation = 0;
};
