/*
 * Turns photographs into slab pictures in the drawing. AdoptPhotograph reads the record from the
 * file name, copies the file beside the drawing and gets an image definition; the record then
 * carries that definition's id to the functions that place pictures. The command adopts all chosen
 * files first, sorts them, and lets the user drag them as one temporary block, which is exploded
 * into single pictures. Captions and records follow only once a picture is in model space, because
 * they need its id and its extents.
 */
#include "slab/SlabInsertion.h"

#include "base/StringUtil.h"
#include "base/SysVar.h"
#include "cadutil/CADUtil.h"
#include "cadutil/DragEntJig.h"
#include "cadutil/FileUtil.h"
#include "cadutil/LayerUtil.h"
#include "platform/database/BlockReference.h"
#include "platform/database/RasterImageDef.h"
#include "platform/editor/Document.h"
#include "platform/editor/Output.h"
#include "platform/editor/Prompts.h"
#include "platform/system/Error.h"
#include "platform/system/Files.h"
#include "platform/system/Folders.h"
#include "slab/ImageCommand.h"
#include "slab/SlabCaption.h"
#include "slab/SlabImages.h"
#include "slab/SlabRecords.h"

namespace fs = std::filesystem;

namespace {

// In drawing units, from the right edge of one picture to the left edge of the next.
constexpr double kSlabGap = 400;

// Empty for a file name without an extension.
CString SlabNameOf(const CString& path)
{
    // ReverseFind gives -1 for a separator that does not occur, so a bare file name starts at 0.
    // Where both kinds occur, the later one counts.
    const CString file = path.Mid(std::max(path.ReverseFind(L'/'), path.ReverseFind(L'\\')) + 1);
    // The name ends at the first point, so "a.b.jpg" gives "a".
    return file.Left(std::max(file.Find(L'.'), 0));
}

// An earlier copy is never replaced: products may have been nested on it. Says whether a copy was made.
bool CopyIfNew(const fs::path& photograph, const fs::path& copy)
{
    if (std::error_code ignored; fs::exists(copy, ignored))
        return false;
    MakeFolder(copy.parent_path());
    CopyFile(photograph, copy);
    return true;
}

// Empty while there is none.
fs::path FileShownBy(AcDbObjectId definitionId)
{
    const auto* definition = Peek<AcDbRasterImageDef>(definitionId);
    return definition ? ToPath(definition->activeFileName()) : fs::path();
}

// Makes the record of a photograph, with the drawing's copy of it and the definition for that.
Acad::ErrorStatus AdoptPhotograph(const CString& path, CDaBanInfo& slab)
{
    const fs::path drawing = ToPath(CurrentDocument().fileName());
    slab = SlabFromName(SlabNameOf(path));
    if (!drawing.has_parent_path() || slab.m_Name.IsEmpty())
        return kPhotographNotCopied;
    // For D:/job/hall.dwg and a photograph named p1 this is "hall/p1.jpg", and the copy goes to
    // D:/job/hall/p1.jpg. The path is relative so that it still holds when the drawing and its
    // folder move.
    slab.m_ImagePath = Format(L"%s/%s.jpg", ToText(drawing.stem()), slab.m_Name);
    const fs::path photograph = ToPath(path), copy = drawing.parent_path() / ToPath(slab.m_ImagePath);

    try {
        const bool isNewCopy = CopyIfNew(photograph, copy);
        auto status = GetOrCreateImageDef(slab.m_ImageDefId, slab.m_Name, slab.m_ImagePath);
        // The relative path may not be found from where the program looks, so the full path of the
        // copy is the second choice. The key is still free, as the failed attempt stored nothing.
        if (status == Acad::eFileNotFound)
            status = GetOrCreateImageDef(slab.m_ImageDefId, slab.m_Name, ToText(copy));

        // A useless copy would keep out a sound photograph of the same name.
        std::error_code ignored;
        // Only a copy made by this very call is removed; an earlier one may be in use by other
        // pictures.
        if (status != Acad::eOk && isNewCopy)
            fs::remove(copy, ignored);
        const fs::path shown = FileShownBy(slab.m_ImageDefId);
        // A definition that shows the copy just made needs no comparison. Otherwise the key or the
        // file was there before, and the contents decide whether the user is warned. If the paths
        // cannot be compared, equivalent gives false and the contents are read.
        const bool showsNewCopy = isNewCopy && fs::equivalent(shown, copy, ignored);
        if (!showsNewCopy && !shown.empty() && ReadFile(shown) != ReadFile(photograph))
            acutPrintf(L"\n警告: %s 与先前的图片同名但内容不同,仍使用先前的图片\n", path);
        return status;
    } catch (const Error& error) {
        acutPrintf(L"\n" + error.message());
        return kPhotographNotCopied;
    }
}

// A slab that the report would count, whose name gives it no area, or a nonsensical one.
void RemarkOnNamedSizes(const CString& path, const CDaBanInfo& slab)
{
    const CString faults = FaultsOfNamedSizes(slab);
    if (SlabCaption(slab).IsEmpty() || faults.IsEmpty())
        return;
    // The phrase about the report appears only when height or width is unusable. A bad thickness
    // alone does not keep the slab out of it.
    acutPrintf(L"\n图片 %s 的文件名中%s，%s双击大板可改正\n", path, faults,
               HasUsableSize(slab) ? L"" : L"出材率不计这块大板，");
}

// At the picture's own size, with its lower left corner at the origin.
Acad::ErrorStatus MakeSlabImage(AcDbRasterImage& image, AcDbObjectId definition)
{
    image.setLayer(CLayerUtil::CreateLayer(kSlabLayer, AcCmColor::kForeground));
    return image.setImageDefId(definition);
}

void ScaleToDrawingUnits(AcDbRasterImage& image)
{
    constexpr int kInches = 1;
    constexpr double kInchFactor = 25.4, kLeastScale = 1e-5;
    // Stays 0, and so not inches, if the variable cannot be read.
    int units = 0;
    GetSysVarInt(L"INSUNITS", units);
    // Brings the scale to 1, or to 25.4 in a drawing in inches: a scale of 0.5 is multiplied by 2
    // or by 50.8. A scale too near zero to divide by is left alone. The scaling is about the
    // origin, so a picture must not have been moved away from there yet.
    if (const double scale = image.scale().x; scale > kLeastScale)
        image.transformBy(AcGeMatrix3d::scaling((units == kInches ? kInchFactor : 1) / scale));
}

// The cursor holds what lay at the origin.
bool DragIntoPlace(AcDbEntity& entity)
{
    // The jig works on the entity itself, so after the drag the callers go on with the same object
    // at its new place.
    CDragEntJig jig(&entity);
    jig.m_Prompt = L"\n请点击插入位置";
    return jig.StartDrag() == RTNORM;
}

Acad::ErrorStatus AddImage(AcDbObjectId& imageId, std::unique_ptr<AcDbRasterImage> image)
{
    imageId = CCADUtil::AddToModelSpace(std::move(image));
    return imageId.isNull() ? Acad::eNullObjectId : Acad::eOk;
}

AcDbObjectId AddCaptionAbove(AcDbObjectId imageId, const CString& text)
{
    AcDbExtents extents;
    return CCADUtil::GetGeomExtent(imageId, extents) ? AddSlabCaption(text, extents) : AcDbObjectId();
}

} // namespace

void CImageCommand::InsertDaBan()
{
    if (!IsDrawingSaved())
        return AfxMessageBox(L"因大板图版要随dwg图位置保存,请先保存dwg文件,再插入大板图片");
    CStringArray paths;
    if (!CFileUtil::SelectFile(L"大板图片(*.jpg)|*.jpg", L"选择大板图片", 0, paths))
        return acutPrintf(L"请先选择大板图片\n");

    CCDaBanInfoList slabs;
    // The status is not needed: each skipped file has been named already, and the list shows
    // whether any are left.
    CopyDaBanImageFiles(paths, slabs);
    // Named while the choice of files is the last input, so that a script stops at it.
    if (slabs.IsEmpty())
        throw Error(L"没有一张可用的大板图片: " + Join(paths, L", "));
    if (InsertDaBanImages(slabs) != Acad::eOk)
        acutPrintf(L"错误: 插入大板图片失败。\n");
}

Acad::ErrorStatus CopyDaBanImageFiles(const CStringArray& paths, CCDaBanInfoList& slabs)
{
    ProgressMeter meter(L"正在复制大板图片...");
    Acad::ErrorStatus result = Acad::eOk;
    for (int i = 0; i < paths.GetSize(); ++i) {
        meter.setPosition(0, 100, i, paths.size());
        CDaBanInfo slab;
        // eOk is zero, so a status that tests true is a failure. The loop goes on with the next
        // file.
        if (const auto status = AdoptPhotograph(paths[i], slab)) {
            acutPrintf(L"\n已跳过无法使用的图片: %s\n", paths[i]);
            result = status;
        } else {
            RemarkOnNamedSizes(paths[i], slab);
            slabs.Add(std::move(slab));
        }
    }
    // This order is also the order of the row, from left to right.
    QuickSortDaBanInfo(slabs, 0, slabs.GetSize() - 1);
    return result;
}

Acad::ErrorStatus InsertDaBanImages(const CCDaBanInfoList& slabs)
{
    EntityList images;
    double left = 0;
    for (const CDaBanInfo& slab : slabs) {
        auto image = std::make_unique<AcDbRasterImage>();
        // A failure gives up the whole row; no picture has been added to the drawing by then.
        if (const auto status = MakeSlabImage(*image, slab.m_ImageDefId))
            return status;
        ScaleToDrawingUnits(*image);
        // Moved only after scaling, which would otherwise multiply the offset too. Pictures 3000
        // and 2000 wide put the second at 3400 and a third at 5800.
        image->transformBy(AcGeMatrix3d::translation({left, 0, 0}));
        left += image->getGeomExtents()->width() + kSlabGap;
        images.push_back(std::move(image));
    }

    const AcDbObjectId block = images.empty() ? AcDbObjectId() : CCADUtil::MakeABlock(nullptr, std::move(images));
    if (block.isNull())
        return Acad::eNullObjectId;
    // This reference serves only for dragging and exploding, and is never added to the drawing
    // itself.
    AcDbBlockReference row(AcGePoint3d::kOrigin, block);
    if (!DragIntoPlace(row))
        return Acad::eOk;
    EntityList placed = row.explode();
    // Pictures and records are matched by position below, so their numbers must agree.
    if (placed.size() != slabs.size())
        return kRowNotExploded;

    for (int i = 0; i < slabs.GetSize(); ++i) {
        const AcDbObjectId imageId = CCADUtil::AddToModelSpace(std::move(placed[i]));
        if (const CString caption = SlabCaption(slabs[i]); !caption.IsEmpty())
            LinkDaBanImageText(imageId, AddCaptionAbove(imageId, caption), slabs[i]);
    }
    return Acad::eOk;
}

Acad::ErrorStatus CreateDaBanRasterImage(AcDbObjectId& imageId, AcDbObjectId definition)
{
    imageId.setNull();
    auto image = std::make_unique<AcDbRasterImage>();
    if (const auto status = MakeSlabImage(*image, definition))
        return status;
    return AddImage(imageId, std::move(image));
}

Acad::ErrorStatus InsertDaBanRasterImage(AcDbObjectId& imageId, AcDbObjectId definition)
{
    imageId.setNull();
    auto image = std::make_unique<AcDbRasterImage>();
    if (const auto status = MakeSlabImage(*image, definition))
        return status;
    ScaleToDrawingUnits(*image);
    // After a cancel the picture is dropped with its pointer, and imageId is still null.
    return DragIntoPlace(*image) ? AddImage(imageId, std::move(image)) : Acad::eOk;
}

Acad::ErrorStatus InsertSingleDaBanImage(AcDbObjectId& imageId, const CString& path)
{
    imageId.setNull();
    CDaBanInfo slab;
    if (const auto status = AdoptPhotograph(path, slab))
        return status;
    // A null id without a failure means that the user cancelled; the result is then eOk.
    if (const auto status = InsertDaBanRasterImage(imageId, slab.m_ImageDefId); status || imageId.isNull())
        return status;
    AddCaptionAbove(imageId, slab.m_Name);
    AcDbObjectId reactor;
    return AttachImageDefReactor(reactor, slab.m_ImageDefId, imageId);
}
