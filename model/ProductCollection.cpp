// Filling a list of products from the labels and code texts of the drawing.
#include "base/LayerNames.h"
#include "base/PartitionSort.h"
#include "base/Rounding.h"
#include "base/StringUtil.h"
#include "model/CodeTexts.h"
#include "model/ProductPropertyPtrList.h"
#include "model/Quillmark.h"
#include "model/XDataUtil.h"
#include "platform/database/Open.h"
#include "platform/editor/Output.h"
#include "platform/editor/Selection.h"

#include <array>
#include <ranges>

namespace {

// A range of codes is spelled from the part's prefix, so that is all that the code shows before its number.
CProductCodeSplit CodePartOf(const CProductProperty& product)
{
    const bool showsAdded = !product.CodeAddPrefix.IsEmpty() && product.PartNO != product.SpelledCode();
    return {product.PartNO, product.CodeIndex,
            showsAdded ? product.CodeAddPrefix + product.CodePrefix : product.CodePrefix, product.CodePostfix};
}

// Each label of a drawing that was read from a file has its own copy of the texts that most labels share, such as their
// kind and material. A record takes the copy of the record before it where they are equal. A long list then holds such
// a text once, and every later pass over the list finds it in the cache.
void ShareTexts(CProductProperty& product, const CProductProperty& before)
{
    using Product = CProductProperty;
    constexpr std::array kTexts = {&Product::CodeAddPrefix,   &Product::CodePrefix, &Product::CodePostfix,
                                   &Product::UsePosition,     &Product::PackageNO,  &Product::PickBoxNOPrefix,
                                   &Product::PickBoxNOPostfix};
    constexpr std::array kDefineTexts = {&CProductDefine::DefineText, &CProductDefine::MaterialNM,
                                         &CProductDefine::MaterialCD, &CProductDefine::SurfaceNM,
                                         &CProductDefine::SurfaceCD,  &CProductDefine::ItemNM,
                                         &CProductDefine::ItemCD};
    const auto share = [](CString& text, const CString& equal) {
        if (text == equal)
            text = equal;
    };
    for (const auto text : kTexts)
        share(product.*text, before.*text);
    for (const auto text : kDefineTexts)
        share(product.ProductDefine.*text, before.ProductDefine.*text);
    product.TakeNamesFromDefine();
}

std::unique_ptr<CProductProperty> RecordOfLabel(const Quillmark& label, const CProductProperty* before)
{
    auto product = std::make_unique<CProductProperty>();
    label.GetProductProperty(product.get());
    if (before)
        ShareTexts(*product, *before);
    product->UniqueId = CStringUtil::GetNewGUID();
    product->LabelId = label.objectId();
    product->Number = label.LabelCount;
    product->CodeParts.Add(CodePartOf(*product));
    return product;
}

// One of the consecutively numbered products that a label stands for.
void MakeSingle(CProductProperty& product, int numberOffset)
{
    product.LabelCount = product.Number = 1;
    product.CodeIndex = TruncateToInt(static_cast<double>(product.CodeIndex) + numberOffset);
    product.PartNO = product.SpelledCode();
    product.CodeParts.front() = CodePartOf(product);
}

std::unique_ptr<CProductProperty> RecordOfCodeText(const AcDbText& text)
{
    auto product = std::make_unique<CProductProperty>();
    CProductProperty& p = *product;
    p.LabelId = text.objectId();
    p.RegionId = CXDataUtil::GetStoneBlkRegionId(&text);
    p.PartNO = text.textString();
    p.CodeParts.Add(CProductCodeSplit(p.PartNO));
    p.Number = 1;

    CString unused;
    CXDataUtil::GetStoneXData(&text, unused, p.KindName, p.KindCode, p.SurfaceName, p.SurfaceCode, p.MaterialName,
                              p.MaterialCode, unused, p.Thickness, p.SizeX, p.SizeY, p.UsePosition,
                              p.SurfaceEnglishName);
    CXDataUtil::GetStoneCodePreSuf(&text, p.CodePrefix, p.CodeAddPrefix);
    p.CodeIndex = static_cast<int>(CXDataUtil::GetStoneIndex(&text));
    p.ProductDefine = {.MaterialNM = p.MaterialName,
                       .MaterialCD = p.MaterialCode,
                       .SurfaceNM = p.SurfaceName,
                       .SurfaceCD = p.SurfaceCode,
                       .ItemNM = p.KindName,
                       .ItemCD = p.KindCode,
                       .Thickness = TruncateToInt(p.Thickness)};
    return product;
}

SelectionFilter ProductFilter(bool withText)
{
    if (!withText)
        return {{0, kLabelDxfName}};
    return {{0, Format(L"TEXT,%s", kLabelDxfName)}, {8, Format(L"%s,%s", kLabelLayer, kStoneCodeLayer)}};
}

// A piece that is nested on a slab carries a copy of its label, and is still only one piece: the label's, as it has
// been changed since. A copy that has lost its outline is no piece, as the yield report has it.
AcDbObjectIdArray OneCodePerProduct(const SelectionSet& selection)
{
    AcDbObjectIdArray codes, orphans;
    SelectionSet copied, outlineGone;
    for (const AcDbObjectId id : selection) {
        const AcDbObjectId product = ProductOfCode(id);
        if (product == id)
            codes.append(id);
        else if (product.isNull())
            orphans.append(id);
        else if (selection.contains(product))
            continue;
        else if (!Peek<AcDbEntity>(CXDataUtil::GetTrimImgPlineId(id)))
            outlineGone.add(product);
        else if (copied.add(product))
            codes.append(product);
    }
    RemarkOnCopiesOfDeletedProducts(orphans);
    AcDbObjectIdArray uncounted;
    for (const AcDbObjectId product : outlineGone)
        if (!copied.contains(product))
            uncounted.append(product);
    RemarkOnProducts(uncounted, L"在大板上的轮廓已删除，副本未计入");
    return codes;
}

} // namespace

CProductPropertyPtrList::CProductPropertyPtrList(const AcDbObjectIdArray& labelIds)
{
    GetBlockDataInfo(labelIds);
}

void CProductPropertyPtrList::GetProductData(int, const wchar_t* prompt, int withText)
{
    const SelectionSet selection =
        acedSSGet(prompt ? prompt : L" 请选择要传送数据的产品<退出>：", ProductFilter(withText));
    if (!selection)
        return;

    AcDbObjectIdArray labelIds, textIds;
    for (const AcDbObjectId id : OneCodePerProduct(selection))
        (Peek<Quillmark>(id) ? labelIds : textIds).append(id);
    GetBlockDataInfo(labelIds);
    std::ranges::reverse(textIds);
    AddTextCode(textIds);
}

void CProductPropertyPtrList::GetBlockDataInfo(const AcDbObjectIdArray& labelIds)
{
    ProgressMeter meter(L"正在汇总数据...", 10);
    // The records are made in the order of the drawing, which is much that of the bill. So they lie in memory as every
    // later step goes through them.
    std::vector<std::unique_ptr<CProductProperty>> products(labelIds.size());
    const CProductProperty* before = nullptr;
    for (int k = 0; k < labelIds.length(); ++k) {
        meter.setPosition(10, 70, k, labelIds.size());
        if (const auto label = OpenForRead<Quillmark>(labelIds[k]))
            before = (products[k] = RecordOfLabel(*label, before)).get();
    }
    // Products that later sort as equal keep the order that this gives them, and bills show it.
    PartitionSortEqual(products, 0, labelIds.length() - 1);
    std::erase(products, nullptr);

    // One record of a list goes without a unique id.
    if (!products.empty() && std::ranges::none_of(m_records, &CString::IsEmpty, &CProductProperty::UniqueId))
        products.front()->UniqueId.Empty();

    for (auto& product : products) {
        if (const int count = product->LabelCount; product->SplitFlag == 1 && count > 1) {
            MakeSingle(*product, 0);
            for (int offset = 1; offset < count; ++offset)
                MakeSingle(*at(append(std::make_unique<CProductProperty>(*product))), offset);
        }
        append(std::move(product));
    }
    meter.setPosition(100);
}

int CProductPropertyPtrList::Add(const AcDbObjectIdArray& labelIds)
{
    GetBlockDataInfo(labelIds);
    return 1;
}

int CProductPropertyPtrList::AddTextCode(const AcDbObjectIdArray& textIds)
{
    for (const AcDbObjectId id : textIds | std::views::reverse)
        if (const auto text = OpenForRead<AcDbText>(id); text && text->isExactly<AcDbText>())
            append(RecordOfCodeText(*text));
    return 1;
}

void CProductPropertyPtrList::GetAllProductNo(AcDbObjectIdArray& labelIds, int withSubCodes)
{
    labelIds.append(acedSSGetAll({{0, kLabelDxfName}, {8, CodeLayers(withSubCodes)}}).ids());
}
