/*
 * Holds the properties that drawn objects have in common, and reads and writes them as DXF. Layer
 * and linetype are stored by name and looked up again at each question; an empty name stands for
 * the current layer or for ByLayer. The setters by name find an id and hand it to the setters by
 * id, which copy the name from the record. Whether an entity is shown or write-protected depends
 * on its layer's record at that moment.
 */
#include "platform/database/Entity.h"

#include "platform/database/DatabaseState.h"
#include "platform/database/DxfFiler.h"
#include "platform/database/Properties.h"
#include "platform/database/SymbolRecords.h"

#include <algorithm>
#include <cmath>
#include <optional>

DEFINE_DB_CLASS(AcDbEntity, L"")

namespace {

const CString& ByLayer()
{
    static const CString name = L"ByLayer";
    return name;
}

template <class Record>
Acad::ErrorStatus TakeName(CString& name, AcDbObjectId id)
{
    const auto* record = Peek<Record>(id);
    // `name` is left alone when there is no such record, which is how the setters by id keep the
    // old value.
    if (!record)
        return Acad::eKeyNotFound;
    name = record->name();
    return Acad::eOk;
}

} // namespace

const CString& AcDbEntity::layer() const
{
    // The result is a reference, so the fallback has to outlive the call. It serves when there is
    // no database or no record of the current layer.
    static const CString kDefault = L"0";
    if (!m_layer.IsEmpty())
        return m_layer;
    const auto* current = Peek<AcDbLayerTableRecord>(layerId());
    return current ? current->name() : kDefault;
}

AcDbObjectId AcDbEntity::layerId() const
{
    const AcDbDatabase* drawing = databaseOrWorking();
    if (!drawing)
        return {};
    return m_layer.IsEmpty() ? drawing->clayer() : drawing->layerTable().getAt(m_layer);
}

Acad::ErrorStatus AcDbEntity::setLayer(const CString& name)
{
    const AcDbDatabase* drawing = databaseOrWorking();
    return drawing ? setLayer(drawing->layerTable().getAt(name)) : Acad::eNoDatabase;
}

Acad::ErrorStatus AcDbEntity::setLayer(AcDbObjectId layer)
{
    return TakeName<AcDbLayerTableRecord>(m_layer, layer);
}

const CString& AcDbEntity::linetype() const
{
    return m_linetype.IsEmpty() ? ByLayer() : m_linetype;
}

AcDbObjectId AcDbEntity::linetypeId() const
{
    const AcDbDatabase* drawing = databaseOrWorking();
    return drawing ? drawing->linetypeTable().getAt(linetype()) : AcDbObjectId();
}

Acad::ErrorStatus AcDbEntity::setLinetype(const CString& name)
{
    const AcDbDatabase* drawing = databaseOrWorking();
    return drawing ? setLinetype(drawing->linetypeTable().getAt(name)) : Acad::eNoDatabase;
}

Acad::ErrorStatus AcDbEntity::setLinetype(AcDbObjectId linetype)
{
    const Acad::ErrorStatus status = TakeName<AcDbLinetypeTableRecord>(m_linetype, linetype);
    // ByLayer is stored as an empty name, which linetype() turns back and dxfOutFields takes as a
    // reason to write nothing.
    if (m_linetype.EqualsNoCase(ByLayer()))
        m_linetype.Empty();
    return status;
}

Acad::ErrorStatus AcDbEntity::setLinetypeScale(double scale)
{
    // Refuses zero, negative numbers, infinity and NaN. Comparisons with NaN are false, so the
    // negated form catches it.
    if (!(scale > 0) || !std::isfinite(scale))
        return Acad::eInvalidInput;
    m_linetypeScale = scale;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setColor(const AcCmColor& color)
{
    if (color.colorIndex() < AcCmColor::kByBlock || color.colorIndex() > AcCmColor::kByLayer)
        return Acad::eInvalidInput;
    m_color = color;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setLineWeight(AcDb::LineWeight weight)
{
    if (!IsStandardLineWeight(weight))
        return Acad::eInvalidInput;
    m_lineWeight = weight;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setVisibility(AcDb::Visibility visibility)
{
    m_isVisible = visibility == AcDb::kVisible;
    return Acad::eOk;
}

bool AcDbEntity::isShown() const
{
    if (!m_isVisible)
        return false;
    const auto* record = Peek<AcDbLayerTableRecord>(layerId());
    // An entity whose layer has no record counts as shown, and likewise as not locked in
    // isWriteProtected.
    return !record || !(record->isOff() || record->isFrozen());
}

bool AcDbEntity::isWriteProtected() const
{
    const auto* record = Peek<AcDbLayerTableRecord>(layerId());
    return record && record->isLocked();
}

void AcDbEntity::setPropertiesFrom(const AcDbEntity& other)
{
    // The fields are copied without a lookup, so a name arrives even if this entity's database has
    // no such layer, and an empty one stays empty. Draw order and highlighting are not taken over.
    m_layer = other.m_layer;
    m_linetype = other.m_linetype;
    m_linetypeScale = other.m_linetypeScale;
    m_color = other.m_color;
    m_lineWeight = other.m_lineWeight;
    m_isVisible = other.m_isVisible;
}

void AcDbEntity::highlight() const
{
    m_isHighlighted.isOn = true;
    // The flag is mutable, so a const entity can be highlighted. One outside a database has no
    // revision to raise.
    if (database())
        ++database()->state().revision;
}

void AcDbEntity::unhighlight() const
{
    m_isHighlighted.isOn = false;
    if (database())
        ++database()->state().revision;
}

Acad::ErrorStatus AcDbEntity::subDeepClone(AcDbObjectId owner, AcDbIdMapping& mapping, bool) const
{
    // An entry with an invalid id does not count as cloned; it is overwritten below.
    if (const auto known = mapping.find(objectId()); known != mapping.end() && known->second.isValid())
        return Acad::eOk;
    // The owner is checked before anything is cloned, so a failure leaves the mapping without a
    // new id.
    const auto* block = Peek<AcDbBlockTableRecord>(owner);
    if (!block)
        return Acad::eInvalidOwnerObject;
    mapping[objectId()] = block->appendAcDbEntity(clone());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::dxfInFields(DxfInFiler& in)
{
    // Some programs write these after the entity's own marker; they then misplace the layer too.
    if (in.subclass("AcDbEntity") && !in.has(8))
        in.wholeRecord();

    const CString layerName = in.text(8);
    if (setLayer(in.database().layerTable().ensure(layerName.IsEmpty() ? CString(L"0") : layerName)) != Acad::eOk)
        m_layer = layerName;
    m_linetype = in.text(6);
    if (m_linetype.EqualsNoCase(ByLayer()))
        m_linetype.Empty();
    // A value that one of these setters refuses leaves the member as it was, so a bad number does
    // not stop the reading.
    setLinetypeScale(in.real(48, 1));
    setColor(ReadColor(in, AcCmColor::kByLayer));
    setLineWeight(static_cast<AcDb::LineWeight>(in.integer(370, AcDb::kLnWtByLayer)));
    // Read before wholeRecord() widens the search, so a value among the common fields wins over
    // one elsewhere. The optional tells a missing code from a written 0.
    const std::optional<int> visibility = in.has(60) ? std::optional(in.integer(60)) : std::nullopt;
    // The owner decides the space and the layout.
    in.drop(67);
    in.drop(410);
    in.wholeRecord();
    // Some programs write the visibility apart from the other common fields, before them or among the entity's own.
    // No entity gives the code another meaning.
    m_isVisible = (visibility ? *visibility : in.integer(60)) == 0;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::dxfOutFields(DxfOutFiler& out) const
{
    out.subclass("AcDbEntity");
    if (out.isPaperSpace())
        out.integer(67, 1);
    // Asks layer() and not the member, so an entity without a layer is written with the name of
    // the current one.
    out.text(8, layer());
    if (!m_linetype.IsEmpty())
        out.text(6, m_linetype);
    if (!m_color.isByLayer())
        out.integer(62, m_color.colorIndex());
    WriteTrueColor(out, m_color);
    // Lineweight and linetype scale are left out for R12, so a scale of 0.5 does not survive a
    // save in that version.
    if (m_lineWeight != AcDb::kLnWtByLayer && out.version() > DxfVersion::R12)
        out.integer(370, m_lineWeight);
    if (m_linetypeScale != 1 && out.version() > DxfVersion::R12)
        out.real(48, m_linetypeScale);
    if (!m_isVisible)
        out.integer(60, 1);
    return Acad::eOk;
}
