// One slab (大板): what the stone yard wrote into the name of its photograph, and what belongs to it in the drawing.
#pragma once

#include "platform/database/ObjectId.h"
#include "platform/system/Array.h"

class CDaBanInfo {
public:
    CString m_Name;      // the file name, without folder and extension
    CString m_ImagePath; // of the copied photograph, relative to the drawing's folder
    AcDbObjectId m_ImageDefId;
    CString m_Material;
    CString m_LiaoHao; // 料号, the block
    int m_LiaoHaoNo = 0;
    CString m_ZaHao; // 扎号, the bundle
    int m_ZaHaoNo = 0;
    CString m_PianHao; // 片号, the slice
    int m_PianHaoNo = 0;
    CString m_BanHao; // 板号: those three, joined by "_"
    CString m_ThicknessText;
    CString m_WidthText;
    CString m_HeightText;
    double m_Thickness = 0;
    double m_Width = 0;
    double m_Height = 0;
    AcDbObjectId m_ImageId;
    AcDbObjectIdArray m_TextIds; // the labels of the products whose pieces lie on it, one for each piece
};

using CCDaBanInfoList = CArray<CDaBanInfo>;
