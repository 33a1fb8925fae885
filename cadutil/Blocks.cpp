// CCADUtil: making, loading and finding blocks.
#include "cadutil/CADUtil.h"

#include "platform/database/BlockTableRecord.h"
#include "platform/database/Database.h"
#include "platform/dxf/Dxf.h"
#include "platform/editor/Document.h"
#include "platform/editor/Output.h"
#include "platform/system/Error.h"

namespace {

// Adds an empty block to the working drawing. A null name becomes "*U", which asks for an
// anonymous block. The origin is the lower left corner of the contents without its height: a
// corner at (100, 50, 7) gives (100, 50). A refused name returns an empty result, which each
// MakeABlock turns into a null id.
Opened<const AcDbBlockTableRecord> AddBlock(const wchar_t* name, const AcDbExtents& contents)
{
    auto block = std::make_unique<AcDbBlockTableRecord>();
    if (block->setName(name ? name : L"*U") != Acad::eOk)
        return {};
    if (!contents.isEmpty())
        block->setOrigin(To3d(To2d(contents.minPoint())));
    return OpenForRead<AcDbBlockTableRecord>(WorkingDatabase()->blockTable().add(std::move(block)));
}

} // namespace

AcDbObjectId CCADUtil::MakeABlock(const wchar_t* name, EntityList entities)
{
    // The extents have to be measured before the loop moves the entities out of the list.
    const auto block = AddBlock(name, GetGeomExtents(entities));
    if (!block)
        return {};
    for (auto& entity : entities)
        block->appendAcDbEntity(std::move(entity));
    return block->objectId();
}

AcDbObjectId CCADUtil::MakeABlock(const wchar_t* name, const EntityPointers& entities, int useOriginals)
{
    const auto block = AddBlock(name, GetGeomExtents(entities));
    if (!block)
        return {};
    for (AcDbEntity* entity : entities) {
        if (!entity)
            continue;
        // With useOriginals the block takes ownership of the pointer. An entity that already
        // belongs to a database cannot be given away like that, so it is reported and left out
        // while the others go in. Otherwise clones are added and the caller keeps its entities.
        if (useOriginals && entity->database())
            acutPrintf(L"对象加入图块失败\n");
        else
            block->appendAcDbEntity(useOriginals ? std::unique_ptr<AcDbEntity>(entity) : entity->clone());
    }
    return block->objectId();
}

AcDbObjectId CCADUtil::MakeABlock(const wchar_t* name, const AcDbObjectIdArray& ids, int eraseSources)
{
    const auto block = AddBlock(name, GetGeomExtents(ids));
    if (!block)
        return {};
    for (const AcDbObjectId id : ids) {
        const auto source = OpenForWrite<AcDbEntity>(id);
        // A source is erased only after its copy has entered the block, so a failed copy loses
        // nothing.
        if (source && !block->appendAcDbEntity(source->clone()).isNull() && eraseSources)
            source->erase();
    }
    return block->objectId();
}

AcDbObjectId CCADUtil::MakeABlock(const wchar_t* name, const SelectionSet& selection, int eraseSources)
{
    return MakeABlock(name, selection.ids(), eraseSources);
}

AcDbObjectId CCADUtil::LoadDwg2Blk(const CString& path, const CString& name, AcDbDatabase* target, int deleteFile)
{
    // A block that already has this name wins: the file is then neither read nor deleted, whatever
    // deleteFile says.
    if (const AcDbObjectId present = GetBlockIdFromString(name, target); !present.isNull())
        return present;
    const std::filesystem::path file = DrawingPath(path);
    AcDbObjectId block;
    try {
        block = DatabaseOrWorking(target).insert(name, *ReadDxf(file));
    } catch (const Error& error) {
        // The caller sees only that no block came, and a frame that does not come must say why.
        acutPrintf(L"\n" + error.message());
    }
    // The file goes only once its block is in the drawing. The error_code keeps a failed removal
    // from throwing, and the block is returned all the same.
    if (std::error_code ignored; deleteFile && !block.isNull())
        std::filesystem::remove(file, ignored);
    return block;
}

AcDbObjectId CCADUtil::GetBlockIdFromString(const CString& name, AcDbDatabase* database)
{
    return DatabaseOrWorking(database).blockTable().getAt(name);
}

CString CCADUtil::GetBlockStringFromId(AcDbObjectId block, AcDbDatabase* /*database*/)
{
    const auto record = OpenForRead<AcDbBlockTableRecord>(block);
    // An id that does not open as a block record gives an empty name.
    return record ? record->name() : CString();
}

int CCADUtil::IsHasBlock(const CString& name)
{
    return !GetBlockIdFromString(name).isNull();
}
