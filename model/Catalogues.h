// The host's reference data: materials, kinds of product ("processing states") and surface finishes. The host replaces
// a list as a whole, and the module only reads it.
//
// A single finder copies out the first match and gives 1, or gives 0 and leaves its output alone. A finder of several
// replaces its output. "Equal" ignores case; "contains" and "begins with" do not, and hold for an empty text.
#pragma once

#include "platform/system/Array.h"

class CMatCategoryRecord {
public:
    int Index = 0;
    CString Name;
    CString SecondKey;
    CString Code;
    CString Spare1, Spare2;
    CString PinyinCode;
    CString Spare3;
    CString EnglishName;
    CString PictureURL; // relative to the folder 材料图片
    int IsMultiMaterial = 0;
};

class CProcessStateRecord {
public:
    int Index = 0;
    CString Name;
    CString Code;
    CString DisplayName;
    CString Unit;
    CString PinyinCode;
    int IsDefault = 0;
    int SpareFlag = 0;
    int ShapeType = 0;
};

class CSurfaceRecord {
public:
    int Index = 0;
    CString Spare1;
    CString Name;
    CString Code;
    CString Spare2;
    CString PinyinCode;
    CString EnglishName;
};

template <class Record>
class Catalogue : public CArray<Record> {
public:
    int Init()
    {
        this->RemoveAll();
        return 1;
    }
};

class CMatCategoryRecordList : public Catalogue<CMatCategoryRecord> {
public:
    int FindBYChnName(const CString& name, CMatCategoryRecord& found) const;
    // The name begins with the text.
    int FindBYDisplayName(const CString& text, CMatCategoryRecord& found) const;
    int FindByCD(const CString& code, CMatCategoryRecord& found) const;
    // The text contains the name.
    int FindByStr(const CString& text, CMatCategoryRecord& found) const;
    int IsHase(const CString& name) const;
    // The pinyin code or the name contains the text.
    void FindByPY(const CString& text, CMatCategoryRecordList& found, int withoutMultiMaterial) const;
    void FindMultMat(CMatCategoryRecordList& found, int multiMaterial) const;
    void DelMultMat();
};

class CProcessStateRecordList : public Catalogue<CProcessStateRecord> {
public:
    int FindByName(const CString& name, CProcessStateRecord& found) const;
    int FindByCD(const CString& code, CProcessStateRecord& found) const;
    int FindByDisplayName(const CString& text, CProcessStateRecord& found) const;
    int FindByNameAndCD(const CString& name, const CString& code, CProcessStateRecord& found) const;
    int FindByShapeType(int shapeType, CProcessStateRecord& found) const;
    void FindByPY(const CString& text, CProcessStateRecordList& found) const;
};

class CSurfaceRecordList : public Catalogue<CSurfaceRecord> {
public:
    int FindByCD(const CString& code, CSurfaceRecord& found) const;
    void FindByPY(const CString& text, CSurfaceRecordList& found) const;
    // A pinyin code or a name begins with the text.
    int IsHase(const CString& text) const;
};

extern CMatCategoryRecordList g_MatRecList;
extern CProcessStateRecordList g_StateRecList;
extern CSurfaceRecordList g_SurfaceRecList;
