// The fields that an ERP system is to get for each shape type: section ERPExportSet of product.ini, with lines such as
// ShapeType3=Code(编号)|L(长).
#pragma once

#include "platform/system/Array.h"

class CIniFile;

class CERPTitleSet {
public:
    CERPTitleSet() = default;
    explicit CERPTitleSet(const CString& token) { ParseTitle(token); }
    void ParseTitle(const CString& token);

    CString Name;
    CString Title;
};

class CERPExportSet {
public:
    CERPExportSet() = default;
    CERPExportSet(const CIniFile& ini, const CString& key) { init(ini, key); }

    // Takes the shape type from the key's name and appends its titles. Gives 0 when the key has no value.
    int init(const CIniFile& ini, const CString& key);
    void SetTitle(const CString& titles);
    void RemoveAllTitle() { Titles.RemoveAll(); }

    int ShapeType = 0;
    CString Name;
    CArray<CERPTitleSet> Titles;
};

// A finder copies out the last match and gives 1, or gives 0 and leaves its output alone.
class CERPExportSetList : public AcArray<CERPExportSet> {
public:
    int FindByName(const CString& name, CERPExportSet& found) const;
    int FindByShapeType(int shapeType, CERPExportSet& found) const;
};

// For an exporter to fill; the module does not.
extern CERPExportSetList g_ERPExportSetList;
