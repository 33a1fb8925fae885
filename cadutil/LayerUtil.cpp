/*
 * Finds, makes and switches layers in the working database, and moves dimensions, hatches and
 * curves to product layers. Lookups go from a name to an id and from the id to its record, with a
 * fallback value when there is no record. The moves select by filter, get or make the target
 * layer, then change the objects one by one. Whatever an object takes from its layer has to be
 * written onto the object before it moves, because afterwards it would come from the new layer.
 */
#include "cadutil/LayerUtil.h"

#include "platform/database/Database.h"
#include "platform/database/Entity.h"
#include "platform/database/Open.h"
#include "platform/database/SymbolRecords.h"
#include "platform/editor/Editor.h"
#include "platform/editor/Output.h"
#include "platform/editor/Selection.h"
#include "platform/editor/Wildcard.h"

namespace {

// MoveCurvesWithOwnLinetype adds SPLINE to these; the selections by layer linetype and by colour
// leave splines alone.
constexpr const wchar_t* kPlainCurves = L"LINE,LWPOLYLINE,ARC,CIRCLE,ELLIPSE";

// Gives null for an id that is no layer, so callers test the result before they use it.
const AcDbLayerTableRecord* Layer(AcDbObjectId id)
{
    return Peek<AcDbLayerTableRecord>(id);
}

// Makes a colour that comes from the layer the entity's own, so that it keeps its look on another layer.
void KeepLayerColor(AcDbEntity& entity)
{
    // Must run before setLayer, while layerId still names the old layer. A colour of the entity's
    // own, or one by block, is left as it is.
    if (entity.colorIndex() == AcCmColor::kByLayer)
        entity.setColor(CLayerUtil::GetLayerColor(entity.layerId()));
}

// Hidden means off or frozen. With keepColor the colour is fixed before that test, so this also
// happens to an entity that then stays where it is.
void MoveUnlessHidden(const SelectionSet& selection, AcDbObjectId target, bool keepColor)
{
    for (const AcDbObjectId id : selection) {
        const auto entity = OpenForWrite<AcDbEntity>(id);
        if (entity && keepColor)
            KeepLayerColor(*entity);
        if (entity && !CLayerUtil::IsLayerOffOrFrozen(entity->layer()))
            entity->setLayer(target);
    }
}

// A new target layer takes the colour of the first object's layer. When that object does not open, nothing moves.
void MoveAnnotation(const wchar_t* type, const wchar_t* layer, bool keepColor)
{
    // Objects already on the target layer are left out, so a second run picks up only what is new
    // elsewhere.
    const SelectionSet selection = acedSSGetAll({{0, type}, {-4, L"<NOT"}, {8, layer}, {-4, L"NOT>"}});
    if (!selection)
        return;
    acutPrintf(L"\n...");
    auto first = OpenForRead<AcDbEntity>(selection[0]);
    if (!first)
        return;
    const AcCmColor color = CLayerUtil::GetLayerColor(first->layerId());
    // Closed here because MoveUnlessHidden opens the same object for write, which fails while it
    // is still open for read.
    first.close();
    MoveUnlessHidden(selection, CLayerUtil::CreateLayer(layer, color.colorIndex()), keepColor);
}

void MoveCurvesWithOwnLinetype()
{
    // CONTINOUS is treated as one more name for continuous, as in GetAllHasLinetypeLayerId; the
    // two lists have to agree. ByLayer is left to MoveCurvesWithLayerLinetype.
    const SelectionSet curves = acedSSGetAll({{0, CString(kPlainCurves) + L",SPLINE"},
                                              {-4, L"<NOT"},
                                              {6, L"ByLayer,ByBlock,Continuous,CONTINOUS"},
                                              {-4, L"NOT>"},
                                              {-4, L"<NOT"},
                                              {8, kProcessLayer},
                                              {-4, L"NOT>"}});
    if (curves)
        MoveUnlessHidden(curves, ProcessLayer(), true);
}

void MoveCurvesWithLayerLinetype()
{
    const CString layers = LinetypeLayersPattern();
    // With no such layer there is nothing to select, and the filter below needs a pattern.
    if (layers.IsEmpty())
        return;
    for (const AcDbObjectId id : acedSSGetAll({{0, kPlainCurves}, {8, layers}, {6, L"ByLayer"}})) {
        const auto curve = OpenForWrite<AcDbEntity>(id);
        if (!curve)
            continue;
        // The filter admits only by-layer linetypes, so this needs no test. The weight does, as a
        // curve may have one of its own.
        curve->setLinetype(CLayerUtil::GetLayerLinetypeId(curve->layerId()));
        if (curve->lineWeight() == AcDb::kLnWtByLayer)
            curve->setLineWeight(CLayerUtil::GetLayerLineWeight(curve->layerId()));
        KeepLayerColor(*curve);
        // Comes last, since the lines above read from the old layer through layerId. Layers that
        // are off or frozen are not spared here.
        curve->setLayer(ProcessLayer());
    }
}

} // namespace

AcDbObjectId CLayerUtil::CreateLayer(const CString& name, int colorIndex, AcDb::LineWeight weight, int plottable)
{
    // For a layer that exists, the colour, weight and plot flag passed in are ignored.
    if (const AcDbObjectId present = GetLayerId(name); !present.isNull())
        return present;
    auto layer = std::make_unique<AcDbLayerTableRecord>();
    layer->setName(name);
    layer->setColor(AcCmColor(colorIndex));
    layer->setLineWeight(weight);
    layer->setIsPlottable(plottable != 0);
    // The table takes ownership of the finished record, and the caller gets only its id.
    return WorkingDatabase()->layerTable().add(std::move(layer));
}

AcDbObjectId CLayerUtil::GetLayerId(const CString& name)
{
    return WorkingDatabase()->layerTable().getAt(name);
}

CString CLayerUtil::GetLayerName(AcDbObjectId layer)
{
    return Layer(layer) ? Layer(layer)->name() : CString();
}

AcCmColor CLayerUtil::GetLayerColor(AcDbObjectId layer)
{
    return Layer(layer) ? Layer(layer)->color() : AcCmColor(AcCmColor::kGreen);
}

AcDb::LineWeight CLayerUtil::GetLayerLineWeight(AcDbObjectId layer)
{
    return Layer(layer) ? Layer(layer)->lineWeight() : AcDb::kLnWtByLayer;
}

AcDbObjectId CLayerUtil::GetLayerLinetypeId(AcDbObjectId layer)
{
    return Layer(layer) ? Layer(layer)->linetypeObjectId() : AcDbObjectId();
}

CString CLayerUtil::GetLayerLinetypeName(AcDbObjectId layer)
{
    // A bad layer id gives a null linetype id, which in turn ends in an empty name.
    const auto* linetype = Peek<AcDbLinetypeTableRecord>(GetLayerLinetypeId(layer));
    return linetype ? linetype->name() : CString();
}

AcDbObjectIdArray CLayerUtil::GetAllLayerId(const AcDbDatabase* database)
{
    return DatabaseOrWorking(database).layerTable().ids();
}

AcDbObjectIdArray CLayerUtil::GetAllHasLinetypeLayerId(const AcDbDatabase* database)
{
    AcDbObjectIdArray layers = GetAllLayerId(database);
    // A layer whose linetype cannot be read has an empty name here and is dropped along with the
    // continuous ones.
    std::erase_if(layers, [](AcDbObjectId layer) {
        const CString linetype = GetLayerLinetypeName(layer);
        return linetype.IsEmpty() || linetype.EqualsNoCase(L"Continuous") || linetype.EqualsNoCase(L"CONTINOUS");
    });
    return layers;
}

void CLayerUtil::GetLayers(const CString& linetype, CStringArray& names)
{
    // Compares without regard to case and leaves the names already in the array.
    for (const AcDbObjectId layer : GetAllLayerId())
        if (GetLayerLinetypeName(layer).EqualsNoCase(linetype))
            names.Add(GetLayerName(layer));
}

int CLayerUtil::IsLayerOff(const CString& name)
{
    const auto* layer = Layer(GetLayerId(name));
    // A name without a layer counts as on.
    return layer && layer->isOff();
}

int CLayerUtil::IsLayerOffOrFrozen(const CString& name)
{
    const auto* layer = Layer(GetLayerId(name));
    return layer && (layer->isOff() || layer->isFrozen());
}

void CLayerUtil::OffLayer(const CString& name, bool off)
{
    // Compares first, so that a layer already in the wanted state is not opened for write.
    if (off == (IsLayerOff(name) != 0))
        return;
    if (const auto layer = OpenForWrite<AcDbLayerTableRecord>(GetLayerId(name)))
        layer->setIsOff(off);
}

void CLayerUtil::FrozenLayer(const CString& name, bool off)
{
    const bool wasOn = !GetLayerId(name).isNull() && !IsLayerOff(name);
    OffLayer(name, off);
    if (wasOn && !off)
        acedCommandS({L"regen"});
}

// Unlike MoveUnlessHidden, this also moves what lies on hidden layers and lets by-layer colours
// change. It does not make the layer.
void CLayerUtil::ChangeLayer(const SelectionSet& selection, const CString& name)
{
    for (const AcDbObjectId id : selection)
        if (const auto entity = OpenForWrite<AcDbEntity>(id))
            entity->setLayer(name);
}

void CLayerUtil::ModifyDimensionLayer()
{
    // Colours are not kept, so a dimension coloured by layer takes on the colour of the dimension
    // layer.
    MoveAnnotation(L"DIMENSION", kDimensionLayer, false);
}

void CLayerUtil::ModifyHatchLayer()
{
    MoveAnnotation(L"HATCH", kHatchLayer, true);
}

void CLayerUtil::ModifyLineColorLayer()
{
    // Both bounds are exclusive: 8 to 255 pass, while by block (0) and by layer (256) do not. The
    // colours found are thus the curves' own and need no keeping. Curves on the process layer stay
    // there.
    const SelectionSet curves = acedSSGetAll({{0, kPlainCurves},
                                              {-4, L">"},
                                              {62, 7},
                                              {-4, L"<"},
                                              {62, 256},
                                              {-4, L"<NOT"},
                                              {8, kProcessLayer},
                                              {-4, L"NOT>"}});
    if (curves)
        MoveUnlessHidden(curves, CreateLayer(kOddColorLayer, AcCmColor::kByLayer), false);
}

void CLayerUtil::ModifyLineTypeLayer()
{
    // The two passes never pick the same curve: the first leaves out the linetype ByLayer and the
    // second asks for it.
    MoveCurvesWithOwnLinetype();
    MoveCurvesWithLayerLinetype();
}

CString LinetypeLayersPattern()
{
    CStringArray names;
    for (const AcDbObjectId layer : CLayerUtil::GetAllHasLinetypeLayerId())
        names.Add(CLayerUtil::GetLayerName(layer));
    // Unescaped, a layer named A# would also match A1, because # stands for any digit in a filter.
    return EscapeWildcards(names);
}

AcDbObjectId LabelLayer()
{
    return CLayerUtil::CreateLayer(kLabelLayer, AcCmColor::kYellow);
}

AcDbObjectId ProcessLayer()
{
    // MoveCurvesWithLayerLinetype calls this for each curve; the first call may make the layer and
    // later ones find it by name.
    return CLayerUtil::CreateLayer(kProcessLayer, AcCmColor::kForeground);
}
