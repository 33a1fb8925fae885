// CCADUtil: adding, erasing and moving entities; dictionaries and notices.
#include "cadutil/CADUtil.h"

#include "base/LayerNames.h"
#include "platform/database/BlockTableRecord.h"
#include "platform/database/Circle.h"
#include "platform/database/Database.h"
#include "platform/database/Dictionary.h"
#include "platform/database/Dimension.h"
#include "platform/editor/Linetypes.h"
#include "platform/editor/Output.h"

namespace {

constexpr const wchar_t* kNoticeApplication = L"DRAW_NOTICE_FALG";
constexpr double kNoticeRadius = 80;

AcDbObjectId Adopt(const AcDbBlockTableRecord& space, AcDbEntity* entity, int close)
{
    if (!entity || entity->database())
        return {};
    const AcDbObjectId id = space.appendAcDbEntity(std::unique_ptr<AcDbEntity>(entity));
    if (!close)
        OpenForWrite(id, {.evenIfLocked = true}).release();
    return id;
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
    return OpenDictionaryForRead(key, DatabaseOrWorking(database).namedObjectsDictionaryId());
}

AcDbObjectId CCADUtil::GetPersistentEntReactor(const AcDbDatabase* database)
{
    const auto variables = OpenDictionaryForRead(L"AcDbVariableDictionary", database);
    return variables ? variables->getAt(L"DIMASSOC") : AcDbObjectId();
}

int CCADUtil::arxRegApp(const CString& application, AcDbDatabase* database)
{
    return !DatabaseOrWorking(database).regAppTable().ensure(application).isNull();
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
