// CTKUtil: inserting and replacing frames.
#include "cadutil/TKUtil.h"

#include "base/SysVar.h"
#include "cadutil/CADUtil.h"
#include "cadutil/DragBlockJig.h"
#include "cadutil/LayerUtil.h"
#include "platform/database/BlockTableRecord.h"
#include "platform/editor/Output.h"
#include "platform/editor/Prompts.h"
#include "platform/editor/Selection.h"
#include "platform/editor/Wildcard.h"
#include "platform/system/Files.h"
#include "platform/system/Folders.h"

#include <algorithm>

namespace {

// Portrait in the customer mode gives TK_V_CUST, read from TK_V_CUST.dxf. The name must keep its
// TK at the front, or the searches for frames will not find references to the block.
AcDbObjectId LoadFrameBlock(int orientation, int mode)
{
    const CString name =
        CString(orientation == 0 ? L"TK_H" : L"TK_V") + (mode == CTKUtil::kPlaceAndSizeCustomer ? L"_CUST" : L"");
    return CCADUtil::LoadDwg2Blk(ToText(DataFolder() / "TK" / ToPath(name + L".dxf")), name, nullptr, 0);
}

// The frame belongs to the caller until it is added to a space. Its layer is asked for by name,
// with the colour to create it with.
std::unique_ptr<AcDbBlockReference> NewFrame(AcDbObjectId block, const AcGePoint3d& corner, int layerColor)
{
    auto frame = std::make_unique<AcDbBlockReference>(corner, block);
    frame->setLayer(CLayerUtil::CreateLayer(kFrameLayer, layerColor));
    return frame;
}

// The fields are read from the block that the frame refers to, so the frame must have a readable
// one.
std::vector<const AcDbAttributeDefinition*> FieldsOf(const AcDbBlockReference& frame)
{
    std::vector<const AcDbAttributeDefinition*> fields;
    for (const AcDbObjectId id : Peek<AcDbBlockTableRecord>(frame.blockTableRecord())->entityIds()) {
        if (const auto* field = Peek<AcDbAttributeDefinition>(id))
            fields.push_back(field);
    }
    return fields;
}

// The attribute moves to where the new frame has a field with its tag. Without such a field it stays where it is.
AcDbAttribute CarriedOver(AcDbAttribute attribute, const AcDbBlockReference& frame)
{
    for (const AcDbAttributeDefinition* field : FieldsOf(frame)) {
        if (field->tag().EqualsNoCase(attribute.tag())) {
            attribute.setAttributeFromBlock(*field, frame.blockTransform());
            break;
        }
    }
    return attribute;
}

// As an insert of the block has them: each field that is not constant and that the frame lacks, with its default
// value, in its place. The page of a new frame comes from here.
void AddMissingAttributes(AcDbBlockReference& frame)
{
    for (const AcDbAttributeDefinition* field : FieldsOf(frame)) {
        const auto sameTag = [&](const AcDbAttribute& held) { return held.tag().EqualsNoCase(field->tag()); };
        // A constant field is drawn as part of the block and has no attribute on the reference.
        if (field->isConstant() || std::ranges::any_of(frame.attributes(), sameTag))
            continue;
        AcDbAttribute& attribute = frame.attributes().emplace_back();
        attribute.setPropertiesFrom(*field);
        // What lies on layer 0 in a block takes the layer of the reference, so the attribute has
        // to be given the frame's layer explicitly.
        if (field->layer() == L"0")
            attribute.setLayer(frame.layer());
        attribute.setAttributeFromDefinition(*field, frame.blockTransform());
    }
}

// The jig works on the frame itself, so the frame keeps what was dragged. The base point is read
// at each call: when scaling follows moving, it is the corner just picked.
bool Drag(AcDbBlockReference& frame, CDragScaleBlockJig::Mode mode, const CString& prompt)
{
    CDragScaleBlockJig jig(&frame);
    jig.m_Prompt = prompt;
    jig.m_Mode = mode;
    jig.m_BasePt = frame.position();
    return jig.StartDrag() == RTNORM;
}

// The frame stays out of the database until both picks are done. Quitting at either one therefore
// leaves no trace, as the frame is deleted on return.
void PlaceFrame(AcDbObjectId block, int mode)
{
    auto frame = NewFrame(block, {}, AcCmColor::kCyan);
    if (!Drag(*frame, CDragScaleBlockJig::kMove, L"\n请点取图框左上角点<退出>:"))
        return;
    const bool isSized = mode == CTKUtil::kPlaceAndSize || mode == CTKUtil::kPlaceAndSizeCustomer;
    // The sized modes need a second pick, kPlace goes on without one, and any other mode ends
    // here.
    if (isSized ? !Drag(*frame, CDragScaleBlockJig::kScale, L"\n请点取图框右下角点<退出>:") : mode != CTKUtil::kPlace)
        return;

    // Comes after the dragging, as the attributes are placed through the frame's transform, which
    // the drag changes.
    AddMissingAttributes(*frame);
    // Starts at 1, so that the frame goes to model space if the variable cannot be read.
    int inModelSpace = 1;
    GetSysVarInt(L"TILEMODE", inModelSpace);
    if (inModelSpace)
        CCADUtil::AddToModelSpace(std::move(frame));
    else
        CCADUtil::AddToPaperSpace(std::move(frame));
}

// Builds the new frame completely before the old one is touched. An old frame that cannot be
// opened or measured stays as it is.
void ReplaceFrame(AcDbObjectId oldId, AcDbObjectId block)
{
    const auto old = OpenForWrite<AcDbBlockReference>(oldId);
    AcDbExtents place;
    if (!old || !CCADUtil::GetBlkRefGeomExtent(old.get(), place, 0) || place.isEmpty())
        return;

    auto frame = NewFrame(block, place.minPoint(), AcCmColor::kForeground);
    // One factor serves all directions, so the width is kept and the height follows the new block.
    // An old frame 420 wide and a block 210 wide give 2. A block without width is left unscaled,
    // which also avoids dividing by 0.
    if (const double width = frame->getGeomExtents().value_or(AcDbExtents()).width(); width > 0)
        frame->setScaleFactors(AcGeScale3d() * (place.width() / width));
    // After the scaling, since the fields are placed through the final transform. It must also
    // precede the step below, which would otherwise give these tags default values and make them
    // double.
    for (const AcDbAttribute& attribute : old->attributes())
        frame->attributes().push_back(CarriedOver(attribute, *frame));
    AddMissingAttributes(*frame);
    // The new frame goes into the space that held the old one, and the old one is erased only once
    // that has succeeded.
    if (!Peek<AcDbBlockTableRecord>(old->ownerId())->appendAcDbEntity(std::move(frame)).isNull())
        old->erase();
}

// One pick stands for all references to the same block, in whatever space they are.
void ReplaceFrames(AcDbObjectId block)
{
    const SelectionSet picked =
        acedSSGetSingle(L" 请选择一个要替换的图框(所有与所选图框同名的图框都将被替换)<退出>：", {{0, L"INSERT"}});
    const auto* sample = picked ? Peek<AcDbBlockReference>(picked[0]) : nullptr;
    if (!sample || sample->blockName().IsEmpty())
        return;
    if (!Wildcard(CTKUtil::kFrameBlocks).matches(sample->blockName())) {
        acutPrintf(Format(L"\n块 %s 不是图框（图框的块名以 TK 开头），没有替换", sample->blockName()));
        return;
    }
    // The filter reads wildcards, so the name is escaped: # stands for a digit, and TK#1 would
    // also take in TK21. The set is gathered before the first replacement, so the new frames are
    // not replaced in turn.
    for (const AcDbObjectId id : acedSSGetAll({{0, L"INSERT"}, {2, EscapeWildcards(sample->blockName())}}))
        ReplaceFrame(id, block);
}

} // namespace

// The block is loaded whatever the mode, and kLoadOnly stops right after that.
void CTKUtil::InsertFrame(int orientation, int mode, bool /*applyPrevious*/)
{
    const AcDbObjectId block = LoadFrameBlock(orientation, mode);
    if (block.isNull() || mode == kLoadOnly)
        return;
    if (mode == kReplace)
        ReplaceFrames(block);
    else
        PlaceFrame(block, mode);
}
