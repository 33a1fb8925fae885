// A block definition, model space or a paper space: the owner of entities.
#pragma once

#include "platform/database/Entity.h"
#include "platform/database/SymbolTable.h"
#include "platform/geometry/Extents.h"

#include <memory>

inline constexpr const wchar_t* kModelSpace = L"*Model_Space";
inline constexpr const wchar_t* kPaperSpace = L"*Paper_Space";

struct BlockContents;

class AcDbBlockTableRecord : public AcDbSymbolTableRecord {
    DECLARE_DB_CLASS(AcDbBlockTableRecord, AcDbSymbolTableRecord)

    AcGePoint3d origin() const { return m_origin; }
    void setOrigin(const AcGePoint3d& origin) { m_origin = origin; }
    // Model space or a paper space.
    bool isLayout() const;
    bool isAnonymous() const { return name()[0] == L'*' && !isLayout(); }

    // The entity is closed afterwards, and a pointer to it stays good. Gives the null id, and drops the entity, when it
    // is null or this block is in no database. Const, because the block itself does not change: it need not be open.
    AcDbObjectId appendAcDbEntity(std::unique_ptr<AcDbEntity> entity) const;

    // In the order of appending. No list here holds erased entities.
    AcDbObjectIdArray entityIds() const;
    // From the bottom to the top.
    AcDbObjectIdArray drawOrderIds() const;
    // The entities whose extents meet the box in plan, hidden ones too, from the bottom to the top. The index behind it
    // is built by the first call and kept up from then on.
    AcDbObjectIdArray entitiesIn(const AcDbExtents& box) const;

    // The entity must not be open.
    Acad::ErrorStatus moveToBottom(AcDbObjectId entity) const;
    Acad::ErrorStatus moveToTop(AcDbObjectId entity) const;
    Acad::ErrorStatus moveAbove(AcDbObjectId entity, AcDbObjectId target) const;
    Acad::ErrorStatus moveBelow(AcDbObjectId entity, AcDbObjectId target) const;

    Acad::ErrorStatus dxfInFields(DxfInFiler& in) override;
    Acad::ErrorStatus dxfOutFields(DxfOutFiler& out) const override;

private:
    friend class ObjectAccess;

    BlockContents& contents() const;
    AcDbObjectId enter(std::unique_ptr<AcDbEntity> entity, AcDbHandle handle) const;
    Acad::ErrorStatus setDrawOrder(AcDbObjectId entity, double order) const;
    Acad::ErrorStatus moveBeside(AcDbObjectId entity, AcDbObjectId target, double side) const;
    void refreshIndex() const;
    AcDbObjectIdArray inDrawOrder(AcDbObjectIdArray ids) const;

    AcGePoint3d m_origin;
};
