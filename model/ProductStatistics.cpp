// Areas and weights, read straight from labels.
#include "model/ProductProperty.h"
#include "model/Quillmark.h"
#include "platform/database/Open.h"

namespace {

constexpr double kStoneDensity = 2800; // kg per cubic metre

// A bound label has no area: its pieces have.
const Quillmark* PlainLabel(const AcDbEntity* entity)
{
    // Classes derived from Quillmark fail the exact test too, so callers get null for them and
    // report an area of 0.
    return entity && entity->isExactly<Quillmark>() ? Quillmark::cast(entity) : nullptr;
}

int PieceCount(const Quillmark& label)
{
    // A label whose count is 0 or less still stands for one piece in the area sums.
    return std::max<int>(label.LabelCount, 1);
}

double Weight(const Quillmark& label)
{
    // Square metres times millimetres / 1000 gives cubic metres: 0.5 m² at 20 mm is 0.01 m³, or 28
    // kg, and a count of 2 makes it 56 kg. The count is used as it stands, without PieceCount.
    return label.ValidArea * label.Thickness / 1000 * kStoneDensity * label.LabelCount;
}

double SumOverLabels(const AcDbObjectIdArray& ids, int start, auto figure)
{
    // A negative start means the whole list, and a start past the end gives 0. Ids that do not
    // open as a label add nothing.
    double sum = 0;
    for (int i = std::max(start, 0); i < ids.length(); ++i)
        if (const auto label = OpenForRead<Quillmark>(ids[i]))
            sum += figure(*label);
    return sum;
}

} // namespace

AcDbObjectId CProductProperty::GetRegionId(AcDbObjectId labelId)
{
    const auto label = OpenForRead<Quillmark>(labelId);
    return label ? label->RegionId : AcDbObjectId();
}

double CProductProperty::GetProductArea(const AcDbEntity* entity, int forceBox)
{
    const Quillmark* label = PlainLabel(entity);
    if (!label)
        return 0;
    const CString& kind = label->ProductDefine.ItemNM;
    const bool isPanel = kind == L"平板" || kind == L"规格板" || kind == L"工程板";
    // Sizes are millimetres, so 600 x 800 gives 0.48 square metres. Other kinds report Qty unless
    // forceBox is nonzero.
    return isPanel || forceBox ? label->SizeX * label->SizeY / 1e6 : label->Qty;
}

double CProductProperty::GetProductValidArea(const AcDbEntity* entity)
{
    const Quillmark* label = PlainLabel(entity);
    // A valid area of 0.0001 or less counts as not set, and Qty stands in for it.
    return !label ? 0 : label->ValidArea > 0.0001 ? label->ValidArea : label->Qty;
}

double CProductProperty::GetProductValidArea(AcDbObjectId labelId)
{
    // The opened label is a temporary that lives until the call has returned, so the raw pointer
    // is valid throughout.
    return GetProductValidArea(OpenForRead<Quillmark>(labelId).get());
}

double CProductProperty::GetProductWeight(AcDbObjectId labelId)
{
    return StatisticsProductWeight({labelId}, 0);
}

double CProductProperty::StatisticsProductArea(const AcDbObjectIdArray& labelIds, int start, int forceBox)
{
    // GetProductArea is for a single piece, hence the factor.
    return SumOverLabels(labelIds, start,
                         [&](const Quillmark& label) { return PieceCount(label) * GetProductArea(&label, forceBox); });
}

double CProductProperty::StatisticsProductValidArea(const AcDbObjectIdArray& labelIds, int start)
{
    return SumOverLabels(labelIds, start,
                         [](const Quillmark& label) { return PieceCount(label) * GetProductValidArea(&label); });
}

double CProductProperty::StatisticsProductWeight(const AcDbObjectIdArray& labelIds, int start)
{
    return SumOverLabels(labelIds, start, Weight);
}
