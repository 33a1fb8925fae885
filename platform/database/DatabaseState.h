// Everything that a database holds, for the database and the DXF reader and writer only.
#pragma once

#include "platform/database/Database.h"
#include "platform/database/DatabaseReactor.h"
#include "platform/database/DxfFiler.h"
#include "platform/database/ObjectStore.h"
#include "platform/geometry/SpatialIndex.h"

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// The variables in the order of the file. Undo keeps a copy of the whole.
class DrawingHeader {
public:
    struct Variable {
        CString name;
        ResBufList values;
    };

    const ResBuf* find(const CString& name) const;
    void set(const CString& name, ResBufList values);
    const std::vector<Variable>& variables() const { return m_variables; }

    std::vector<std::pair<CString, CString>> customProperties;

private:
    std::vector<Variable> m_variables;
    std::unordered_map<CString, std::size_t, NoCaseHash, NoCaseEqual> m_positions;
};

// Kept apart from the block's record, so that appending an entity needs no snapshot of the list.
struct BlockContents {
    // Also erased entities, and until the next listing those that are gone.
    std::vector<AcDbHandle> entities;
    // The BLOCK and ENDBLK records.
    AcDbHandle begin = 0;
    AcDbHandle end = 0;

    double topOrder = 0;
    double bottomOrder = 0;
    int reorderings = 0;

    std::optional<SpatialIndex> index;
    // Entities that changed, and the first handle given out, since the index was last brought up to date.
    std::vector<AcDbHandle> stale;
    AcDbHandle firstUnindexed = 0;
};

struct UndoStep {
    std::uint32_t serial = 0;
    bool isMark = false;
    std::uint64_t contentBefore = 0;
    // The objects made in the step have the handles from first to end; the running step has no end yet.
    AcDbHandle firstHandle = 0;
    AcDbHandle endHandle = 0;
    std::vector<AcDbHandle> madeAndErased;
    // Older objects as they were before their first change.
    std::vector<std::unique_ptr<AcDbObject>> snapshots;
    std::unique_ptr<DrawingHeader> header;
};

// What a drawing keeps of its file beside the objects. All texts are UTF-8.
struct DxfOrigin {
    // A new drawing is saved in a version that holds every character.
    DxfVersion version = DxfVersion::R2010;
    // The file had nothing but ASCII, not even escapes, so any code page reads it alike.
    bool isPlainAscii = false;
    // The file has more than ASCII but names no code page that we know, so that other programs may read its bytes
    // otherwise than we do. Its texts then go back as they came, and new ones as escapes.
    bool isCodePageAssumed = false;
    // The code page in which we read such a file; empty for UTF-8.
    CString assumedCodePage;
    // Objects from this handle on were made here.
    AcDbHandle firstNewHandle = 0;
    // Whole files and repaired records; sources and the views below point into them.
    std::deque<std::string> texts;
    std::vector<std::string_view> classes;
    std::vector<std::string_view> unknownTables;
    std::vector<std::string_view> unknownSections;
};

struct DatabaseState {
    // In the order in which they are written.
    enum Table {
        kViewports,
        kLinetypes,
        kLayers,
        kTextStyles,
        kViews,
        kUcs,
        kRegApps,
        kDimStyles,
        kBlocks,
        kTableCount
    };

    explicit DatabaseState(AcDbDatabase& owner);

    // Adds whatever a drawing must have and lacks.
    void addDefaults();
    AcDbHandle tableHandle(const AcDbSymbolTable& table);
    // An object that is no entity or table record; see ObjectAccess::attach.
    AcDbObjectId addObject(std::unique_ptr<AcDbObject> object, AcDbHandle handle, AcDbHandle owner);
    // Null when it is missing or erased.
    const AcDbObject* findLive(AcDbHandle handle) const
    {
        const AcDbObject* object = objects.find(handle);
        return object && !object->isErased() ? object : nullptr;
    }

    void noteChange() { content = ++revision; }
    void noteAppended(const AcDbObject& object);
    // Its extents may be different, or it came or went.
    void noteMoved(const AcDbObject& object);
    // For undo, before a change.
    void remember(AcDbObject& object);
    DrawingHeader& changeHeader();

    template <class... Arguments>
    void notify(void (AcDbDatabaseReactor::*event)(const AcDbDatabase*, Arguments...),
                std::type_identity_t<Arguments>... arguments)
    {
        // A reactor may add or remove reactors, itself included, while it is told.
        // NOLINTNEXTLINE(modernize-loop-convert)
        for (std::size_t i = 0; i < reactors.size(); ++i) {
            if (reactors[i])
                (reactors[i]->*event)(&database, arguments...);
        }
    }

    AcDbDatabase& database;
    CString fileName;
    DxfOrigin origin;
    DrawingHeader header;

    ObjectStore objects;
    AcDbHandle nextHandle = 1;
    std::array<AcDbSymbolTable, kTableCount> tables;
    // The TABLE records, which own the tables' records.
    std::array<AcDbHandle, kTableCount> tableHandles{};
    std::unordered_map<AcDbHandle, BlockContents> blocks;
    std::vector<BlockContents*> indexedBlocks;
    // Those of the OBJECTS section, in its order.
    std::vector<AcDbHandle> otherObjects;
    AcDbHandle modelSpace = 0;
    AcDbHandle paperSpace = 0;
    AcDbHandle namedObjects = 0;

    // Null where one was removed.
    std::vector<AcDbDatabaseReactor*> reactors;
    int openCount = 0;

    std::vector<UndoStep> undoSteps;
    std::uint32_t lastStepSerial = 0;
    std::uint64_t revision = 0;
    // Names the drawing's present contents; undo brings an earlier name back.
    std::uint64_t content = 0;
    std::uint64_t savedContent = 0;
};

// Entities that are in no database yet look up names in the working one. While a drawing is read, saved or copied
// into, that must be this drawing.
class WorkingDatabaseGuard {
public:
    explicit WorkingDatabaseGuard(AcDbDatabase* database) { SetWorkingDatabase(database); }
    ~WorkingDatabaseGuard() { SetWorkingDatabase(m_former); }
    WorkingDatabaseGuard(const WorkingDatabaseGuard&) = delete;
    WorkingDatabaseGuard& operator=(const WorkingDatabaseGuard&) = delete;

private:
    AcDbDatabase* m_former = WorkingDatabase();
};
