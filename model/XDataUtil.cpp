#include "model/XDataUtil.h"

#include "cadutil/CADUtil.h"
#include "platform/database/Database.h"

#include <array>

namespace {

const CString kSlabText = L"DABAN_TEXT_HANDEL";
const CString kSlabImage = L"DABAN_IMG_HANDEL";
const CString kClippedImage = L"IMG_HANDEL";
const CString kNestingOutline = L"IMG_PLINE_HANDEL";
const CString kSourceProduct = L"IMG_ORG_PRODUCT_HANDEL";
const CString kProductCopy = L"PRODUCT_NO_HANDEL";
const CString kBoxCount = L"PRODUCT_BOX_COUNT";

constexpr std::pair<const wchar_t*, CString CDaBanInfo::*> kSlabTexts[] = {
    {L"DABAN_INFO_MAT", &CDaBanInfo::m_Material},    {L"DABAN_INFO_BANHAO", &CDaBanInfo::m_BanHao},
    {L"DABAN_INFO_ZAHAO", &CDaBanInfo::m_ZaHao},     {L"DABAN_INFO_LIAOHAO", &CDaBanInfo::m_LiaoHao},
    {L"DABAN_INFO_PIANHAO", &CDaBanInfo::m_PianHao},
};
constexpr std::pair<const wchar_t*, double CDaBanInfo::*> kSlabSizes[] = {
    {L"DABAN_INFO_HEIGHT", &CDaBanInfo::m_Height},
    {L"DABAN_INFO_WIDTH", &CDaBanInfo::m_Width},
    {L"DABAN_INFO_THICKNESS", &CDaBanInfo::m_Thickness},
};

void Write(AcDbEntity* entity, const CString& name, const ResBuf& value)
{
    if (!entity)
        return;
    CXDataUtil::arxRegApp(name, entity->database());
    entity->setXData(
        {{AcDb::kDxfRegAppName, name}, {AcDb::kDxfXdControlString, L"{"}, value, {AcDb::kDxfXdControlString, L"}"}});
}

void WriteLink(AcDbEntity* entity, const CString& name, const AcDbObject* target)
{
    if (target && !target->objectId().isNull())
        Write(entity, name, {AcDb::kDxfXdHandle, target->objectId()});
}

const ResBuf* Find(const AcDbEntity* entity, const CString& name, int code)
{
    if (!entity)
        return nullptr;
    const auto items = entity->xData(name);
    return items.size() > 2 && items[2].code == code ? &items[2] : nullptr;
}

void Read(const AcDbEntity* entity, const CString& name, CString& text)
{
    if (const ResBuf* value = Find(entity, name, AcDb::kDxfXdAsciiString))
        text = value->text();
}

double RealOr(const AcDbEntity* entity, const CString& name, double missing)
{
    const ResBuf* value = Find(entity, name, AcDb::kDxfXdReal);
    return value ? value->real() : missing;
}

AcDbObjectId ReadLink(const AcDbEntity* entity, const CString& name)
{
    const ResBuf* value = Find(entity, name, AcDb::kDxfXdHandle);
    const AcDbDatabase* drawing = WorkingDatabase();
    // Another drawing's handle would name some unrelated object here.
    if (!value || !drawing || entity->databaseOrWorking() != drawing)
        return {};
    return drawing->idOfHandle(value->handle());
}

using MatrixEntries = std::array<std::array<double, 4>, 4>;

MatrixEntries EntriesOf(const AcGeMatrix3d& m)
{
    return {{{m.xAxis().x, m.yAxis().x, m.zAxis().x, m.origin().x},
             {m.xAxis().y, m.yAxis().y, m.zAxis().y, m.origin().y},
             {m.xAxis().z, m.yAxis().z, m.zAxis().z, m.origin().z},
             {0, 0, 0, 1}}};
}

void ForEachEntry(MatrixEntries& entries, auto action)
{
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            action(Format(L"IMG_ROTATION_MATRIX%d%d", row, column), entries[row][column]);
}

} // namespace

int CXDataUtil::arxRegApp(const CString& application, AcDbDatabase* database)
{
    return CCADUtil::arxRegApp(application, database);
}

void CXDataUtil::SeDaBanImgText(AcDbEntity* image, AcDbEntity* text)
{
    WriteLink(image, kSlabText, text);
    WriteLink(text, kSlabImage, image);
}

void CXDataUtil::SeDaBanImgText(AcDbObjectId imageId, AcDbObjectId textId)
{
    SeDaBanImgText(OpenForWrite<AcDbEntity>(imageId).get(), OpenForWrite<AcDbEntity>(textId).get());
}

AcDbObjectId CXDataUtil::GeDaBanText(const AcDbEntity* image)
{
    return ReadLink(image, kSlabText);
}

AcDbObjectId CXDataUtil::GeDaBanImg(const AcDbEntity* text)
{
    return ReadLink(text, kSlabImage);
}

void CXDataUtil::SetDaBanInfo(AcDbEntity* entity, const CDaBanInfo& slab)
{
    for (const auto& [name, text] : kSlabTexts)
        Write(entity, name, {AcDb::kDxfXdAsciiString, slab.*text});
    for (const auto& [name, size] : kSlabSizes)
        Write(entity, name, {AcDb::kDxfXdReal, slab.*size});
}

void CXDataUtil::SetDaBanInfo(AcDbObjectId id, const CDaBanInfo& slab)
{
    SetDaBanInfo(OpenForWrite<AcDbEntity>(id).get(), slab);
}

int CXDataUtil::GetDaBanInfo(const AcDbEntity* entity, CDaBanInfo& slab)
{
    if (!entity)
        return 0;
    slab.m_ImageId = entity->objectId();
    for (const auto& [name, text] : kSlabTexts)
        Read(entity, name, slab.*text);
    for (const auto& [name, size] : kSlabSizes)
        slab.*size = RealOr(entity, name, 0);
    return 1;
}

int CXDataUtil::GetDaBanInfo(AcDbObjectId id, CDaBanInfo& slab)
{
    return GetDaBanInfo(Peek<AcDbEntity>(id), slab);
}

int CXDataUtil::GetDaBanInfo(const AcDbObjectIdArray& ids, CCDaBanInfoList& slabs)
{
    for (const AcDbObjectId id : ids)
        if (CDaBanInfo slab; GetDaBanInfo(id, slab))
            slabs.Add(std::move(slab));
    return 1;
}

void CXDataUtil::SetTrimImgId(AcDbEntity* entity, AcDbObjectId imageId)
{
    WriteLink(entity, kClippedImage, Peek(imageId));
}

AcDbObjectId CXDataUtil::GetTrimImgId(const AcDbEntity* entity)
{
    return ReadLink(entity, kClippedImage);
}

void CXDataUtil::SetTrimImgPlineId(AcDbEntity* entity, const AcDbEntity* outline)
{
    WriteLink(entity, kNestingOutline, outline);
}

AcDbObjectId CXDataUtil::GetTrimImgPlineId(const AcDbEntity* entity)
{
    return ReadLink(entity, kNestingOutline);
}

AcDbObjectId CXDataUtil::GetTrimImgPlineId(AcDbObjectId id)
{
    return GetTrimImgPlineId(Peek<AcDbEntity>(id));
}

void CXDataUtil::SetProductNoId(AcDbEntity* entity, AcDbObjectId copyId)
{
    WriteLink(entity, kProductCopy, Peek(copyId));
}

AcDbObjectId CXDataUtil::GetProductNoId(const AcDbEntity* entity)
{
    return ReadLink(entity, kProductCopy);
}

AcDbObjectId CXDataUtil::GetProductNoId(AcDbObjectId id)
{
    return GetProductNoId(Peek<AcDbEntity>(id));
}

void CXDataUtil::SetProductOrgNoId(AcDbEntity* entity, const AcDbEntity* source)
{
    WriteLink(entity, kSourceProduct, source);
}

void CXDataUtil::SetProductOrgNoId(AcDbEntity* entity, AcDbObjectId sourceId)
{
    SetProductOrgNoId(entity, Peek<AcDbEntity>(sourceId));
}

AcDbObjectId CXDataUtil::GetProductOrgNoId(const AcDbEntity* entity)
{
    return ReadLink(entity, kSourceProduct);
}

bool CXDataUtil::IsPartOfNestedPiece(const AcDbEntity* entity)
{
    return Find(entity, kSourceProduct, AcDb::kDxfXdHandle) != nullptr;
}

void CXDataUtil::SeRotationtMatrix(AcDbEntity* entity, const AcGeMatrix3d& matrix)
{
    MatrixEntries entries = EntriesOf(matrix);
    ForEachEntry(entries, [&](const CString& name, double entry) { Write(entity, name, {AcDb::kDxfXdReal, entry}); });
}

AcGeMatrix3d CXDataUtil::GeRotationtMatrix(const AcDbEntity* entity)
{
    MatrixEntries entries = EntriesOf({});
    ForEachEntry(entries, [&](const CString& name, double& entry) { entry = RealOr(entity, name, entry); });
    const auto column = [&](int j) { return AcGeVector3d(entries[0][j], entries[1][j], entries[2][j]); };
    return AcGeMatrix3d::coordSystem(AcGePoint3d() + column(3), column(0), column(1), column(2));
}

AcDbObjectId CXDataUtil::GetStoneBlkRegionId(const AcDbEntity* entity)
{
    return ReadLink(entity, L"REGION_HANDEL");
}

AcDbObjectId CXDataUtil::GetStoneBlkRegionId(AcDbObjectId id)
{
    return GetStoneBlkRegionId(Peek<AcDbEntity>(id));
}

void CXDataUtil::GetStoneState(const AcDbEntity* entity, CString& name, CString& code, CString& unit)
{
    Read(entity, L"STONE_PROCESS_STATE", name);
    Read(entity, L"STONE_PROCESS_STATE_CD", code);
    Read(entity, L"ST_UNIT", unit);
}

void CXDataUtil::GetStoneSurface(const AcDbEntity* entity, CString& name, CString& code, CString& englishName)
{
    Read(entity, L"STONE_SURFACE", name);
    Read(entity, L"STONE_SURFACE_CD", code);
    Read(entity, L"STONE_SURFACE_EN_NAME", englishName);
}

void CXDataUtil::GetStoneMatCategory(const AcDbEntity* entity, CString& name, CString& code)
{
    Read(entity, L"STONE_MAT_CATEGORY", name);
    Read(entity, L"STONE_MAT_CATEGORY_CD", code);
}

void CXDataUtil::GetStoneCodePreSuf(const AcDbEntity* entity, CString& prefix, CString& suffix)
{
    Read(entity, L"STONE_CODE_PRE", prefix);
    Read(entity, L"STONE_CODE_SUF", suffix);
}

void CXDataUtil::GetStoneSize(const AcDbEntity* entity, double& x, double& y)
{
    x = RealOr(entity, L"STONE_SIZE_X", x);
    y = RealOr(entity, L"STONE_SIZE_Y", y);
}

void CXDataUtil::GetStoneSize(AcDbObjectId id, double& x, double& y)
{
    GetStoneSize(Peek<AcDbEntity>(id), x, y);
}

double CXDataUtil::GetStoneThickness(const AcDbEntity* entity)
{
    return RealOr(entity, L"STONE_THICKNESS", 0);
}

long CXDataUtil::GetStoneIndex(const AcDbEntity* entity)
{
    const ResBuf* value = Find(entity, L"STONE_NO", AcDb::kDxfXdInteger32);
    return value ? value->integer() : -1;
}

CString CXDataUtil::GetStoneUsePosition(const AcDbEntity* entity)
{
    CString position;
    Read(entity, L"USE_POSITION", position);
    return position;
}

void CXDataUtil::GetStoneXData(const AcDbEntity* entity, CString&, CString& kindName, CString& kindCode,
                               CString& surfaceName, CString& surfaceCode, CString& materialName, CString& materialCode,
                               CString&, double& thickness, double& sizeX, double& sizeY, CString& usePosition,
                               CString& surfaceEnglishName)
{
    CString unit;
    GetStoneState(entity, kindName, kindCode, unit);
    GetStoneSurface(entity, surfaceName, surfaceCode, surfaceEnglishName);
    GetStoneMatCategory(entity, materialName, materialCode);
    thickness = GetStoneThickness(entity);
    GetStoneSize(entity, sizeX, sizeY);
    usePosition = GetStoneUsePosition(entity);
}

int GetProductBoxCount(const AcDbEntity* entity)
{
    const ResBuf* value = Find(entity, kBoxCount, AcDb::kDxfXdInteger16);
    return value ? static_cast<int>(value->integer()) : 0;
}

int GetProductBoxCount(AcDbObjectId id)
{
    const auto* entity = Peek<AcDbEntity>(id);
    return entity ? GetProductBoxCount(entity) : 1;
}

void SetProductBoxCount(AcDbEntity* entity, int count)
{
    Write(entity, kBoxCount, {AcDb::kDxfXdInteger16, static_cast<short>(count)});
}

void SetProductBoxCount(AcDbObjectId id, int count)
{
    SetProductBoxCount(OpenForWrite<AcDbEntity>(id).get(), count);
}
