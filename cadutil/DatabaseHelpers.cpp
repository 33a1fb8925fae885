// CCADUtil: adding, erasing and moving entities; blocks, dictionaries and notices.
#include "cadutil/CADUtil.h"

#include "base/LayerNames.h"
#include "platform/database/BlockTableRecord.h"
#include "platform/database/Circle.h"
#include "platform/database/Database.h"
#include "platform/database/Dictionary.h"
#include "platform/database/Dimension.h"
#include "platform/dxf/Dxf.h"
#include "platform/editor/Document.h"
#include "platform/editor/Linetypes.h"
#include "platform/editor/Output.h"
#include "platform/system/Error.h"
#include "platform/system/Files.h"

namespace {

constexpr const wchar_t* kNoticeApplication = L"DRAW_NOTICE_FALG";
constexpr double kNoticeRadius = 80;

AcDbDatabase& OrWorking(AcDbDatabase* database)
{
    return database ? *database : *WorkingDatabase();
}

AcDbObjectId Adopt(const AcDbBlockTableRecord& space, AcDbEntity* entity, int close)
{
    if (!entity || entity->database())
        return {};
    const AcDbObjectId id = space.appendAcDbEntity(std::unique_ptr<AcDbEntity>(entity));
    if (!close)
        OpenForWrite(id, {.evenIfLocked = true}).release();
    return id;
}

Opened<const AcDbBlockTableRecord> AddBlock(const wchar_t* name, const AcDbExtents& contents)
{
    auto block = std::make_unique<AcDbBlockTableRecord>();
    if (block->setName(name ? name : L"*U") != Acad::eOk)
        return {};
    if (!contents.isEmpty())
        block->setOrigin(To3d(To2d(contents.minPoint())));
    return OpenForRead<AcDbBlockTableRecord>(WorkingDatabase()->blockTable().add(std::move(block)));
}

void Dissociate(AcDbDimension& dimension)
{
    dimension.removePersistentReactor(CCADUtil::GetPersistentEntReactor(WorkingDatabase()));
    if (const auto extension = OpenForRead<AcDbDictionary>(dimension.extensionDictionary()))
        CCADUtil::DeleteObject(extension->getAt(L"ACAD_DIMASSOC"));
}

} // namespace

EntityPointers PointersOf(const EntityList& entities)
{
    EntityPointers pointers;
    for (const auto& entity : entities)
        pointers.append(entity.get());
    return pointers;
}

AcDbObjectId CCADUtil::AddToModelSpace(std::unique_ptr<AcDbEntity> entity)
{
    return WorkingDatabase()->modelSpace().appendAcDbEntity(std::move(entity));
}

AcDbObjectId CCADUtil::AddToPaperSpace(std::unique_ptr<AcDbEntity> entity)
{
    return WorkingDatabase()->paperSpace().appendAcDbEntity(std::move(entity));
}

AcDbObjectId CCADUtil::AddToModelSpace(AcDbEntity* entity, int close)
{
    return Adopt(WorkingDatabase()->modelSpace(), entity, close);
}

AcDbObjectId CCADUtil::AddToPaperSpace(AcDbEntity* entity, int close)
{
    return Adopt(WorkingDatabase()->paperSpace(), entity, close);
}

int CCADUtil::DeleteObject(AcDbObjectId id)
{
    const auto object = OpenForWrite(id);
    return object && object->erase() == Acad::eOk;
}

void CCADUtil::DeletePtrArray(const EntityPointers& entities)
{
    for (const AcDbEntity* entity : entities)
        delete entity;
}

void CCADUtil::DisplayObject(const AcDbObjectIdArray& ids, int show)
{
    for (const AcDbObjectId id : ids)
        if (const auto entity = OpenForWrite<AcDbEntity>(id))
            entity->setVisibility(show ? AcDb::kVisible : AcDb::kInvisible);
}

void CCADUtil::TransformEntsArr(const EntityPointers& entities, const AcGeMatrix3d& matrix)
{
    for (AcDbEntity* entity : entities)
        if (entity)
            entity->transformBy(matrix);
}

void CCADUtil::TransformIdArr(const AcDbObjectIdArray& ids, const AcGeMatrix3d& matrix)
{
    for (const AcDbObjectId id : ids) {
        const auto entity = OpenForWrite<AcDbEntity>(id);
        if (!entity) {
            acutPrintf(L"\n 打开失败");
            continue;
        }
        if (auto* dimension = AcDbDimension::cast(entity.get()))
            Dissociate(*dimension);
        entity->transformBy(matrix);
    }
}

AcDbObjectId CCADUtil::MakeABlock(const wchar_t* name, EntityList entities)
{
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
    for (AcDbEntity* entity : entities)
        if (entity && (useOriginals ? Adopt(*block, entity, 1) : block->appendAcDbEntity(entity->clone())).isNull())
            acutPrintf(L"对象加入图块失败\n");
    return block->objectId();
}

AcDbObjectId CCADUtil::MakeABlock(const wchar_t* name, const AcDbObjectIdArray& ids, int eraseSources)
{
    const auto block = AddBlock(name, GetGeomExtents(ids));
    if (!block)
        return {};
    for (const AcDbObjectId id : ids) {
        const auto source = OpenForWrite<AcDbEntity>(id);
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
    if (const AcDbObjectId present = GetBlockIdFromString(name, target); !present.isNull())
        return present;
    const std::filesystem::path file = DrawingPath(path);
    AcDbObjectId block;
    try {
        block = OrWorking(target).insert(name, *ReadDxf(file));
    } catch (const Error& error) {
        acutPrintf(L"\n" + error.message());
    }
    if (std::error_code ignored; deleteFile && !block.isNull())
        std::filesystem::remove(file, ignored);
    return block;
}

AcDbObjectId CCADUtil::GetBlockIdFromString(const CString& name, AcDbDatabase* database)
{
    return OrWorking(database).blockTable().getAt(name);
}

CString CCADUtil::GetBlockStringFromId(AcDbObjectId block, AcDbDatabase* /*database*/)
{
    const auto record = OpenForRead<AcDbBlockTableRecord>(block);
    return record ? record->name() : CString();
}

int CCADUtil::IsHasBlock(const CString& name)
{
    return !GetBlockIdFromString(name).isNull();
}

Opened<const AcDbDictionary> CCADUtil::OpenDictionaryForRead(const CString& key, AcDbObjectId parent)
{
    return OpenDictionaryForRead(key, OpenForRead<AcDbDictionary>(parent).get());
}

Opened<const AcDbDictionary> CCADUtil::OpenDictionaryForRead(const CString& key, const AcDbDictionary* parent)
{
    return OpenForRead<AcDbDictionary>(parent ? parent->getAt(key) : AcDbObjectId());
}

Opened<const AcDbDictionary> CCADUtil::OpenDictionaryForRead(const CString& key, const AcDbDatabase* database)
{
    return OpenDictionaryForRead(key, (database ? database : WorkingDatabase())->namedObjectsDictionaryId());
}

AcDbObjectId CCADUtil::GetPersistentEntReactor(const AcDbDatabase* database)
{
    const auto variables = OpenDictionaryForRead(L"AcDbVariableDictionary", database);
    return variables ? variables->getAt(L"DIMASSOC") : AcDbObjectId();
}

int CCADUtil::arxRegApp(const CString& application, AcDbDatabase* database)
{
    return !OrWorking(database).regAppTable().ensure(application).isNull();
}

void CCADUtil::SetDrawNoticeFlag(AcDbEntity* entity)
{
    if (entity && arxRegApp(kNoticeApplication))
        entity->setXData({{AcDb::kDxfRegAppName, kNoticeApplication},
                          {AcDb::kDxfXdControlString, L"{"},
                          {AcDb::kDxfXdInteger16, 1},
                          {AcDb::kDxfXdControlString, L"}"}});
}

void CCADUtil::DrawNotice(const AcGePoint3d& center)
{
    auto circle = std::make_unique<AcDbCircle>(center, AcGeVector3d::kZAxis, kNoticeRadius);
    circle->setColorIndex(AcCmColor::kRed);
    circle->setLinetype(LoadZigzagLinetype());
    circle->setLayer(kNoticeLayer);
    SetDrawNoticeFlag(circle.get());
    AddToModelSpace(std::move(circle));
}
