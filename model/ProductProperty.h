// One stone product: one label in the drawing, or one row of a bill once equal products are merged. The host reads and
// writes the members directly. Sizes are millimetres, areas square metres, angles degrees.
#pragma once

#include "model/ProductCodeSplit.h"
#include "model/ProductDefine.h"
#include "model/ProductWorkProcData.h"
#include "platform/database/ObjectId.h"

#include <memory>

class AcDbCurve;
class AcDbEntity;
class AcDbRegion;
class CDYInfo;
class CProductAreaInfo;
class CQuillmarkSet;
class CWorkProcDraw;
class CWorkProcDrawList;

// Elements that belong to one record: its copy starts without them, and an assigned record keeps its own.
template <class T>
class UncopiedArray : public std::vector<T> {
public:
    UncopiedArray() = default;
    UncopiedArray(const UncopiedArray&) : std::vector<T>() {}
    UncopiedArray(UncopiedArray&&) = default;
    UncopiedArray& operator=(const UncopiedArray&) { return *this; }
    UncopiedArray& operator=(UncopiedArray&&) = default;
};

class CProductProperty {
public:
    CProductProperty();
    // The use position, code prefix, code postfix and definition of a new product; not its number.
    explicit CProductProperty(const CQuillmarkSet& settings);
    // What a label holds, with its text style and height. Any other id gives the defaults. LabelId is not set.
    explicit CProductProperty(AcDbObjectId labelId);
    CProductProperty(const CProductProperty&);
    CProductProperty(CProductProperty&&) noexcept;
    CProductProperty& operator=(const CProductProperty&);
    CProductProperty& operator=(CProductProperty&&) noexcept;
    virtual ~CProductProperty();

    // Resets the description of the product, but keeps its ids, its arrays, its definition and its text settings.
    void InitValue();
    void SetCount(int count) { Number = static_cast<short>(count); }
    // Qty for one piece, also after merging.
    double PieceArea() const { return AreasAreSummed && LabelCount > 1 ? Qty / LabelCount : Qty; }
    // Takes the names and codes of kind, material and surface from the definition.
    void TakeNamesFromDefine();

    // Prefix, number and postfix, without the added prefix.
    CString SpelledCode() const { return Format(L"%s%d%s", CodePrefix, CodeIndex, CodePostfix); }
    // The codes as ranges, such as A1~3,A5. The code parts are sorted, and collapse to one for each prefix and postfix.
    CString GetDestCodeIndex();

    // Gives -1 when a sorts before b by the named keys (箱号, 使用部位, 产品, 编号, ...), else 0 or 1.
    static int CompareProductBlk(const CProductProperty& a, const CProductProperty& b, const CStringArray& keys);
    int HasSameSubBlkInfo(const CProductProperty& other) const;
    void SortsubProductBlk(int from, int to, const CStringArray& keys);
    // By kind and code, with the pieces in the material of the lowest code first.
    void SortsubProduct();
    // Appends a sub-product for each piece of the detail drawing.
    void GetDYSubBlockInfo(const CDYInfo& detail);

    // Figures of labels. What is no label counts 0, and a bound label has a weight but no area of its own.
    static AcDbObjectId GetRegionId(AcDbObjectId labelId);
    static double GetProductArea(const AcDbEntity* label, int forceBox);
    static double GetProductValidArea(const AcDbEntity* label);
    static double GetProductValidArea(AcDbObjectId labelId);
    static double GetProductWeight(AcDbObjectId labelId); // kilograms
    static double StatisticsProductArea(const AcDbObjectIdArray& labelIds, int start, int forceBox);
    static double StatisticsProductValidArea(const AcDbObjectIdArray& labelIds, int start);
    static double StatisticsProductWeight(const AcDbObjectIdArray& labelIds, int start);

    // Procedures and process lines; defined in workproc/.
    // Gives each parameter that ends in [LS1], [LS2] or [LS4] the product's length, width or thickness.
    void SetWkProcDefaultValue(CWorkingProcedureRecord& procedure) const;
    void SetServiceDefaultValue(CServiceProcessstateRecord& service) const;
    // Works out the quantities from the records' keys. A name that has no definition is given one.
    void InitProductWorkProc(CWorkProcDrawList& definitions);
    // Measures the pieces of process line that lie on this product; those it uses are erased and leave the array.
    void GetProductBlkWkProcPase(AcDbObjectIdArray& pieceIds, const CWorkProcDraw& definition, int drawIndex,
                                 int sideMode, int pasteMode);
    CString GetBXList(const CWorkProcDrawList& definitions) const;

    // Pasted pieces; defined in workproc/. Rounding is 0 for millimetres, 1 for tenths, anything else for none.
    void AddPaste(const CString& entries, int rounding);
    // The edge is the process line snapped onto the outline.
    void AddPaste(const AcDbCurve* edge, const CString& entries, const AcDbCurve* processLine,
                  const AcDbRegion* outline, int rounding);
    // Queues a pair for CreatePaste and owns it from then on. Nothing is taken when either is null.
    void AddPasteCurve(AcDbCurve* edge, AcDbCurve* processLine);
    void CreatePaste(const CString& entries, const AcDbCurve* unused, int rounding);
    // The piece as a product of its own.
    std::unique_ptr<CProductProperty> CutstomPasetInfo2ProductBlkInfo(const CProductBlkPaste& piece) const;

    // Adds this product to the area statistics; defined in workproc/. With byUnit, mouldings count by the metre.
    void AddProductPropertyToAreaInfo(CArray<CProductAreaInfo>& tree, int byUnit) const;

    // Part of the interface, without effect.
    int SaveBX(const CWorkProcDrawList&) const { return 1; }
    void GetProductCodeWkProc(CWorkProcDrawList&, int) {}

    struct OwnedEntry {
        std::shared_ptr<void> Object;
        CString Text;
        int Number = 0;
    };

    CString UniqueId;
    AcDbObjectIdArray MergedLabelIds;
    AcDbObjectId RegionId;
    CString RemarkList;
    AcDbObjectId LabelId; // a label, or a plain code text
    CString PartNO;       // the code as the bill prints it
    CString CodeVariant;
    CArray<CProductCodeSplit> CodeParts; // one for each code that the record stands for
    int SpareInt1 = 0;

    CString KindName;
    CString KindCode;
    int ShapeType = 0;
    CString SurfaceName;
    CString SurfaceCode;
    CString SurfaceEnglishName;
    CString MaterialName;
    CString MaterialCode;
    CString SpareMaterialText;

    double Thickness = 0;
    double SizeX = 0; // the bill's L
    double SizeY = 0; // the bill's W
    double AddSizeX = 0;
    double AddSizeY = 0;
    double H = 0;
    double LS5 = 0;
    int ProcessFlag = 0; // of a pasted piece: 0 a plain board, 1 a worked piece
    int RadiusSide = -1; // an arc plate is dimensioned on its outer (0) or inner (1) radius

    // The ten shape parameters, in order.
    double OuterRadius = 0;
    double InnerRadius = 0;
    double ArcLength = 0;
    double ShapeParam4 = 0;
    double ShapeParam5 = 0;
    double InnerArcLength = 0;
    double ArcHeight = 0; // the host calls it LS3
    double ChordLength = 0;
    double InnerChordLength = 0;
    double ShapeParam10 = 0;

    double RegionBoxWidth = 0;
    double RegionBoxHeight = 0;
    double Qty = 0; // the area of the box
    double Rotation = 0;
    double ValidArea = 0; // the area of the outline
    // Once a list is merged, Qty is that of LabelCount pieces and ValidArea that of Number pieces; before, of one. The
    // sums need to know which, or they would count a label's pieces once for each piece.
    bool AreasAreSummed = false;

    CString UsePosition;
    int UsePositionRank = -1;
    int MaterialIndex = -1;
    CString PackageNO; // the number of the packing box
    CString Unit;
    CString ExtraText;
    int Multiplier = 1;
    int BoxTieBreak = 1;
    int BoxSpare = 1;
    int SpareInt2 = 0;

    CString CodeAddPrefix;
    CString CodePrefix;
    int CodeIndex = 0;
    CString CodePostfix;
    CString PickBoxNOPrefix;
    int PickBoxNumber = 0;
    CString PickBoxNOPostfix;

    short LabelCount = 1; // the pieces that one label stands for
    short SplitFlag = 0;  // 1 when those are numbered consecutively
    short SuitCount = 1;
    short Number = 0;     // the products that this record stands for
    double Perimeter = 0; // metres

    CString AuxText1, AuxText2, AuxText3, AuxText4;
    int AuxNumber = -1;
    CString SpareText1, SpareText2;
    CString LS1, LS2, LS3; // printed beside L, W and H
    CString ThicknessText;
    double SpareNumber1 = 0, SpareNumber2 = 0;
    CString Note;
    CString Remark;
    CString ProcessedCode; // PartNO as it was when a process length was attached

    int PageNo = 0;
    int RowNo = 1;
    int ColumnNo = 1;
    int Corner1 = 0, Corner2 = 0;
    AcDbObjectId FrameId;
    CString SpareText3;

    CProductWorkProcData WorkProcData;
    int SpareInt3 = 0;
    CArray<CProductProperty> SubProducts;
    CArray<CProductProperty> SpareProducts;
    UncopiedArray<std::shared_ptr<AcDbCurve>> PendingEdges;
    UncopiedArray<std::shared_ptr<AcDbCurve>> PendingProcessLines;
    UncopiedArray<OwnedEntry> OwnedEntries;
    CString SpareText4;
    CString CustomMaterial;
    double H1 = 0, H2 = 0, B1 = 0, B2 = 0;
    CString SpareText5, SpareText6, SpareText7;
    CString DetailName; // of the detail drawing that a sub-product comes from
    CString DetailDescription;
    int SubProductIndex = 0; // from 1
    CStringArray BXList;     // edge profiles
    int BillBlockIndex = -1;
    CString SpareText8;

    CProductDefine ProductDefine;
    CString TextStyle;
    int TextColor = 0;
    double TextHeight = 0;
    double TextRotation = 0;
    double TextWidthFactor = 0;
    double TextOblique = 0;
    short DisplayDirection = 0;
    short DisplaySize = 0;
    short DisplayBox = 0;
    short DisplayMatAndCount = 0;
};
