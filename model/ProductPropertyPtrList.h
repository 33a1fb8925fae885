// The list of products on which every bill, statistic and layout works. It owns its records. A list is filled from the
// drawing, then sorted and merged, then read; whatever collects appends to what the list already holds.
#pragma once

#include "model/ProductProperty.h"
#include "platform/geometry/Extents.h"

#include <memory>

class CExcelSheetSet;

class CProductPropertyPtrList {
public:
    CProductPropertyPtrList() = default;
    explicit CProductPropertyPtrList(const AcDbObjectIdArray& labelIds);
    CProductPropertyPtrList(CProductPropertyPtrList&&) = default;
    CProductPropertyPtrList& operator=(CProductPropertyPtrList&&) = default;
    ~CProductPropertyPtrList() { ReleaseBlockInfoArrayData(); }

    int length() const { return static_cast<int>(m_records.size()); }
    // Null when there is no such record.
    CProductProperty* at(int index) const { return index >= 0 && index < length() ? m_records[index].get() : nullptr; }
    auto begin() const { return m_records.cbegin(); }
    auto end() const { return m_records.cend(); }

    // Takes the record over, and gives its index.
    int append(std::unique_ptr<CProductProperty> record);
    int append(CProductProperty* record) { return append(std::unique_ptr<CProductProperty>(record)); }
    // Both hand the old record to the caller, who has it from at(). With a wrong index nothing changes hands.
    void setAt(int index, CProductProperty* record);
    void removeAt(int index);
    void removeAll() { ReleaseBlockInfoArrayData(); }
    // Deletes the records from the last to the first.
    void ReleaseBlockInfoArrayData();

    // Collecting. Ids of another class are skipped.
    // Lets the user select labels, and plain code texts too when withText is set. The prompt may be null.
    void GetProductData(int unused, const wchar_t* prompt, int withText);
    // A label that stands for consecutively numbered products gives a record for each.
    void GetBlockDataInfo(const AcDbObjectIdArray& labelIds);
    int Add(const AcDbObjectIdArray& labelIds);
    // Code texts that carry their stone attributes as XData, from the last id to the first.
    int AddTextCode(const AcDbObjectIdArray& textIds);
    // Appends the ids of all labels of the drawing.
    static void GetAllProductNo(AcDbObjectIdArray& labelIds, int withSubCodes);

    // Codes.
    void AddCodePreByUseposition(const CString& usePosition, const CString& prefix);
    // The page of the frame around each label. With withPrefix, the frame's note 编号前加… goes before the codes.
    void GetPageNo(int withPrefix);
    // Splits again each code that its parts no longer spell.
    void VerifyProductData();

    // Sorting, which is not stable. Sort and SortByUsePosition take a bad range for the whole list.
    void Sort(const CStringArray& keys, int from, int to);
    void SortByUsePosition(int from, int to);
    void SortProductBlk(int from, int to, const CStringArray& keys);

    // Merges equal products into the earliest of them, and rewrites every code as ranges. Group mode 0 merges anywhere,
    // 1 within a row, 2 within a column, 3 not at all.
    void NewMergeBlkInfo(int groupMode, int compareProcess, int consecutiveOnly);
    void MergePasteBlkInfo();
    static int IsSameGroup(const CProductProperty& b, const CProductProperty& a, int groupMode);

    int FindProductBlk(const CString& usePosition, const CString& kind, const CString& material, const CString& surface,
                       const CString& code, CProductProperty& found) const;
    int HasSuit() const;
    int IsPasteProductHasMultiMat() const;
    // Keeps only the plain boards (0) or the worked pieces (1).
    void SplitProc(int processFlag);

    // Adjustments before a bill.
    // Sizes go to a multiple of the step, if there is one; then mode 0 rounds to millimetres and mode 1 to tenths.
    void SetPrecision(int mode, double step);
    // A material's index is the number of its first box, and orders the sort key 材料.
    void SetMatIndex(const CString& materialCode, int index);
    void SetMatIndexByBoxNo();
    int GetMinBoxIndex(const CString& materialCode) const;
    void AutoSetMatIndex(const CStringArray& keys);
    void ReplaceByCustomMat();
    void ReplaceShapeType(const CString& kind, int shapeType);
    AcDbExtents OutlineExtents() const;
    // The same, grown by 20 margins, or by 300 without a margin.
    AcDbExtents Window(double margin) const;
    void GetExtents(double margin, AcGePoint3d& min, AcGePoint3d& max) const;

    // Rows and columns of an elevation. The comparisons take region ids, and give -1 when a comes first.
    static int CompareSpaceByRow(AcDbObjectId a, AcDbObjectId b);
    static int CompareSpaceByCol(AcDbObjectId a, AcDbObjectId b);
    void QuickSortProductCode(int from, int to, int byRow);
    // Numbers both, and leaves the list in column order.
    void GetRowCol();

    // Procedures and process lines; defined in workproc/.
    void InitProductWorkProc(CWorkProcDrawList& definitions);
    // Adds to the drawing the pieces into which the outlines cut the curves, and gives their ids.
    AcDbObjectIdArray GetBreakWkprocLine(const AcDbObjectIdArray& curveIds, int withOtherLabels, double margin) const;
    // Erases the curves that lie inside the products of these labels, and removes their ids.
    static void DeleteCurveInProduct(const AcDbObjectIdArray& labelIds, AcDbObjectIdArray& curveIds);
    void GetProcDrawTotalLength(CWorkProcDrawList& definitions) const;

    // Area statistics; defined in workproc/. Both add the records from..to to what the tree holds. The first is the
    // bill's: it goes by the definitions and, with byUnit, counts metres or pieces where the kind's unit says so.
    void GetAreaInfoArray(CArray<CProductAreaInfo>& tree, int from, int to, int byUnit) const;
    void GetAreaInfo(int from, int to, CArray<CProductAreaInfo>& tree) const;

    // Bills; defined in excel/. A bill is written whole and shown, or Error says why there is none.
    void ExportExcelSheetReport();
    // The fixed layout of product.xlt. The records take their names from their definitions.
    void ExportExcelCustom();
    // Adds ",P3" to the notes of a product on page 3.
    void ExportPageNo2DrawNo();
    // The steps of the production bill, on the current bill sheet. A bill row counts from 0 at a block's StartRow.
    void ExportByHeadTitle(int unused1, int& billRow, int withTotal, int unused2);
    void ExportExcelByExcelSheetSet(const CExcelSheetSet& block, int unused1, int& billRow, int& pageCounter,
                                    int withTotal, int unused2) const;
    // Gives the sheet row after the table.
    void ExportAreaAmount(const CExcelSheetSet& block, int& row) const;
    // Appends copies of the products, sub-products and pasted pieces that belong in the block.
    void SplitByShapeType(const CExcelSheetSet& block, CProductPropertyPtrList& rows);
    // Sets each record's BillBlockIndex.
    void SetHeadTitleIndex();
    // Inlays and solid columns without a shape type get theirs, if some block lists it.
    void TempSetShapeType();

    // Part of the interface, without effect.
    void GetAllBoxNo(CStringArray&) const {}
    void ModifyCodeNo2RowCol(const CString&, const CString&, int) {}
    int SplitSuitBox(int count) const { return count <= 0; }
    void BXDrawExpand2Proc(const CWorkProcDrawList&) const {}
    void BXDrawExpand2Service(const CWorkProcDrawList&) const {}
    void GetNoEdgeWkProc(const CWorkProcDrawList&, int) const {}
    int AddWkProcToRecordset(const CString&, const CWorkProcDrawList&) const { return 1; }
    int AddServiceToRecordset(const CString&, const CWorkProcDrawList&) const { return 1; }
    int SaveBX(const CWorkProcDrawList&) const { return 1; }
    int SaveProductProcToXML(const CString&, const CWorkProcDrawList&) const { return 1; }

private:
    std::vector<std::unique_ptr<CProductProperty>> m_records;
};

// Appends, for each frame, the prefix that its one note 编号前加… gives, or an empty text; then empties the frames.
void GetFramePrefixTexts(AcDbObjectIdArray& frameIds, CStringArray& prefixes);
