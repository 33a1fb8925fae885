// One drawing in memory. platform/dxf/Dxf.h reads and writes it.
#pragma once

#include "platform/database/BlockTableRecord.h"
#include "platform/database/Entity.h"
#include "platform/database/Open.h"
#include "platform/database/SymbolTable.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

class AcDbDatabaseReactor;
struct DatabaseState;

class AcDbDatabase {
public:
    // A new drawing has layer 0, the standard linetypes and styles, both spaces and the named-objects dictionary. A
    // bare one, for the reader, has nothing.
    enum Contents { kNewDrawing, kBare };
    explicit AcDbDatabase(Contents contents = kNewDrawing);
    ~AcDbDatabase();
    AcDbDatabase(const AcDbDatabase&) = delete;
    AcDbDatabase& operator=(const AcDbDatabase&) = delete;

    // The file that it was read from or last saved to; empty for a new drawing.
    const CString& fileName() const;
    void setFileName(const CString& path);

    AcDbSymbolTable& layerTable() const;
    AcDbSymbolTable& linetypeTable() const;
    AcDbSymbolTable& textStyleTable() const;
    AcDbSymbolTable& dimStyleTable() const;
    AcDbSymbolTable& regAppTable() const;
    AcDbSymbolTable& blockTable() const;
    const AcDbBlockTableRecord& modelSpace() const;
    const AcDbBlockTableRecord& paperSpace() const;
    AcDbObjectId namedObjectsDictionaryId() const;

    // The null id when the drawing has no such object; an erased one is found.
    AcDbObjectId idOfHandle(AcDbHandle handle) const;
    // The id that an object of this handle has or would have.
    AcDbObjectId forwardId(AcDbHandle handle) const { return {handle ? m_serial : 0, handle}; }
    // For an object that is neither an entity nor a table record, and has an owner other than a dictionary.
    AcDbObjectId addAcDbObject(std::unique_ptr<AcDbObject> object, AcDbObjectId owner);
    // How many objects are open. None is between commands.
    int openObjectCount() const;

    // Copies another drawing's model space into a new block, with the layers, styles, blocks and pictures that it
    // needs; names that exist here keep their meaning. Gives the null id when the block cannot be added.
    AcDbObjectId insert(const CString& blockName, AcDbDatabase& source);

    // Header variables go by their DXF names, such as L"$LTSCALE". Null when the drawing has none of that name.
    const ResBuf* headerVariable(const CString& name) const;
    double headerReal(const CString& name, double fallback) const;
    void setHeaderVariable(const CString& name, const ResBuf& value);

    // The current layer and styles; "0" and "Standard" when the header names none that exists.
    AcDbObjectId clayer() const;
    AcDbObjectId textstyle() const;
    AcDbObjectId dimstyle() const;
    Acad::ErrorStatus setClayer(AcDbObjectId layer);
    // From the current user coordinate system to the world.
    AcGeMatrix3d ucsMatrix() const;
    void setUcsMatrix(const AcGeMatrix3d& matrix);
    // Of the active viewport, in radians.
    double viewTwist() const;
    void setViewTwist(double angle);

    // The custom properties of the drawing's summary. Keys ignore case.
    std::optional<CString> customSummaryInfo(const CString& key) const;
    void setCustomSummaryInfo(const CString& key, const CString& value);

    // Adding twice, and removing one that is not there, do nothing.
    void addReactor(AcDbDatabaseReactor* reactor);
    void removeReactor(AcDbDatabaseReactor* reactor);

    // Changes are recorded from the first step on; a step lasts until the next begins. Call this between commands.
    // Objects that were both made and erased in the step that ends are freed.
    void beginUndoStep();
    // Begins a step too, and one that undoToMark goes back to.
    void setUndoMark();
    // Takes back the last step that changed anything. False when there is none, or while an object is open.
    bool undo();
    // Takes back everything since the last mark, and removes that mark. False when there is none.
    bool undoToMark();

    // Whether anything has changed since the drawing was read or saved.
    bool isModified() const;
    // Grows with every change, undo and highlighting included: a view repaints when it differs.
    std::uint64_t revision() const;

    // For the platform's own database and DXF code.
    DatabaseState& state() const { return *m_state; }

private:
    friend class AcDbObjectId;

    std::uint32_t m_serial;
    std::unique_ptr<DatabaseState> m_state;
};

// The drawing that commands work on; null when there is none. A database that is destroyed stops being it.
AcDbDatabase* WorkingDatabase();
void SetWorkingDatabase(AcDbDatabase* database);
// For operations to which a null database means the working one, which must exist.
template <class Database>
Database& DatabaseOrWorking(Database* database)
{
    return database ? *database : *WorkingDatabase();
}
// Every database that exists, oldest first.
std::span<AcDbDatabase* const> ActiveDatabases();
