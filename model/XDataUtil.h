// Single values in the XData of an entity. Each has an application name of its own, so that one can be rewritten
// without touching the others, and is stored as: 1001 name, 1002 "{", the value, 1002 "}".
//
// An entity pointer must be open, for write where something is set; a form that takes an id opens the object itself.
// Nothing is reported. A null entity, a missing value and a value of another type all read as missing: the null id, or
// an output that stays as it was. Links are handles of the working drawing, and one to nothing is not written.
#pragma once

#include "model/DaBanInfo.h"
#include "platform/geometry/Matrix.h"

class AcDbEntity;

class CXDataUtil {
public:
    static int arxRegApp(const CString& application, AcDbDatabase* database = nullptr);

    // A slab's picture and its caption know each other.
    static void SeDaBanImgText(AcDbEntity* image, AcDbEntity* text);
    static void SeDaBanImgText(AcDbObjectId imageId, AcDbObjectId textId);
    static AcDbObjectId GeDaBanText(const AcDbEntity* image);
    static AcDbObjectId GeDaBanImg(const AcDbEntity* text);

    // The material, the four numbers and the three sizes. Reading sets missing sizes to 0, and m_ImageId to the entity.
    static void SetDaBanInfo(AcDbEntity* entity, const CDaBanInfo& slab);
    static void SetDaBanInfo(AcDbObjectId id, const CDaBanInfo& slab);
    static int GetDaBanInfo(const AcDbEntity* entity, CDaBanInfo& slab);
    static int GetDaBanInfo(AcDbObjectId id, CDaBanInfo& slab);
    // Appends a record for each id that opens.
    static int GetDaBanInfo(const AcDbObjectIdArray& ids, CCDaBanInfoList& slabs);

    // A nested piece: its clipped picture, its outline, the copy of its label, and the label that was copied.
    static void SetTrimImgId(AcDbEntity* entity, AcDbObjectId imageId);
    static AcDbObjectId GetTrimImgId(const AcDbEntity* entity);
    static void SetTrimImgPlineId(AcDbEntity* entity, const AcDbEntity* outline);
    static AcDbObjectId GetTrimImgPlineId(const AcDbEntity* entity);
    static AcDbObjectId GetTrimImgPlineId(AcDbObjectId id);
    static void SetProductNoId(AcDbEntity* entity, AcDbObjectId copyId);
    static AcDbObjectId GetProductNoId(const AcDbEntity* entity);
    static AcDbObjectId GetProductNoId(AcDbObjectId id);
    static void SetProductOrgNoId(AcDbEntity* entity, const AcDbEntity* source);
    static void SetProductOrgNoId(AcDbEntity* entity, AcDbObjectId sourceId);
    static AcDbObjectId GetProductOrgNoId(const AcDbEntity* entity);
    // Whether it has that last link at all, be the label there or not.
    static bool IsPartOfNestedPiece(const AcDbEntity* entity);
    // How its picture has been turned since it was placed. Missing entries are those of the identity.
    static void SeRotationtMatrix(AcDbEntity* entity, const AcGeMatrix3d& matrix);
    static AcGeMatrix3d GeRotationtMatrix(const AcDbEntity* entity);

    // The stone attributes that other programs write on a code text.
    static AcDbObjectId GetStoneBlkRegionId(const AcDbEntity* entity);
    static AcDbObjectId GetStoneBlkRegionId(AcDbObjectId id);
    static void GetStoneState(const AcDbEntity* entity, CString& name, CString& code, CString& unit);
    static void GetStoneSurface(const AcDbEntity* entity, CString& name, CString& code, CString& englishName);
    static void GetStoneMatCategory(const AcDbEntity* entity, CString& name, CString& code);
    static void GetStoneCodePreSuf(const AcDbEntity* entity, CString& prefix, CString& suffix);
    static void GetStoneSize(const AcDbEntity* entity, double& x, double& y);
    static void GetStoneSize(AcDbObjectId id, double& x, double& y);
    // When missing: 0, -1 and an empty text.
    static double GetStoneThickness(const AcDbEntity* entity);
    static long GetStoneIndex(const AcDbEntity* entity);
    static CString GetStoneUsePosition(const AcDbEntity* entity);
    static void GetStoneXData(const AcDbEntity* entity, CString& unused, CString& kindName, CString& kindCode,
                              CString& surfaceName, CString& surfaceCode, CString& materialName, CString& materialCode,
                              CString& unusedToo, double& thickness, double& sizeX, double& sizeY, CString& usePosition,
                              CString& surfaceEnglishName);
};

// In 16 bits. 0 when missing, but 1 for an id that does not open.
int GetProductBoxCount(const AcDbEntity* entity);
int GetProductBoxCount(AcDbObjectId id);
void SetProductBoxCount(AcDbEntity* entity, int count);
void SetProductBoxCount(AcDbObjectId id, int count);
