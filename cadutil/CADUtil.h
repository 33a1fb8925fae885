// The toolkit that every command uses on the working drawing. It is declared once, here, and defined by topic.
//
// A helper that takes an entity pointer expects it open, or not yet in a drawing, and neither opens nor closes it. One
// that takes an id opens and closes the object itself, and skips it when it does not open. Tests look from above, give
// 1 or 0, and give 0 for a null pointer unless they say otherwise.
#pragma once

#include "platform/database/Entity.h"
#include "platform/database/ObjectId.h"
#include "platform/database/Open.h"
#include "platform/editor/SelectionFilter.h"
#include "platform/editor/SelectionSet.h"
#include "platform/geometry/Extents.h"
#include "platform/geometry/Matrix.h"
#include "platform/geometry/Point.h"
#include "platform/system/Array.h"

#include <memory>

class AcDbArc;
class AcDbBlockReference;
class AcDbCurve;
class AcDbDictionary;
class AcDbDimension;
class AcDbLine;
class AcDbPolyline;
class AcDbRegion;
class CArxDatabaseReactor;

using EntityPointers = AcArray<AcDbEntity*>;

// The same entities, still owned by the list.
EntityPointers PointersOf(const EntityList& entities);

// How one object came into a selection.
struct SelectionEntry {
    enum Method { kUnspecified = 0, kPick = 1 };

    // The entry of the set's object at that index.
    SelectionEntry(const SelectionSet& selection, int index);

    AcDbObjectId entity;
    std::optional<AcGePoint3d> pickPoint;
};

class CCADUtil {
public:
    // ---- Drawings and blocks (DatabaseHelpers.cpp, Blocks.cpp). A null database means the working one.

    // The entity is closed afterwards. A null entity gives the null id.
    static AcDbObjectId AddToModelSpace(std::unique_ptr<AcDbEntity> entity);
    static AcDbObjectId AddToPaperSpace(std::unique_ptr<AcDbEntity> entity);
    // Without the flag the entity stays open for write. After a null id it is still the caller's.
    static AcDbObjectId AddToModelSpace(AcDbEntity* entity, int close);
    static AcDbObjectId AddToPaperSpace(AcDbEntity* entity, int close);
    static int DeleteObject(AcDbObjectId id);
    // The array itself is left as it is.
    static void DeletePtrArray(const EntityPointers& entities);
    static void DisplayObject(const AcDbObjectIdArray& ids, int show);
    static void TransformEntsArr(const EntityPointers& entities, const AcGeMatrix3d& matrix);
    // Associative dimensions lose their association first.
    static void TransformIdArr(const AcDbObjectIdArray& ids, const AcGeMatrix3d& matrix);

    // A block whose origin is the lower-left corner of its entities; anonymous when the name is null. When the block
    // cannot be made (the name is taken), the result is the null id and the entities are untouched.
    static AcDbObjectId MakeABlock(const wchar_t* name, EntityList entities);
    static AcDbObjectId MakeABlock(const wchar_t* name, const EntityPointers& entities, int useOriginals);
    static AcDbObjectId MakeABlock(const wchar_t* name, const AcDbObjectIdArray& ids, int eraseSources);
    static AcDbObjectId MakeABlock(const wchar_t* name, const SelectionSet& selection, int eraseSources);
    // The block of that name, read from the drawing file when it is missing. The file is only deleted once it is read.
    static AcDbObjectId LoadDwg2Blk(const CString& path, const CString& name, AcDbDatabase* target, int deleteFile);
    static AcDbObjectId GetBlockIdFromString(const CString& name, AcDbDatabase* database = nullptr);
    static CString GetBlockStringFromId(AcDbObjectId block, AcDbDatabase* database = nullptr);
    static int IsHasBlock(const CString& name);

    // The entry of that key, when it is a dictionary itself.
    static Opened<const AcDbDictionary> OpenDictionaryForRead(const CString& key, AcDbObjectId parent);
    static Opened<const AcDbDictionary> OpenDictionaryForRead(const CString& key, const AcDbDictionary* parent);
    static Opened<const AcDbDictionary> OpenDictionaryForRead(const CString& key, const AcDbDatabase* database);
    // The drawing's DIMASSOC variable, which associative dimensions report to.
    static AcDbObjectId GetPersistentEntReactor(const AcDbDatabase* database);
    static int arxRegApp(const CString& application, AcDbDatabase* database = nullptr);

    // A red circle that shows the user where a fault lies.
    static void DrawNotice(const AcGePoint3d& center);
    static void SetDrawNoticeFlag(AcDbEntity* entity);

    // ---- The editor (EditorHelpers.cpp)

    // Appends.
    static void SS2ObjIdArr(const SelectionSet& selection, AcDbObjectIdArray& ids);
    static void ObjIdArr2SS(const AcDbObjectIdArray& ids, SelectionSet& selection);
    // An empty array leaves the pickfirst set alone.
    static void SetSSFirst(const AcDbObjectIdArray& ids);
    // What crosses the square around a world point. The array is emptied first.
    static int FindEntAtPoint(const AcGePoint3d& point, const SelectionFilter& filter, double halfSize,
                              AcDbObjectIdArray& ids);
    // What the user's click hit, however deep in a block reference.
    static AcDbObjectId GetSubObjectId(const SelectionEntry* entry);
    // The point and the direction of view are only set for an object that was clicked.
    static int extractEntityInfo(const SelectionEntry* entry, int& method, AcDbObjectId& entity,
                                 AcDbObjectId& subEntity, short& marker, AcGePoint3d& pickPoint,
                                 AcGeVector3d& pickVector);
    // As if typed; it runs once the current command has ended.
    static void SendCommandToAutoCAD(const CString& command);
    static void ModifyCADFrame(const CString& title);
    static void AttachDbReactorToAll(CArxDatabaseReactor* reactor);
    static void RemoveDbReactorFromAll(CArxDatabaseReactor* reactor);

    static double UCS2WCS(double angle);
    static void UCS2WCS(const AcGePoint3d& point, AcGePoint3d& result, int isDisplacement);
    static void WCS2UCS(const AcGePoint3d& point, AcGePoint3d& result);
    static AcGePoint3d Pt2DTo3D(const AcGePoint2d& point) { return To3d(point); }
    static AcGePoint2d Pt3DTo2D(const AcGePoint3d& point) { return To2d(point); }
    static AcGeVector3d Vec2DTo3D(const AcGeVector2d& vector) { return To3d(vector); }

    // The user's limits below which an outline is no product; 8 unless the registry has another. Each reads a file.
    static int GetMiniSize();
    static int GetMiniSizeX();
    static int GetMiniSizeY();

    // ---- Measuring (Measuring.cpp)

    static int GetGeomExtent(const AcDbEntity* entity, AcDbExtents& extents);
    static int GetGeomExtent(AcDbObjectId id, AcDbExtents& extents);
    // Empty when nothing has extents. An MTEXT is measured by its letters, not by its frame.
    static AcDbExtents GetGeomExtents(const EntityList& entities);
    static AcDbExtents GetGeomExtents(const EntityPointers& entities);
    static AcDbExtents GetGeomExtents(const AcDbObjectIdArray& ids);
    static AcDbExtents GetGeomExtents(const SelectionSet& selection);
    // What the reference shows. With the flag, radius dimensions that reach far away are left out.
    static int GetBlkRefGeomExtent(const AcDbBlockReference* reference, AcDbExtents& extents, int skipFarRadii);
    static AcGePoint3d GetCenterPoint(const AcDbRegion* region);
    // The leftmost; of two that are equally far left, the lower.
    static AcGePoint3d GetMinPoint(const AcGePoint3d& p, const AcGePoint3d& q);
    static AcGePoint3d GetMinPoint(const AcDbRegion* region);
    static void GetMinMaxPt(const AcGePoint2dArray& points, AcGePoint2d& min, AcGePoint2d& max);
    static double GetCurveLen(const AcDbCurve* curve);
    // Both ends and a point every 10 mm; every tenth on a shorter curve.
    static void GetCurvePoints(const AcDbCurve* curve, AcGePoint3dArray& points);
    // The centre of the extents; for an MTEXT, of its first run of letters.
    static int GetEntMidPt(const AcDbEntity* entity, AcGePoint3d& middle);
    static int GetEntMidPt(AcDbObjectId id, AcGePoint3d& middle);

    // ---- Tests (ShapeTests.cpp)

    static int ExtInclude(const AcDbExtents& inner, const AcDbExtents& outer);
    // Within 1e-5; and exactly, with the corners in any order.
    static int PointInRect(const AcGePoint3d& point, const AcGePoint3d& lowerLeft, const AcGePoint3d& upperRight);
    static int PointInRectIncludeEdge(const AcGePoint3d& point, const AcGePoint3d& corner, const AcGePoint3d& opposite);
    // Inside or on the boundary.
    static int PointInBrep(const AcDbRegion* region, const AcGePoint3d& point);
    // By three probes just inside the curve's ends.
    static int IsCurveInReg(const AcDbCurve* curve, const AcDbRegion* region);
    // Whether extents and centroids agree within 1 mm.
    static int IsOverlapReg(const AcDbRegion* a, const AcDbRegion* b);
    // 1 for a null region.
    static int IsAllLineEdge(const AcDbRegion* region);
    static int IsAntiClockWise(const AcGePoint3dArray& points);
    static int IsCircle(const AcDbArc* arc);
    // 1 for a line that is neither level nor upright.
    static int IsEvenLine(const AcDbLine* line);
    static int IsLineSimilarParallel(const AcDbLine* a, const AcDbLine* b, double toleranceDegrees);
    // Whether both measured points are among these, or in line with them. An oblique one always does.
    static int DimContains(const AcGePoint3dArray& points, const AcDbDimension* dimension);

    // ---- Reading order (PositionSort.cpp). Orders 0 to 7 are those of the numbering settings; 13 is top down.

    // -1 when a comes first, 1 when it comes later, 0 for the same place. Pieces roughly in line share a row.
    static int CompareSpaceByPos(AcDbObjectId a, AcDbObjectId b, int order);
    static int CompareSpaceByPos(const AcDbRegion* a, const AcDbRegion* b, int order);
    // The range includes `last`.
    static void QuickSort(AcDbObjectIdArray& ids, int first, int last, int order);
    static void QuickSort(AcArray<AcDbRegion*>& regions, int first, int last, int order);
    // Order 10 is by x, and 12 by y.
    static int ComparePoint(const AcGePoint3d& p, const AcGePoint3d& q, int order);
    static void QuickSortPtArr(AcGePoint3dArray& points, int first, int last, int order);

    // ---- Flat, simple curves (Elevation.cpp)

    // 1 when the entity lies at Z = 0. Only curves, hatches and regions are tested; all else, and null, gives 1.
    static int IsElevation(const AcDbEntity* entity);
    static void SetElevation(AcDbEntity* entity);
    static void SetPickSetElevation(const AcDbObjectIdArray& ids);
    static void SetPickSetElevation(const SelectionSet& selection);
    // Replaces the lightweight polylines by their segments, in the drawing and at the end of the array.
    static void ExplodePolyLine(AcDbObjectIdArray& ids);
    // Puts working copies into model space, polylines and multilines as their segments. The array is appended to.
    static void GetExplodeCurvesSS(AcDbObjectIdArray ids, AcDbObjectIdArray& copies);
    static void GetExplodeCurvesSS(const SelectionSet& selection, SelectionSet& copies);
    // Appends the ids of those that were added.
    static void AddAllToModelSpace(EntityList entities, AcDbObjectIdArray& ids);

    // ---- Doubled edges (RemoveDuplicates.cpp)

    // Merges each line or arc that overlaps or continues another into that one, and erases or deletes it. The arcs
    // move to the end. With the flag the entities are open in a drawing; without, the array owns them.
    static void CurveRemoveDup(EntityPointers& curves, int inDatabase);
    static void CurveRemoveDup(EntityList& curves);
    static void CurveRemoveDup(AcDbObjectIdArray& curves);
    static void CurveRemoveDup(SelectionSet& curves, int sameLinetypeOnly);
    static void ArcRemoveDup(EntityPointers& arcs, int inDatabase);
    static void ArcRemoveDup(AcDbObjectIdArray& arcs);
    // Lines that are segments of a polyline among the curves are erased, and that polyline joins the lines. All other
    // curves are erased.
    static void Curve2PolyLine(AcDbObjectIdArray& lines, AcDbObjectIdArray& curves);

    // ---- Gaps (GapClosing.cpp, CurveEnds.cpp)

    // Closes small gaps, and gives the number of line ends that it snapped. Bridging lines join the set.
    static int ClosestEnts(SelectionSet& curves, int drawNotices);
    // ClosestEnts; then line ends that all but touch another curve are pushed through it by the distance.
    static void CurveExtend(SelectionSet& curves, double distance);
    // Lengthens a line, arc or ellipse at both ends, but never to a full turn.
    static void ExtendCurve(AcDbCurve* curve, int distance);
    // Joins exactly two free ends by a red line, which goes to model space and, open for read, into the array.
    static void ConnectCurve(EntityPointers& curves);

    // ---- Polylines from curves (Chaining.cpp, Flattening.cpp)

    // Chain the curves end to end into the empty polyline, clockwise, taking each out of the list. Where the chain
    // breaks, the polyline stays empty and the rest stay in the list. NotArc makes straight segments only.
    static void CreatePLine(EntityList& curves, AcDbPolyline* polyline);
    static void CreatePLineNotArc(EntityList& curves, AcDbPolyline* polyline);
    // Replaces each curve by its parallels on both sides: a lightweight polyline's at the distance, others' at 1.5
    // times.
    static void GetOffsetCurve(AcDbObjectIdArray& ids, double distance);
    // Fills the empty polyline with arcs that follow the curve within the tolerance.
    static void Spl2PL(const AcDbCurve* curve, double step, double tolerance, AcDbPolyline* polyline, int reverse);
    // Appends the points that Spl2PL needs between two distances along the curve; `start` lies at the first.
    static void GetTrimPt(const AcDbCurve* curve, double from, double to, AcGePoint3d start, AcGePoint3dArray& points,
                          double tolerance);
    // Whether the curve strays by the tolerance from the arc through the three points.
    static int IsHasMargin(const AcDbCurve* curve, const AcGePoint3d& start, const AcGePoint3d& middle,
                           const AcGePoint3d& end, double tolerance);

    // ---- Crossings and regions (CurveIntersections.cpp, RegionFilter.cpp)

    // The crossings of every curve with every other, so each twice; with `unique`, none within 0.5 of an earlier one.
    static AcGePoint3dArray GetCurvesInstrectPts(const AcDbObjectIdArray& ids, int unique, int endsAndCentres);
    // Adds the regions to model space, the last first, and appends their ids. Those that are too small or enclose
    // another are dropped; with the flag, specks and small squares too.
    static void GetAllRegionsId(std::vector<std::unique_ptr<AcDbRegion>> regions, AcDbObjectIdArray& ids, int filter);
};

// Positive for a polygon that runs counter-clockwise.
double SignedArea(const AcGePoint3dArray& polygon);
