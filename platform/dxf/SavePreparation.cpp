/*
 * Brings a drawing into a state that can be written, and picks the DXF version and code page for
 * it. PrepareForSave() first lets changed objects prepare themselves and raises the version as
 * their contents demand, then adds dictionaries and block frames, and last gives followers their
 * handles. ForEachChanged() drives these passes by visiting live objects whose own tags cannot be
 * reused in a given version. CodePageFor() uses the same walk for a trial run of RecordWriter, to
 * see whether added texts fit the drawing's code page.
 */
#include "platform/dxf/SavePreparation.h"

#include "platform/database/Dictionary.h"
#include "platform/database/Opaque.h"
#include "platform/database/RasterImageDef.h"
#include "platform/database/SymbolRecords.h"
#include "platform/dxf/Carrier.h"
#include "platform/dxf/FileEncoding.h"
#include "platform/dxf/RecordWriter.h"

#include <algorithm>

namespace dxf {
namespace {

// The dictionary of plot styles names one of its entries as the default.
class DictionaryWithDefault : public AcDbDictionary {
    DECLARE_DB_CLASS(DictionaryWithDefault, AcDbDictionary)

    Acad::ErrorStatus dxfInFields(DxfInFiler& in) override
    {
        defaultEntry = in.id(340);
        return AcDbDictionary::dxfInFields(in);
    }

    Acad::ErrorStatus dxfOutFields(DxfOutFiler& out) const override
    {
        // The base writes its subclass first. The default entry must come after the marker of this
        // class, or a reader would take it for a field of AcDbDictionary.
        AcDbDictionary::dxfOutFields(out);
        out.subclass("AcDbDictionaryWithDefault");
        out.id(340, defaultEntry);
        return Acad::eOk;
    }

    AcDbObjectId defaultEntry;
};

DEFINE_DB_CLASS(DictionaryWithDefault, L"ACDBDICTIONARYWDFLT")

class FollowerCounter : public DxfOutFiler {
public:
    using DxfOutFiler::DxfOutFiler;

    // With the SEQEND.
    std::size_t count(const AcDbObject& leader)
    {
        // A dry run of RecordWriter::writeFollowers(): the callbacks below just count, and
        // whatever the leader writes in between is thrown away by clear().
        m_count = 0;
        leader.dxfOutFollowers(*this);
        clear();
        // Four vertices give 5 with the SEQEND, a POLYLINE without vertices gives 1, and an object
        // without followers gives 0.
        return m_count > 0 || RecordTypeOf(leader) == L"POLYLINE" ? m_count + 1 : 0;
    }

    void subclass(std::string_view) override {}
    void beginFollower(std::string_view) override { ++m_count; }
    void follower(const AcDbEntity&) override { ++m_count; }
    bool isPaperSpace() const override { return false; }

private:
    std::size_t m_count = 0;
};

// Visits the live objects that cannot be written from their own tags, and those that the visits add.
void ForEachChanged(DatabaseState& state, DxfVersion version, auto visit)
{
    const auto offer = [&](AcDbHandle handle) {
        AcDbObject* object = state.objects.find(handle);
        if (object && !object->isErased() && !HasUsableSource(*object, version))
            visit(*object);
    };
    // Noted before the first visit, so that the second loop starts at the first handle given out
    // during the walk. That loop reads nextHandle afresh each time and so reaches objects added by
    // its own visits too. Handles without an object behind them are skipped by `offer`.
    const AcDbHandle firstAdded = state.nextHandle;
    std::ranges::for_each(state.objects.handles(), offer);
    for (AcDbHandle handle = firstAdded; handle < state.nextHandle; ++handle)
        offer(handle);
}

bool IsR12Type(std::wstring_view type)
{
    constexpr std::wstring_view kTypes[] = {L"LINE",   L"TEXT",      L"ARC",   L"CIRCLE", L"POLYLINE", L"INSERT",
                                            L"ATTDEF", L"DIMENSION", L"POINT", L"SOLID",  L"TRACE",    L"3DFACE",
                                            L"SHAPE",  L"VIEWPORT",  L"BLOCK", L"ENDBLK"};
    return std::ranges::find(kTypes, type) != std::end(kTypes);
}

bool FitsR12(const AcDbEntity& entity)
{
    // A carried entity is judged by its carrier, whose type is the one written. Line weight,
    // linetype scale and visibility must have their default values, because an R12 record would
    // lose any other.
    const auto carrier = entity.dxfCarrier();
    return IsR12Type(RecordTypeOf(carrier ? *carrier : entity)) && entity.lineWeight() == AcDb::kLnWtByLayer &&
           entity.linetypeScale() == 1 && entity.visibility() == AcDb::kVisible;
}

bool FitsR12(const AcDbSymbolTableRecord& record)
{
    constexpr int kLongestName = 31;
    const auto* layer = AcDbLayerTableRecord::cast(&record);
    // A name with a space or more than 31 characters does not fit: "Wall outline" is short enough
    // but still needs R2000.
    return record.name().GetLength() <= kLongestName && record.name().Find(L' ') < 0 &&
           (!layer || (layer->isPlottable() && layer->lineWeight() == AcDb::kLnWtByLwDefault));
}

// The lowest version, from `version` on, that can hold the object.
DxfVersion VersionFor(const AcDbObject& object, DxfVersion version)
{
    // The result is never lower than `version`, and PrepareForSave() passes each result on to the
    // next object, so the version can only rise. In an R12 drawing an entity with its own line
    // weight raises it to R2000, a later one with a true colour to R2004, and from then on this
    // returns at once.
    if (version >= DxfVersion::R2004)
        return version;
    const auto* entity = AcDbEntity::cast(&object);
    const auto* layer = AcDbLayerTableRecord::cast(&object);
    if ((entity && entity->color().trueColor()) || (layer && layer->color().trueColor()) ||
        RecordTypeOf(object) == L"ARC_DIMENSION")
        return DxfVersion::R2004;
    if (version > DxfVersion::R12)
        return version;
    const auto* record = AcDbSymbolTableRecord::cast(&object);
    return (entity && !FitsR12(*entity)) || (record && !FitsR12(*record)) ? DxfVersion::R2000 : version;
}

DxfVersion LeastVersion(const DatabaseState& state)
{
    if (!state.header.customProperties.empty())
        return std::max(state.origin.version, DxfVersion::R2004);
    // The root dictionary does not count, or its mere presence would lift an R12 drawing to R2000.
    // Erased objects do not count either.
    const bool hasObjects = std::ranges::any_of(
        state.otherObjects, [&](AcDbHandle handle) { return handle != state.namedObjects && state.findLive(handle); });
    return hasObjects ? std::max(state.origin.version, DxfVersion::R2000) : state.origin.version;
}

void EnsurePlotStyles(AcDbDatabase& database)
{
    if (Peek<AcDbDictionary>(database.namedObjectsDictionaryId())->has(kPlotStyleDictionary))
        return;
    const auto root = OpenForWrite<AcDbDictionary>(database.namedObjectsDictionaryId());
    if (!root)
        return;
    const AcDbObjectId id = root->setAt(kPlotStyleDictionary, std::make_unique<DictionaryWithDefault>());
    const auto styles = OpenForWrite<DictionaryWithDefault>(id);
    // setAt gives the id of the new entry, so the default refers to an entry that is in this
    // dictionary.
    styles->defaultEntry = styles->setAt(kNormalPlotStyle, std::make_unique<OpaqueObject>(L"ACDBPLACEHOLDER"));
}

template <class Frame>
void EnsureFrame(AcDbDatabase& database, AcDbHandle& handle, AcDbObjectId block)
{
    // `handle` refers to the field in the block's contents, so assigning it below also links the
    // new frame to its block. A live frame is kept as it is.
    if (database.state().findLive(handle))
        return;
    auto frame = std::make_unique<Frame>();
    frame->setLayer(L"0");
    handle = ObjectAccess::attach(database, std::move(frame), 0, block.handle()).objectId().handle();
}

void EnsureBlockFrames(AcDbDatabase& database)
{
    // When a block has lost its own tags, those of its BLOCK record are dropped too, or the old
    // origin would be written. This comes after EnsureFrame(), which sees to it that
    // contents.begin finds an object.
    for (const AcDbObjectId id : database.blockTable().ids()) {
        const auto& block = *Peek<AcDbBlockTableRecord>(id);
        BlockContents& contents = ObjectAccess::contents(block);
        EnsureFrame<BlockBegin>(database, contents.begin, id);
        EnsureFrame<BlockEnd>(database, contents.end, id);
        // The BLOCK record holds the origin.
        if (ObjectAccess::source(block).empty())
            ObjectAccess::setSource(*database.state().objects.find(contents.begin), {});
    }
}

void GiveFollowersHandles(AcDbDatabase& database, DxfVersion version)
{
    DatabaseState& state = database.state();
    FollowerCounter counter(database, version);
    // `version` must be the final one: if an R12 drawing is raised to R2000, its old tags can no
    // longer be used, and objects that did not change need follower handles too.
    ForEachChanged(state, version, [&](AcDbObject& object) {
        const std::size_t count = counter.count(object);
        // Handles already given are kept and just the missing ones added: three stored handles and
        // a count of five take two new ones.
        while (count > 0 && ObjectAccess::extras(object).followers.size() < count)
            ObjectAccess::extras(object).followers.push_back({state.nextHandle++});
    });
}

} // namespace

CString CodePageFor(const AcDbDatabase& database, DxfVersion version)
{
    const ResBuf* own = database.headerVariable(L"$DWGCODEPAGE");
    // To name another would change what the bytes of its texts mean to the programs that read it after us.
    if (database.state().origin.isCodePageAssumed && version < DxfVersion::R2007)
        return own ? own->text() : CString();
    // Null when the drawing names no code page or one that is not known. Past the next check `own`
    // is therefore not null.
    const auto encoding = own ? FileEncoding::Named(own->text()) : nullptr;
    if (!encoding)
        return kDefaultCodePage;
    bool needsEscapes = false;
    if (database.state().origin.isPlainAscii) {
        RecordWriter trial(database, version);
        ForEachChanged(database.state(), version, [&](const AcDbObject& object) {
            // One text that needs escapes settles the matter, and without this test a later object
            // would overwrite the answer. Table heads are left out because they are written by
            // writeTableHead() and not by write().
            if (needsEscapes || object.isExactly<TableHead>())
                return;
            trial.clear();
            trial.write(object);
            // The ASCII test comes first so that a text that merely spells out "\U+" itself is not
            // taken for one that the code page cannot hold.
            needsEscapes =
                !IsAscii(trial.written()) && encoding->encode(trial.written()).find("\\U+") != std::string::npos;
        });
    }
    return needsEscapes ? CString(kDefaultCodePage) : own->text();
}

DxfVersion PrepareForSave(AcDbDatabase& database, const std::filesystem::path& target)
{
    DatabaseState& state = database.state();
    // The steps below change the database. Putting this value back at the end keeps the save from
    // counting as a change.
    const std::uint64_t content = state.content;
    if (!target.empty())
        AcDbRasterImageDef::relinkAll(database, target);

    DxfVersion version = state.origin.version;
    bool hasCarriers = false;
    // Visits by the version of origin, not by the rising one: an object that still has usable tags
    // came from a file of that version and so fits it.
    ForEachChanged(state, state.origin.version, [&](AcDbObject& object) {
        ObjectAccess::prepareForSave(object);
        hasCarriers = hasCarriers || object.isA()->isCarried;
        version = VersionFor(object, version);
    });
    version = std::max(version, LeastVersion(state));

    // Carried fields are written as extended data under this application name, which needs its
    // entry in the table.
    if (hasCarriers)
        database.regAppTable().ensure(kCarrierApplication);
    if (version > DxfVersion::R12) {
        EnsureDictionary(database, L"ACAD_GROUP");
        EnsurePlotStyles(database);
    }
    // Frames are added before the follower handles are given out, so that the last walk meets the
    // drawing with its final set of objects.
    EnsureBlockFrames(database);
    GiveFollowersHandles(database, version);
    state.content = content;
    return version;
}

} // namespace dxf
