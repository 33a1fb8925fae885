// The work procedures that a draughtsman can draw: each is known by the linetype of its process lines. Products refer
// to a definition by its index in g_WorkProcDrawList, so their records go stale when the host refills that list.
#pragma once

#include "model/ProcedureRecords.h"
#include "platform/database/ObjectId.h"

class AcDbEntity;

class CWorkProcDraw {
public:
    CWorkProcDraw() = default;
    // Neither reads the entity.
    explicit CWorkProcDraw(const AcDbEntity*) {}
    explicit CWorkProcDraw(AcDbObjectId entityId) : m_EntityId(entityId) {}

    // Appends a record for each procedure string; a default one for a string that cannot be read.
    void GetWorkingProcedure(CArray<CWorkingProcedureRecord>& procedures) const;
    // name,code,(parameters),(keys) and name@code@(parameters)@(keys)@(extra). Any other text changes nothing.
    void ParseWkProc(const CString& text, CWorkingProcedureRecord& procedure) const;
    static void ParseService(const CString& text, CServiceProcessstateRecord& service);

    // Part of the interface, without effect.
    void GetServiceList(CServiceProcessstateRecordList&) const {}
    void GetDrawInfo(const AcDbEntity*) {}
    CString CreateDwgFile() const { return {}; }

    CString m_Unit;
    CString m_ItemCD;
    CString m_Spare1;
    CString m_ItemNM;
    CString m_Spare2;
    CString m_RecordText1;
    CString m_Spare3;
    CString m_RecordText2;
    CString m_LineTypeNM;
    AcDbEntity* m_pEntity = nullptr;
    AcDbObjectId m_EntityId;
    CString m_DupKey;
    int m_DupByName = 0;
    int m_Origin = -1; // 10000 when it was made for a product's procedure
    int m_Spare4 = -1;
    CString m_Spare5;
    CString m_PasteSpec; // the pieces to paste along each of its lines
    CString m_Spare6;
    CStringArray m_ProcStrings;
    double m_Spare7 = 0, m_Spare8 = 0;
    double m_TotalLength = 0; // millimetres, over a list of products
    CString m_Spare9, m_Spare10, m_Spare11, m_Spare12;

    // The host's own data, handed back with each routing row.
    CString m_UOM;
    CString m_IsSide;
    CString m_Params;
    int m_FormulaID = -1;
    CString m_FormulaNM;
    CString m_Formula;
};

// The finders ignore case and take the first match.
class CWorkProcDrawList : public CArray<CWorkProcDraw> {
public:
    // Gives the index, or -1.
    int FindByName(const CString& name) const;
    int FindByName(const CString& name, CWorkProcDraw& found) const;
    int FindByLineType(const CString& lineType, CWorkProcDraw& found) const;
    // Drops a definition whose unit, or whose linetype and key, the list already has. push_back appends regardless.
    void Add(const CWorkProcDraw& definition);
    // Puts the parameters and keys of each procedure string in the order of its coefficient, and gives 1. The first
    // definition that does not fit stays as it is and gives 0. Mode 1, for services, only empties the strings.
    int VerifyWkProcDraw(CString& failedLineType, int mode);

    // Part of the interface, without effect.
    int Init(const AcDbObjectIdArray&, int) { return 1; }
    void DeleteTempPicFile() {}
};

extern CWorkProcDrawList g_WorkProcDrawList;
