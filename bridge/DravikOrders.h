// What the host's data model keeps of each production order. Every failure throws Error.
#pragma once

#include "platform/system/String.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Dravik {

// One row of the bill.
struct ProductPrdDetail {
    // Removes the order's rows, and says whether there were any.
    bool Delete(const CString& prdCode) const;
    void AddList(const std::vector<ProductPrdDetail>& rows) const;

    CString PrdCode;
    int CADItemID = 0; // from 1 within the order
    CString Position, PartNO;
    CString ItemNM, ItemCD, MaterialNM, MaterialCD, SurfaceNM, SurfaceCD;
    double Size1 = 0, Size2 = 0, Size4 = 0; // length, width and thickness
    int Number = 0;
    double Qty = 0; // square metres
    CString CodeAddPrefix, CodePrefix, CodePostfix;
    std::int64_t CodeIndex = 0;
    CString PickBoxNOPrefix;
    int PickBoxNumber = 0;
    CString PickBoxNOPostfix, PackageNO;
};

// One work procedure on one row of the bill.
struct CADRouting {
    bool Delete(const CString& prdCode) const;
    void AddList(const std::vector<CADRouting>& rows) const;

    CString PrdCode;
    int SerialNO = 0;
    int CADItemID = 0;
    CString ItemCD, ItemNM;
    double Qty = 0; // in UOM
    CString UOM, Params;
    int FormulaID = 0;
    CString Formula, IsSide;
    // Unset when the catalogues have nothing for the sides that are worked.
    std::optional<int> SideFormulaID;
    std::optional<CString> SideFormulaNM;
    std::optional<int> SideFormulaType;
    std::optional<CString> SideFormula;
    std::optional<int> SideGraphicID;
};

class OrderStore;

// Whatever is deleted and added while this lives is stored together by Commit, or else not at all. One that is made
// inside another is part of it.
class OrderTransaction {
public:
    OrderTransaction();
    ~OrderTransaction();
    void Commit();

private:
    std::unique_ptr<OrderStore> m_store;
};

} // namespace Dravik
