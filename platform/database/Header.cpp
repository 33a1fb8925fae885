// The settings that are saved with a drawing.
#include "platform/database/DatabaseState.h"
#include "platform/database/ObjectAccess.h"

#include <algorithm>

namespace {

constexpr const wchar_t* kActiveViewport = L"*Active";

// A viewport of model space, of which only the twist matters here.
class AcDbViewportTableRecord : public AcDbSymbolTableRecord {
    DECLARE_DB_CLASS(AcDbViewportTableRecord, AcDbSymbolTableRecord)

    Acad::ErrorStatus dxfInFields(DxfInFiler& in) override
    {
        AcDbSymbolTableRecord::dxfInFields(in);
        // Read so that they can be written back with the record; the twist is the one value used
        // elsewhere here.
        m_upperRight = To2d(in.point(11, {1, 1, 0}));
        m_height = in.real(40, m_height);
        twist = ToRadians(in.real(51));
        return Acad::eOk;
    }

    Acad::ErrorStatus dxfOutFields(DxfOutFiler& out) const override
    {
        AcDbSymbolTableRecord::dxfOutFields(out);
        out.point(11, m_upperRight);
        out.real(40, m_height);
        out.real(51, ToDegrees(twist));
        return Acad::eOk;
    }

    // In radians, while the record holds degrees.
    double twist = 0;

private:
    AcGePoint2d m_upperRight{1, 1};
    double m_height = 1000;
};

DEFINE_DB_CLASS(AcDbViewportTableRecord, L"VPORT")

AcDbObjectId CurrentRecord(const ResBuf* variable, const AcDbSymbolTable& table, const CString& fallback)
{
    // Falls back when the variable is missing and also when it names a record that the table
    // lacks. The result is still null if the fallback is not there either.
    const AcDbObjectId named = variable ? table.getAt(variable->text()) : AcDbObjectId();
    return named.isNull() ? table.getAt(fallback) : named;
}

auto FindProperty(auto& properties, const CString& key)
{
    // Keys match whatever their case. Taking the list by `auto&` gives the const getter a const
    // iterator and the setter one it can write through.
    return std::ranges::find_if(properties, [&](const auto& property) { return property.first.EqualsNoCase(key); });
}

} // namespace

const ResBuf* DrawingHeader::find(const CString& name) const
{
    const auto found = m_positions.find(name);
    if (found == m_positions.end())
        return nullptr;
    const ResBufList& values = m_variables[found->second].values;
    // Gives the first value alone, and null both for an unknown name and for a variable without
    // values. The pointer leads into the header's own storage, so do not hold it across a call to
    // set.
    return values.empty() ? nullptr : &values.front();
}

void DrawingHeader::set(const CString& name, ResBufList values)
{
    // The map holds positions in m_variables. The size before the push is the position of the new
    // entry, so the push must follow each successful emplace. With three variables present, a new
    // one gets position 3.
    const auto [entry, isNew] = m_positions.emplace(name, m_variables.size());
    if (isNew)
        m_variables.push_back({name});
    m_variables[entry->second].values = std::move(values);
}

const ResBuf* AcDbDatabase::headerVariable(const CString& name) const
{
    return m_state->header.find(name);
}

double AcDbDatabase::headerReal(const CString& name, double fallback) const
{
    const ResBuf* value = headerVariable(name);
    return value ? value->real() : fallback;
}

void AcDbDatabase::setHeaderVariable(const CString& name, const ResBuf& value)
{
    const ResBuf* old = headerVariable(name);
    // Equal code and value leave the header untouched, so changeHeader is not called for nothing.
    // A real change replaces the whole list by this one value.
    if (!old || old->code != value.code || old->value != value.value)
        m_state->changeHeader().set(name, {value});
}

AcDbObjectId AcDbDatabase::clayer() const
{
    static const CString kVariable = L"$CLAYER", kFallback = L"0";
    return CurrentRecord(headerVariable(kVariable), layerTable(), kFallback);
}

AcDbObjectId AcDbDatabase::textstyle() const
{
    static const CString kVariable = L"$TEXTSTYLE", kFallback = L"Standard";
    return CurrentRecord(headerVariable(kVariable), textStyleTable(), kFallback);
}

AcDbObjectId AcDbDatabase::dimstyle() const
{
    static const CString kVariable = L"$DIMSTYLE", kFallback = L"Standard";
    return CurrentRecord(headerVariable(kVariable), dimStyleTable(), kFallback);
}

Acad::ErrorStatus AcDbDatabase::setClayer(AcDbObjectId layer)
{
    const auto* record = Peek<AcDbSymbolTableRecord>(layer);
    // Looking the name up again must give the same id. This refuses a record of another table or
    // another drawing, even one with the same name.
    if (!record || layerTable().getAt(record->name()) != layer)
        return Acad::eInvalidInput;
    // The header stores the name and not the id, so clayer looks the layer up each time.
    setHeaderVariable(L"$CLAYER", {8, record->name()});
    return Acad::eOk;
}

AcGeMatrix3d AcDbDatabase::ucsMatrix() const
{
    static const CString kOrigin = L"$UCSORG", kXAxis = L"$UCSXDIR", kYAxis = L"$UCSYDIR";
    const auto vector = [this](const CString& name, const AcGeVector3d& fallback) {
        const ResBuf* value = headerVariable(name);
        return value ? value->point().asVector() : fallback;
    };
    const AcGeVector3d x = vector(kXAxis, AcGeVector3d::kXAxis).normal();
    // The stored Y axis serves just to find the plane. X (1, 0, 0) and Y (1, 1, 0) give Z (0, 0,
    // 1), from which Y is made again as (0, 1, 0), so the axes come out perpendicular and of unit
    // length.
    const AcGeVector3d z = x.crossProduct(vector(kYAxis, AcGeVector3d::kYAxis)).normal();
    // Parallel or zero axes span no plane; the answer is then the identity, and the stored origin
    // is ignored.
    if (z.isZeroLength())
        return {};
    return AcGeMatrix3d::coordSystem(AcGePoint3d() + vector(kOrigin, {}), x, z.crossProduct(x), z);
}

void AcDbDatabase::setUcsMatrix(const AcGeMatrix3d& matrix)
{
    // Header values have no vector kind here, so the axes are stored as points, and ucsMatrix
    // turns them back.
    setHeaderVariable(L"$UCSORG", {10, matrix.origin()});
    setHeaderVariable(L"$UCSXDIR", {10, AcGePoint3d() + matrix.xAxis()});
    setHeaderVariable(L"$UCSYDIR", {10, AcGePoint3d() + matrix.yAxis()});
}

double AcDbDatabase::viewTwist() const
{
    static const CString kName = kActiveViewport;
    const auto* viewport = Peek<AcDbViewportTableRecord>(m_state->tables[DatabaseState::kViewports].getAt(kName));
    // No active viewport counts as no twist.
    return viewport ? viewport->twist : 0;
}

void AcDbDatabase::setViewTwist(double angle)
{
    // Besides sparing a write, this avoids making a viewport merely to store the 0 that viewTwist
    // already gives.
    if (angle == viewTwist())
        return;
    AcDbSymbolTable& viewports = m_state->tables[DatabaseState::kViewports];
    // The record must be entered before the lookup below can find it by name.
    if (!viewports.has(kActiveViewport))
        ObjectAccess::enter(viewports, viewports.newRecord(kActiveViewport), 0);
    if (const auto viewport = OpenForWrite<AcDbViewportTableRecord>(viewports.getAt(kActiveViewport)))
        viewport->twist = angle;
}

std::optional<CString> AcDbDatabase::customSummaryInfo(const CString& key) const
{
    const auto& properties = m_state->header.customProperties;
    const auto found = FindProperty(properties, key);
    return found == properties.end() ? std::nullopt : std::optional(found->second);
}

void AcDbDatabase::setCustomSummaryInfo(const CString& key, const CString& value)
{
    // A missing key equals no value, not even an empty one, so a new property with empty text is
    // still added.
    if (customSummaryInfo(key) == value)
        return;
    auto& properties = m_state->changeHeader().customProperties;
    const auto found = FindProperty(properties, key);
    if (found == properties.end())
        properties.emplace_back(key, value);
    else
        found->second = value;
}
