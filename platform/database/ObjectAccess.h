// The inside of objects, for the database and the DXF reader and writer only.
#pragma once

#include "platform/database/BlockTableRecord.h"
#include "platform/database/Open.h"

#include <string>
#include <vector>

// Tags that no class took, as lines of text, with the subclass that they stood in.
struct UnknownTags {
    // Beside the names of subclasses: before any marker, and an application's group in the head of the record.
    static constexpr std::string_view kNoSubclass{};
    static constexpr std::string_view kHead = "{";
    static constexpr std::string_view kEmbedded = "Embedded Object";

    std::string subclass;
    std::string lines;
};

// What most objects do without.
struct ObjectExtras {
    // The object's place in its drawing, which copies do not share.
    struct Links {
        AcDbHandle extensionDictionary = 0;
        std::vector<AcDbHandle> reactors;
    };
    struct Follower {
        AcDbHandle handle = 0;
        AcDbHandle extensionDictionary = 0;
    };

    ResBufList xdata;
    std::vector<UnknownTags> unknown;
    Links links;
    // The SEQEND comes last.
    std::vector<Follower> followers;
};

class ObjectAccess {
public:
    static ObjectExtras& extras(AcDbObject& object) { return object.extras(); }
    static const ObjectExtras* findExtras(const AcDbObject& object) { return object.m_extras.get(); }
    static void dropEmptyExtras(AcDbObject& object);
    static std::string_view source(const AcDbObject& object) { return object.m_source; }
    static void setSource(AcDbObject& object, std::string_view source) { object.m_source = source; }
    static AcDbHandle owner(const AcDbObject& object) { return object.m_owner; }
    static void setOwner(AcDbObject& object, AcDbHandle owner) { object.m_owner = owner; }

    // Gives the object to the database, under a new handle when `handle` is 0. Reactors are not told.
    static AcDbObject& attach(AcDbDatabase& database, std::unique_ptr<AcDbObject> object, AcDbHandle handle,
                              AcDbHandle owner);
    // A copy that can take the object's place.
    static std::unique_ptr<AcDbObject> snapshot(const AcDbObject& object);
    // Puts another object in the place of one that nobody has open: the same id, owner, links and place in the draw
    // order. The old one is destroyed. Neither a change nor a step of undo.
    static void replace(AcDbObject& old, std::unique_ptr<AcDbObject> replacement);
    static std::uint32_t& snapshotStep(AcDbObject& object) { return object.m_snapshotStep; }

    static Acad::ErrorStatus open(AcDbObject& object, AcDb::OpenMode mode, OpenOptions options);
    static void beginWrite(AcDbObject& object);
    static void endWrite(const AcDbObject& object);
    static void prepareForSave(AcDbObject& object);

    // These take any name, and a handle from a file.
    static void setName(AcDbSymbolTableRecord& record, const CString& name) { record.m_name = name; }
    static AcDbObjectId enter(AcDbSymbolTable& table, std::unique_ptr<AcDbSymbolTableRecord> record, AcDbHandle handle)
    {
        return table.enter(std::move(record), handle);
    }
    static AcDbObjectId enter(const AcDbBlockTableRecord& block, std::unique_ptr<AcDbEntity> entity, AcDbHandle handle)
    {
        return block.enter(std::move(entity), handle);
    }
    static CString anonymousName(AcDbSymbolTable& table, const CString& prefix) { return table.anonymousName(prefix); }
    static BlockContents& contents(const AcDbBlockTableRecord& block) { return block.contents(); }
};
