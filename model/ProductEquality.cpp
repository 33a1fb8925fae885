/*
 * Decides whether two products may share a row of the bill, and gives a hash that finds likely
 * partners without comparing each pair. CanHaveEqual comes first and rules out products on
 * conditions that IsSameProduct does not test again; IsSameProduct then compares sizes, texts and,
 * on request, processing. The tables of members serve both comparison and hash, which keeps the
 * two in step. Pieces of composite products have their own rules in IsSameSubProduct and
 * HasSameSubBlkInfo.
 */
#include "model/ProductEquality.h"

#include "base/Rounding.h"
#include "base/SystemSet.h"
#include "model/ExportSet.h"
#include "model/ShapeTypes.h"

#include <cmath>
#include <span>

namespace {

using Product = CProductProperty;

// HashOfProduct mixes in these and kDefineTexts. If the hash used a text that IsSameProduct
// ignored, equal products could get different keys and never be compared.
constexpr std::array kProductTexts = {&Product::UsePosition, &Product::PackageNO, &Product::LS1,
                                      &Product::LS2,         &Product::LS3,       &Product::Note,
                                      &Product::AuxText1,    &Product::ExtraText};
constexpr std::array kDefineTexts = {&CProductDefine::ItemNM, &CProductDefine::MaterialNM, &CProductDefine::SurfaceNM};
constexpr std::array kSubProductTexts = {&Product::PackageNO,   &Product::KindName, &Product::MaterialName,
                                         &Product::SurfaceName, &Product::LS1,      &Product::LS2,
                                         &Product::LS3,         &Product::Note};
constexpr std::array kProcedureTexts = {&CWorkingProcedureRecord::Code, &CWorkingProcedureRecord::Name,
                                        &CWorkingProcedureRecord::Parameters, &CWorkingProcedureRecord::Keys};
constexpr std::array kSideFields = {&CWorkProcDrawDist::m_DrawIndex, &CWorkProcDrawDist::m_Straight,
                                    &CWorkProcDrawDist::m_Bottom,    &CWorkProcDrawDist::m_Top,
                                    &CWorkProcDrawDist::m_Left,      &CWorkProcDrawDist::m_Right};
// Thickness, SizeX, SizeY and H, as long as these stay the first four of kComparedSizes.
constexpr auto kBoxSizes = std::span(kComparedSizes).first<4>();

template <class Record>
bool HaveSameTexts(const Record& a, const Record& b, const auto& members)
{
    return std::ranges::all_of(members, [&](auto text) { return (a.*text).EqualsNoCase(b.*text); });
}

double LargestDifference(const Product& a, const Product& b, const auto& sizes)
{
    double largest = 0;
    for (const auto size : sizes)
        largest = std::max(largest, std::abs(a.*size - b.*size));
    return largest;
}

// Two outlines in the same box may still be different pieces.
bool HaveSameOutline(const Product& later, const Product& earlier)
{
    // The rounded lengths count, not the distance between them: 99.6 and 100.4 both give 100 and
    // agree, while 100.4 and 100.5 do not.
    if (later.ShapeType == kShapeBentMoulding && earlier.ProductDefine.ShapeType == kShapeBentMoulding)
        return RoundHalfUp(later.ChordLength) == RoundHalfUp(earlier.ChordLength);
    if (g_SystemSet.IsHmosaicValidArea && later.KindName == kKindInlay && earlier.KindName == later.KindName)
        return std::abs(later.ValidArea - earlier.ValidArea) <= 0.001;
    return true;
}

bool HaveSameProcessing(const Product& a, const Product& b)
{
    const auto sameSides = [](const CWorkProcDrawDist& x, const CWorkProcDrawDist& y) {
        return std::ranges::all_of(kSideFields, [&](auto field) { return x.*field == y.*field; });
    };
    const auto samePaste = [](const CProductBlkPaste& x, const CProductBlkPaste& y) { return !(x != y); };
    const auto sameProcedure = [](const auto& x, const auto& y) { return HaveSameTexts(x, y, kProcedureTexts); };
    // The lists must match in length and in order, so the same procedures in another order make a
    // different product.
    return std::ranges::equal(a.WorkProcData.m_Dists, b.WorkProcData.m_Dists, sameSides) &&
           std::ranges::equal(a.WorkProcData.m_Pastes, b.WorkProcData.m_Pastes, samePaste) &&
           std::ranges::equal(a.WorkProcData.m_Procedures, b.WorkProcData.m_Procedures, sameProcedure) &&
           (g_ExportSet.AddQieJiao != 1 || (a.Corner1 == b.Corner1 && a.Corner2 == b.Corner2));
}

bool HaveSameDescription(const Product& a, const Product& b)
{
    return a.ProcessFlag == b.ProcessFlag && HaveSameTexts(a, b, kSubProductTexts);
}

} // namespace

// IsSameProduct does not look at LabelCount, AuxText2 or m_LengthDiffers, so it may say yes to a
// product that is refused here.
bool CanHaveEqual(const Product& product, bool compareProcess)
{
    return product.LabelCount == 1 && product.AuxText2.IsEmpty() &&
           !(compareProcess && std::ranges::any_of(product.WorkProcData.m_Dists, &CWorkProcDrawDist::m_LengthDiffers));
}

// Closeness does not carry over: of the sizes 600, 600.006 and 600.012, neighbours match, but the
// first and the last do not. Which products end up in one row therefore depends on the order of
// comparing.
bool IsSameProduct(const Product& later, const Product& earlier, bool compareProcess)
{
    return LargestDifference(later, earlier, kComparedSizes) < kSameSize &&
           std::abs(later.Qty - earlier.Qty) < kSameArea && later.ProcessFlag == earlier.ProcessFlag &&
           later.PageNo == earlier.PageNo && HaveSameTexts(later, earlier, kProductTexts) &&
           HaveSameTexts(later.ProductDefine, earlier.ProductDefine, kDefineTexts) &&
           (g_ExportSet.PrdExportCustMat != 1 || later.CustomMaterial.EqualsNoCase(earlier.CustomMaterial)) &&
           HaveSameOutline(later, earlier) && (!compareProcess || HaveSameProcessing(later, earlier));
}

std::size_t HashOfProduct(const Product& product, bool compareProcess)
{
    std::size_t hash = MixHash(product.PageNo, product.ProcessFlag);
    for (const auto text : kProductTexts)
        hash = MixHash(hash, NoCaseHash()(product.*text));
    for (const auto text : kDefineTexts)
        hash = MixHash(hash, NoCaseHash()(product.ProductDefine.*text));
    // Without compareProcess, products with different sides can be the same, so the sides may
    // enter the hash only with it. Pastes, procedures and corners are left to IsSameProduct, which
    // costs at most some extra comparisons.
    if (compareProcess)
        for (const CWorkProcDrawDist& dist : product.WorkProcData.m_Dists)
            for (const auto field : kSideFields)
                hash = MixHash(hash, dist.*field);
    return hash;
}

bool IsSameSubProduct(const Product& a, const Product& b)
{
    return HaveSameDescription(a, b) && LargestDifference(a, b, kBoxSizes) < kSameSize;
}

// Pieces are compared in order, and two products without pieces agree. Unlike IsSameSubProduct,
// this asks for the same UsePosition but lets sizes differ by up to 0.1: 300 and 300.05 match
// here, but not there.
int CProductProperty::HasSameSubBlkInfo(const Product& other) const
{
    return std::ranges::equal(SubProducts, other.SubProducts, [](const Product& a, const Product& b) {
        return a.UsePosition.EqualsNoCase(b.UsePosition) && HaveSameDescription(a, b) &&
               LargestDifference(a, b, kBoxSizes) <= 0.1;
    });
}
