/*
 * Builds objects and entities from the records of a file. load comes first: it parses the tags and
 * makes one filer for each record, and object and entity then read from the first of these, which
 * leads to its followers. The class is chosen by the DXF name and by whether it accepts the
 * record, and what no class can read becomes an opaque object. An entity may also carry the fields
 * of another class in its XData. These are used if they can be read in full, and otherwise the
 * record is read as an ordinary entity.
 */
#include "platform/dxf/RecordReader.h"

#include "platform/database/DwgFiler.h"
#include "platform/database/DxfValues.h"
#include "platform/database/ObjectAccess.h"
#include "platform/database/Opaque.h"
#include "platform/dxf/Carrier.h"
#include "platform/dxf/Tags.h"
#include "platform/geometry/Limits.h"

#include <algorithm>

namespace dxf {
namespace {

// Removes the carrier's items from the object's XData, and gives the filed fields among them.
ResBufList TakeCarriedFields(AcDbObject& object)
{
    // The application name and the class name, which stand before the fields.
    constexpr int kNameItems = 2;
    static const CString kApplication = kCarrierApplication;
    const std::span<const ResBuf> ours = object.xData(kApplication);
    ResBufList& all = ObjectAccess::extras(object).xdata;
    // The items found are a span within the whole list, so their distance from its start gives
    // their place. There must be at least the two names.
    const auto first = all.begin() + (ours.data() - all.data());
    const auto last = first + std::ssize(ours);
    ResBufList others(all.begin(), first);
    others.insert(others.end(), last, all.end());
    // The tail goes first, as erasing at the front would move the items and make the later
    // position useless.
    all.erase(last, all.end());
    all.erase(all.begin(), first + kNameItems);
    return std::exchange(all, std::move(others));
}

// The XData of other programs may hold what it likes.
bool IsAbsurdField(const DxfTag& tag)
{
    // Codes from 1000 on are XData and are left out here. The fields carried there are tested
    // apart, by IsAbsurdItem.
    return tag.code < AcDb::kDxfXdAsciiString && IsAbsurd(tag.number) && TypeOfCode(tag.code) == ValueType::Real;
}

bool IsAbsurdItem(const ResBuf& item)
{
    return IsAbsurd(item.real()) || IsAbsurd(item.point().asVector().length());
}

// All but the unknown tags of the carrier's own kind, since the next carrier may be of another.
void TakeOverFromCarrier(AcDbEntity& entity, AcDbEntity& carrier)
{
    entity.setPropertiesFrom(carrier);
    // The reference is to the entity's copy, so the carrier keeps its own tags and can still be
    // read after this.
    ObjectExtras& extras = ObjectAccess::extras(entity) = ObjectAccess::extras(carrier);
    std::erase_if(extras.unknown, [](const UnknownTags& tags) {
        return tags.subclass != UnknownTags::kHead && tags.subclass != "AcDbEntity";
    });
}

// An LWPOLYLINE's count of its vertices, which those that follow overrule.
bool IsMiscounted(const DxfInFiler& in)
{
    // The XData stands at the end of the record, so cutting off its length leaves the plain
    // fields.
    const std::span<const DxfTag> fields = in.record().first(in.record().size() - in.xdata().size());
    const auto count = std::ranges::find(fields, 90, &DxfTag::code);
    // A 90 of 5 with four 10 tags is a miscount. A record without a 90 is not.
    return in.type() == "LWPOLYLINE" && count != fields.end() &&
           count->number != static_cast<double>(std::ranges::count(fields, 10, &DxfTag::code));
}

} // namespace

std::size_t EntityLength(std::span<const Record> records)
{
    // There must be at least one record. POLYLINE, VERTEX, VERTEX, SEQEND gives 4, and 3 if the
    // SEQEND is missing. An INSERT with no ATTRIB or SEQEND after it gives 1.
    const std::string_view type = records.front().type;
    if (type != "POLYLINE" && type != "INSERT")
        return 1;
    const std::string_view follower = type == "POLYLINE" ? "VERTEX" : "ATTRIB";
    std::size_t length = 1;
    while (length < records.size() && records[length].type == follower)
        ++length;
    return length + (length < records.size() && records[length].type == "SEQEND");
}

DxfInFiler& RecordReader::load(std::span<const Record> records)
{
    m_line = records.front().line;
    m_tags.clear();
    m_ends.clear();
    for (const Record& record : records) {
        // The tags of all records go into one list, and only the ends are kept meanwhile: the list
        // may move as it grows, so spans into it are made after the last record is parsed.
        ParseTags(record.text, record.line, m_tags);
        m_ends.push_back(m_tags.size());
    }

    // The first part points to the others, so they must not move.
    m_parts.clear();
    m_parts.reserve(records.size());
    // Neither the head nor a closing SEQEND is a follower: four records with a SEQEND give 4 - 1 -
    // 1 = 2.
    const std::size_t followerCount = records.size() - 1 - (records.size() > 1 && records.back().type == "SEQEND");
    std::span<DxfInFiler> followers(m_parts.data() + 1, followerCount);
    std::size_t first = 0;
    for (const std::size_t end : m_ends) {
        // The exchange hands the followers to the first part and leaves an empty span for the
        // others.
        m_parts.emplace_back(std::span(m_tags).subspan(first, end - first), m_database, m_version,
                             std::exchange(followers, {}));
        first = end;
    }
    return m_parts.front();
}

const AcRxClass* RecordReader::ordinaryClass(bool isEntity) const
{
    // The first class that fits wins. Table records are passed over, and no fit gives null, which
    // leads to an opaque object.
    for (const AcRxClass* type : ClassesOfDxfName(m_parts.front().type())) {
        if (type->isDerivedFrom(AcDbEntity::desc()) == isEntity &&
            !type->isDerivedFrom(AcDbSymbolTableRecord::desc()) && type->acceptsDxf(m_parts.front()))
            return type;
    }
    return nullptr;
}

std::unique_ptr<AcDbObject> RecordReader::readAs(const AcRxClass* type)
{
    auto object = type ? type->create() : nullptr;
    // An object that fails halfway is thrown away, so the caller can start again from the same
    // part.
    return object && m_parts.front().readInto(*object) ? std::move(object) : nullptr;
}

std::unique_ptr<AcDbObject> RecordReader::object()
{
    if (auto known = readAs(ordinaryClass(false)))
        return known;
    // The fallback does not look at the result of reading, so there is always an object to return.
    auto opaque = std::make_unique<OpaqueObject>(DecodeText(m_parts.front().type()));
    m_parts.front().readInto(*opaque);
    return opaque;
}

std::unique_ptr<AcDbEntity> RecordReader::ordinaryEntity(const AcRxClass* type)
{
    if (auto known = readAs(type))
        return TakeAs<AcDbEntity>(known);
    auto opaque = std::make_unique<OpaqueEntity>(DecodeText(m_parts.front().type()));
    m_parts.front().readInto(*opaque);
    return opaque;
}

std::optional<CString> RecordReader::carriedClassName() const
{
    const std::span<DxfTag> xdata = m_parts.front().xdata();
    const auto name = std::ranges::find_if(xdata, [](DxfTag& tag) {
        static const CString kApplication = kCarrierApplication;
        return tag.code == AcDb::kDxfRegAppName && tag.text().EqualsNoCase(kApplication);
    });
    if (name == xdata.end())
        return std::nullopt;
    // Nothing means that there is no carried data, while an empty name means that there is some
    // but no class name follows it.
    return name + 1 != xdata.end() && name[1].code == AcDb::kDxfXdAsciiString ? name[1].text() : CString();
}

std::unique_ptr<AcDbEntity> RecordReader::carriedEntity(const AcRxClass* type, const AcRxClass* carrierType)
{
    if (!type || !type->isCarried || !type->isDerivedFrom(AcDbEntity::desc()))
        return nullptr;
    // If the record's own class is a base of the carried one, the carried class reads the record
    // directly. Otherwise an empty object is made, and a separate carrier is read to supply the
    // common properties.
    const bool isOwnCarrier = carrierType && type->isDerivedFrom(carrierType);
    auto object = isOwnCarrier ? readAs(type) : type->create();
    auto entity = TakeAs<AcDbEntity>(object);
    if (!entity)
        return nullptr;

    std::unique_ptr<AcDbEntity> carrier;
    if (!isOwnCarrier) {
        // A class that is its own carrier cannot come from another kind of record.
        if (!OrdinaryBase(type)->dxfName().empty())
            return nullptr;
        // Without a class for the record the carrier is an opaque entity.
        carrier = ordinaryEntity(carrierType);
        TakeOverFromCarrier(*entity, *carrier);
    }

    // The fields leave the entity's XData here, so they do not remain there beside the values read
    // from them.
    AcDbDwgFiler filer(TakeCarriedFields(*entity), &m_database);
    // The order counts: the numbers are tested before the entity sees them, and the carrier is
    // read after the fields. Items left over also count as failure, since they mean that the class
    // did not understand all of the data.
    if (std::ranges::any_of(filer.items(), IsAbsurdItem) || entity->dwgInFields(filer) != Acad::eOk ||
        filer.filerStatus() != Acad::eOk || !filer.atEnd() || (carrier && entity->readCarrier(*carrier) != Acad::eOk))
        return nullptr;
    // With the carrier's items gone, there may be nothing left in the extras.
    ObjectAccess::dropEmptyExtras(*entity);
    return entity;
}

std::unique_ptr<AcDbEntity> RecordReader::entity()
{
    m_isMiscounted = IsMiscounted(m_parts.front());
    if (m_isMiscounted)
        m_repairs.note(m_line, L"LWPOLYLINE 的顶点数与其后的顶点不符，已按其后的顶点计");
    const AcRxClass* type = ordinaryClass(true);
    const auto described = [&] {
        return Format(L"%s（句柄 %s）", DecodeText(m_parts.front().type()),
                      HandleToText(RecordHead(m_parts.front()).handle));
    };
    // All loaded tags are tested, so one vertex far out makes the whole polyline opaque. This
    // comes before the carried class, which is then not tried at all.
    if (type && std::ranges::any_of(m_tags, IsAbsurdField)) {
        m_repairs.note(m_line, described() + L"的坐标或尺寸超出范围，原样保留，但不显示、不参与编号和出单");
        return ordinaryEntity(nullptr);
    }
    if (const auto className = carriedClassName()) {
        const AcRxClass* carriedType = FindClass(*className);
        // On failure the half-made entity is dropped, and the loaded parts are read afresh as the
        // ordinary class below.
        if (auto carried = carriedEntity(carriedType, type))
            return carried;
        // A module that is loaded later reads it again then.
        m_repairs.note(m_line, described() +
                                   Format(carriedType ? L"所带的 %s 数据已损坏或来自更新的版本，按普通对象保留"
                                                      : L"所带的 %s 数据所属的类还没有注册（模块没有加载，或来自更新的"
                                                        L"版本），暂按普通对象保留",
                                          *className));
    }
    return ordinaryEntity(type);
}

} // namespace dxf
