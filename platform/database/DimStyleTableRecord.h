// A dimension style. The variables that DimVars lacks are kept as they came.
#pragma once

#include "platform/database/DimVars.h"
#include "platform/database/SymbolTable.h"

#include <array>

class AcDbDimStyleTableRecord : public AcDbSymbolTableRecord {
    DECLARE_DB_CLASS(AcDbDimStyleTableRecord, AcDbSymbolTableRecord)

    DimVars vars() const;
    // An arrow block "_OBLIQUE" that the drawing lacks is made when the drawing is saved.
    void setVars(const DimVars& vars);

    Acad::ErrorStatus dxfInFields(DxfInFiler& in) override;
    Acad::ErrorStatus dxfOutFields(DxfOutFiler& out) const override;
    void prepareForSave() override;

private:
    DimVars m_vars;
    // Files name the arrow blocks by handle, before the blocks themselves are known.
    std::array<AcDbObjectId, 3> m_arrowBlocks;
};

// Applies the "DSTYLE" list in a dimension's XData of the application "ACAD".
void ApplyDimOverrides(DimVars& vars, std::span<const ResBuf> xData, const AcDbDatabase& database);
