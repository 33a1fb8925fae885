#include "platform/database/WorldDraw.h"

#include "platform/database/Database.h"
#include "platform/database/SymbolRecords.h"

#include <algorithm>
#include <cmath>

namespace {

// Blocks that show each other many times over grow beyond any time or memory within a few levels.
constexpr int kDeepestNesting = 64;
constexpr long kMostNestedEntities = 2'000'000;

AcDbObjectId DashedOrNull(AcDbObjectId linetype)
{
    const auto* record = Peek<AcDbLinetypeTableRecord>(linetype);
    return record && !record->dashes().empty() ? linetype : AcDbObjectId();
}

AcGiTraits TraitsOf(const AcDbEntity& entity, const CString& layerName, const AcDbLayerTableRecord* layer,
                    const AcGiTraits& outer)
{
    static const CString kByLayer = L"ByLayer", kByBlock = L"ByBlock";
    AcGiTraits traits = outer;
    traits.layer = layerName;
    traits.linetypeScale = entity.linetypeScale();
    traits.isHighlighted = outer.isHighlighted || entity.isHighlighted();

    if (entity.color().isByLayer())
        traits.color = layer ? layer->color() : AcGiTraits().color;
    else if (!entity.color().isByBlock())
        traits.color = entity.color();

    if (entity.linetype().EqualsNoCase(kByLayer))
        traits.linetype = layer ? DashedOrNull(layer->linetypeObjectId()) : AcDbObjectId();
    else if (!entity.linetype().EqualsNoCase(kByBlock))
        traits.linetype = DashedOrNull(entity.linetypeId());

    if (entity.lineWeight() == AcDb::kLnWtByLayer)
        traits.lineWeight = layer ? layer->lineWeight() : AcDb::kLnWtByLwDefault;
    else if (entity.lineWeight() != AcDb::kLnWtByBlock)
        traits.lineWeight = entity.lineWeight();
    return traits;
}

} // namespace

void AcGiWorldDraw::draw(const AcDbEntity& entity)
{
    m_nestedCount = m_depth == 0 ? 0 : m_nestedCount + 1;
    if (entity.visibility() == AcDb::kInvisible || m_depth >= kDeepestNesting || m_nestedCount > kMostNestedEntities)
        return;

    const CString layerName = m_depth > 0 && entity.layer() == L"0" ? m_traits.layer : entity.layer();
    const AcDbDatabase* database = entity.databaseOrWorking();
    const auto* layer = database ? Peek<AcDbLayerTableRecord>(database->layerTable().getAt(layerName)) : nullptr;
    if (layer && (layer->isOff() || layer->isFrozen()))
        return;

    AcGiTraits outer = std::exchange(m_traits, TraitsOf(entity, layerName, layer, m_traits));
    ++m_depth;
    entity.subWorldDraw(*this);
    --m_depth;
    m_traits = std::move(outer);
}

void AcGiWorldDraw::draw(const AcDbEntity& entity, const AcGeMatrix3d& transform)
{
    const AcGeMatrix3d outer = std::exchange(m_transform, m_transform * transform);
    draw(entity);
    m_transform = outer;
}

void AcGiWorldDraw::drawBlock(AcDbObjectId block, const AcGeMatrix3d& transform)
{
    const auto* record = Peek<AcDbBlockTableRecord>(block);
    if (!record || std::ranges::find(m_openBlocks, block) != m_openBlocks.end() ||
        (m_depth > 0 && ++m_nestedCount > kMostNestedEntities))
        return;
    const AcGeMatrix3d outer = std::exchange(m_transform, m_transform * transform);
    m_openBlocks.push_back(block);
    for (const AcDbObjectId id : record->drawOrderIds())
        draw(*Peek<AcDbEntity>(id));
    m_openBlocks.pop_back();
    m_transform = outer;
}

void AcGiWorldDraw::circularArc(const AcGePoint3d& center, double radius, double startAngle, double sweep)
{
    constexpr double kCoarsestStep = kPi / 4, kFinestStep = kPi / 1024;
    const double wanted = radius > 0 ? std::sqrt(8 * deviation() / radius) : kCoarsestStep;
    const double steps = std::ceil(std::abs(sweep) / std::clamp(wanted, kFinestStep, kCoarsestStep));
    const int count = steps >= 1 ? static_cast<int>(std::min(steps, kTwoPi / kFinestStep)) : 1;
    AcGePoint3dArray points;
    for (int i = 0; i <= count; ++i)
        points.append(acutPolar(center, startAngle + sweep * i / count, radius));
    if (std::abs(sweep) == kTwoPi)
        points.back() = points.front();
    polyline(points);
}

void AcGiWorldDraw::line(const AcGePoint3d& from, const AcGePoint3d& to)
{
    const AcGePoint3d ends[] = {from, to};
    polyline(ends);
}

double AcGiWorldDraw::deviation() const
{
    const double scale = std::max(m_transform.xAxis().length(), m_transform.yAxis().length());
    return scale > 0 ? worldDeviation() / scale : worldDeviation();
}
