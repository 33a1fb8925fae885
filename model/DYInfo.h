// A detail drawing (大样): a composite product, such as a moulding built up of strips, whose pieces are listed in a
// text. Pieces are separated by "|", and each reads
//   width,LS2;thickness;kind,code,unit,shape type;material,code,custom material;surface,code;number;LS1;extra;
#pragma once

#include "model/ProcedureRecords.h"

class CDYSubDetail {
public:
    CString KindName;
    CString KindCode;
    CString Unit;
    int ShapeType = 0;
    CString SurfaceName;
    CString SurfaceCode;
    CString Spare;
    CString MaterialName;
    CString MaterialCode;
    int Density = 2800; // kg per cubic metre
    CString CustomMaterial;
    double Width = 0;
    double Thickness = 0;
    CString LS1;
    CString LS2;
    CString ExtraText;
    int ExtraNumber = 0;
};

class CDYInfo {
public:
    virtual ~CDYInfo() = default;

    // Replaces the pieces by those of the detail text.
    void GetDYSubDetail();
    CString GetDYDetailStr() const;
    // Square metres and kilograms of a run that is so many millimetres long.
    double GetArea(double length) const;
    double GetWeight(double length) const;
    CString GetPicFileName();
    int IsDownLoadPicFile() const { return PictureFlag; }

    // Part of the interface, without effect.
    CString CreateDwgFile() const { return {}; }
    void GetDYProcByTK(const CString&) {}
    void GetDYSubDetailByTK(const CString&) {}

    double SpareNumber1 = 0;
    CString Description;
    CString Name;
    CString Spare1;
    double SpareNumber2 = 0, SpareNumber3 = 0;
    CString PictureFileName;
    int PictureFlag = 0;
    CString Spare2;
    CString DetailText;
    int SpareInt1 = 1, SpareInt2 = 0;
    double SpareNumber4 = 0;
    AcArray<CDYSubDetail> Pieces;
    CArray<CWorkingProcedureRecord> Procedures;
    CArray<CServiceProcessstateRecord> Services;
};

// A stored name may be enclosed in braces. Names are compared without regard to case.
class CDYInfoList : public CArray<CDYInfo> {
public:
    int FindByName(const CString& name, CDYInfo& found) const;
    // Appends those whose description contains the text.
    void FindByDescription(const CString& text, CArray<CDYInfo>& found) const;
    // Gives -1 when there is none.
    int IndexOf(const CString& name) const;
};

extern CDYInfoList g_DYInfoList;
