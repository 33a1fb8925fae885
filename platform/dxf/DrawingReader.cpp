// Builds a database from the outline of a file. What others refer to is read first: block names, tables, objects, and
// only then entities.
#include "platform/database/DatabaseState.h"
#include "platform/database/Dictionary.h"
#include "platform/database/DxfValues.h"
#include "platform/database/Opaque.h"
#include "platform/dxf/Dxf.h"
#include "platform/dxf/FileEncoding.h"
#include "platform/dxf/HandleKeeper.h"
#include "platform/dxf/HeaderSection.h"
#include "platform/dxf/RecordReader.h"
#include "platform/dxf/Tags.h"
#include "platform/system/Error.h"
#include "platform/system/Files.h"

#include <algorithm>
#include <cstdio>

namespace dxf {
namespace {

using Records = std::span<const Record>;

// A TABLE or a BLOCK with what it holds.
struct Group {
    // Both pointers and the span refer to the outline's records, so a group is valid only as long
    // as the outline. The members leave out the begin and end records.
    const Record* begin;
    Records members;
    // Null when it is missing.
    const Record* end;
};

bool HasReferences(const Group& block)
{
    return std::ranges::find(block.members, "INSERT", &Record::type) != block.members.end();
}

// The usual spelling of the names of the spaces; any other name as it is.
CString StandardBlockName(const CString& name)
{
    // The first character is tested apart from the rest because either * or $ may mark a space.
    // The rest is compared without regard to case.
    for (const CString space : {kModelSpace, kPaperSpace}) {
        if ((name[0] == L'*' || name[0] == L'$') && name.Mid(1).EqualsNoCase(space.Mid(1)))
            return space;
    }
    return name;
}

// Made for one run over one outline. The header and the version must be in the state before it is
// constructed, since the record reader takes the version and m_wasR14 looks into the header.
class DrawingReader {
public:
    DrawingReader(AcDbDatabase& database, const Outline& outline, Repairs& repairs)
        : m_database(database), m_state(database.state()), m_outline(outline), m_repairs(repairs),
          m_records(database, m_state.origin.version, repairs), m_handles(database, repairs)
    {
    }

    void run()
    {
        const std::vector<Group> tables = groupsOf("TABLES", "TABLE", "ENDTAB");
        const std::vector<Group> blocks = groupsOf("BLOCKS", "BLOCK", "ENDBLK");
        keepUnknownParts(tables);

        // The block records must be there before any BLOCK is declared, because declareBlock looks
        // for them by name and by owner handle.
        readTable(m_database.blockTable(), tables);
        // A block without a name, or with that of a block before it, may take that of its record, unless another
        // block has it.
        std::vector<const AcDbBlockTableRecord*> owners(blocks.size());
        // The first pass serves blocks with a free name of their own, the second whatever is left.
        // Take a nameless block owned by the record of B, followed by block B. In a single pass
        // the nameless one would get B's record. In two, B has it first and the nameless one
        // becomes anonymous.
        for (const bool isNamed : {true, false}) {
            for (std::size_t i = 0; i < blocks.size(); ++i) {
                if (!owners[i] && (!isNamed || (hasName(*blocks[i].begin) && !isTaken(writtenName(*blocks[i].begin)))))
                    owners[i] = &declareBlock(*blocks[i].begin);
            }
        }
        // Stops short of the block table, which has been read above.
        for (AcDbSymbolTable& table : std::span(m_state.tables).first(DatabaseState::kBlocks))
            readTable(table, tables);
        for (const Records records : recordsOf("OBJECTS"))
            std::ranges::for_each(records, [this](const Record& record) { readObject(record); });
        // After the tables and objects of the file, so that only what it lacks is added, and
        // before the entities, for which spaceOf needs both spaces.
        m_state.addDefaults();

        // A block reference that carries an entity needs its block's contents, which are plain entities.
        for (const bool withReferences : {false, true}) {
            // The second declaring pass took every block that was left, so no owner is null here.
            for (std::size_t i = 0; i < blocks.size(); ++i) {
                if (HasReferences(blocks[i]) == withReferences)
                    readBlock(blocks[i], *owners[i]);
            }
        }
        for (const Records records : recordsOf("ENTITIES"))
            readEntities(records, nullptr);
    }

private:
    bool isR12() const { return m_state.origin.version == DxfVersion::R12; }

    std::vector<Records> recordsOf(std::string_view name) const
    {
        // A section name may occur more than once. Each occurrence gives a span of its own, in
        // file order.
        std::vector<Records> found;
        for (const Section& section : m_outline.sections) {
            if (section.name == name)
                found.emplace_back(section.records);
        }
        return found;
    }

    std::vector<Group> groupsOf(std::string_view section, std::string_view begin, std::string_view end)
    {
        std::vector<Group> groups;
        for (Records rest : recordsOf(section)) {
            // TABLE, a, b, ENDTAB, TABLE, c gives two groups: one with a and b, and one with c
            // whose end is null and whose missing ENDTAB is noted. A record outside a group is a
            // fault.
            while (!rest.empty()) {
                if (rest.front().type != begin)
                    throw Fault{rest.front().line + 1, Format(L"此处应是 %s", DecodeText(begin))};
                // Stopping at the next begin as well keeps an unclosed group from swallowing the
                // one after it.
                const auto last = std::find_if(rest.begin() + 1, rest.end(), [&](const Record& record) {
                    return record.type == begin || record.type == end;
                });
                const bool isClosed = last != rest.end() && last->type == end;
                if (!isClosed)
                    m_repairs.note(rest.front().line, Format(L"缺少 %s，已补上", DecodeText(end)));
                groups.push_back({&rest.front(), {rest.begin() + 1, last}, isClosed ? &*last : nullptr});
                // Steps over the end record only if there is one. Otherwise last is the next
                // begin, or the end of the section, and the next turn starts there.
                rest = {last + isClosed, rest.end()};
            }
        }
        return groups;
    }

    // Loads the record, which makes it the current one of m_records. Do not call this between a
    // load and the object(), entity() or parts() that belong to it.
    CString nameOf(const Record& record) { return m_records.load(record).text(2).Trimmed(); }

    void keepUnknownParts(const std::vector<Group>& tables)
    {
        constexpr std::string_view kKnown[] = {"HEADER", "CLASSES", "TABLES", "BLOCKS", "ENTITIES", "OBJECTS"};
        DxfOrigin& origin = m_state.origin;
        for (const Section& section : m_outline.sections) {
            // An empty section consists of its head alone. The end record is left out here, and
            // the writer adds ENDSEC or ENDTAB when it puts the text back.
            const Record& last = section.records.empty() ? section.head : section.records.back();
            if (std::ranges::find(kKnown, section.name) == std::end(kKnown))
                origin.unknownSections.push_back(TextFromTo(section.head, last));
        }
        for (const Records records : recordsOf("CLASSES"))
            std::ranges::transform(records, std::back_inserter(origin.classes), &Record::text);
        for (const Group& table : tables) {
            const Record& last = table.members.empty() ? *table.begin : table.members.back();
            // Upper case, because this search compares the names exactly, whereas readTable
            // ignores case.
            const CString name = nameOf(*table.begin).Upper();
            if (std::ranges::find(m_state.tables, name, &AcDbSymbolTable::recordType) == m_state.tables.end())
                origin.unknownTables.push_back(TextFromTo(*table.begin, last));
        }
    }

    void readTable(AcDbSymbolTable& table, const std::vector<Group>& groups)
    {
        // The index comes from the address, so the table must be an element of m_state.tables and
        // not a copy.
        AcDbHandle& headHandle = m_state.tableHandles[static_cast<std::size_t>(&table - m_state.tables.data())];
        bool isPresent = false;
        for (const Group& group : groups) {
            if (!nameOf(*group.begin).EqualsNoCase(table.recordType()))
                continue;
            // A table may be given in several groups. Only the first supplies the head and its
            // handle, but the records of all of them are read.
            if (!std::exchange(isPresent, true)) {
                DxfInFiler& in = m_records.load(*group.begin);
                auto head = std::make_unique<TableHead>(table);
                in.readInto(*head);
                headHandle = m_handles.claim(RecordHead(in).handle);
                ObjectAccess::attach(m_database, std::move(head), headHandle, 0);
            }
            for (const Record& record : group.members)
                readTableRecord(table, record);
        }
        // R12 has no table of block records, so its absence there is not worth a note.
        if (!isPresent && !(isR12() && &table == &m_database.blockTable()))
            m_missingTables += (m_missingTables.IsEmpty() ? L"" : L"、") + table.recordType();
        // The missing names gather over the calls and are told in one note at the dimension
        // styles. A table read after that one would not be mentioned.
        if (&table == &m_database.dimStyleTable() && !m_missingTables.IsEmpty())
            m_repairs.note(0, Format(L"缺少符号表 %s，已补上", m_missingTables));
    }

    void readTableRecord(AcDbSymbolTable& table, const Record& record)
    {
        auto entry = table.newRecord({});
        // A record of another type, or one that cannot be read into the entry, stops the whole
        // file. The load must come first, as readInto works on what it loaded.
        if (DecodeText(record.type) != table.recordType() || !m_records.load(record).readInto(*entry))
            throw Fault{record.line + 1, Format(L"这不是 %s 表的有效记录", table.recordType())};
        // Has to run while this record is still the loaded one, because parts() describes the last
        // load.
        const AcDbHandle handle = m_handles.settle(*entry, {&record, 1}, m_records.parts(), m_state.tableHandle(table));

        if (&table == &m_database.blockTable()) {
            const CString name = blockName(entry->name(), record.line);
            // A duplicate or nameless block record is dropped with a note and does not stop the
            // file. A BLOCK that wanted it is dealt with in declareBlock.
            if (table.has(name) || name.IsEmpty())
                return m_repairs.note(record.line, L"块记录重名或没有名称，已略去");
            // The kept text has the old spelling. Without a source the record is written from its
            // fields, and so with the new name.
            if (name != entry->name())
                ObjectAccess::setSource(*entry, {});
            ObjectAccess::setName(*entry, name);
        }
        // R13 and R14 are saved as R2000, where a layer must have a plot style.
        if (&table == &m_database.layerTable() && m_wasR14)
            ObjectAccess::setSource(*entry, {});
        ObjectAccess::enter(table, std::move(entry), handle);
    }

    CString blockName(const CString& written, long line)
    {
        const CString name = StandardBlockName(written);
        // Only a respelling that began with * is noted. A name that began with $ is changed
        // silently.
        if (name != written && written[0] == L'*')
            m_repairs.note(line, Format(L"块名 %s 已改为 %s", written, name));
        return name;
    }

    bool hasName(const Record& begin)
    {
        const DxfInFiler& in = m_records.load(begin);
        // Either code will do: writtenName and declareBlock turn to 3 when 2 is blank.
        return std::ranges::any_of(std::array{in.find(2), in.find(3)},
                                   [](const DxfTag* tag) { return tag && !Trimmed(tag->raw).empty(); });
    }

    CString writtenName(const Record& begin)
    {
        DxfInFiler& in = m_records.load(begin);
        const CString name = StandardBlockName(in.text(2));
        return name.Trimmed().IsEmpty() ? in.text(3) : name;
    }

    // Whether a block of that name has been read. The spaces may be given twice.
    bool isTaken(const CString& name)
    {
        // A record in the table does not make a name taken. Only a BLOCK already declared for that
        // record does.
        return name != kModelSpace && name != kPaperSpace &&
               m_definedBlocks.contains(m_database.blockTable().getAt(name));
    }

    // The record for a BLOCK, which is added when the file has none. A BLOCK without a name has that of the record
    // that owns it. A record that it names as its owner, but that the file lacks, gets that handle, which others may
    // name too.
    const AcDbBlockTableRecord& declareBlock(const Record& begin)
    {
        AcDbSymbolTable& table = m_database.blockTable();
        DxfInFiler& in = m_records.load(begin);
        const AcGePoint3d origin = in.point(10);
        const AcDbHandle owner = RecordHead(in).owner;
        // Null when no block record has the owner's handle, and then the record cannot lend its
        // name below.
        const auto* record = AcDbBlockTableRecord::cast(m_state.objects.find(owner));
        CString name = blockName(in.text(2), begin.line);
        if (name.Trimmed().IsEmpty())
            name = in.text(3);
        const bool isNameless = name.Trimmed().IsEmpty();
        // The owner's record helps only if no other BLOCK has been declared for it. Otherwise two
        // definitions would share one record.
        if ((isNameless || isTaken(name)) && record && !m_definedBlocks.contains(record->objectId())) {
            m_repairs.note(begin.line, isNameless ? L"块没有名称，已取其块记录的名称" : L"块重名，已取其块记录的名称");
            name = record->name();
        }
        // The last resort, after code 2, code 3 and the owner's record. A space given twice does
        // not come here, since isTaken lets the spaces pass.
        if (name.Trimmed().IsEmpty() || isTaken(name)) {
            m_repairs.note(begin.line, L"块重名或没有名称，已改为匿名块");
            name = ObjectAccess::anonymousName(table, L"*U");
        }
        // Found when the file has a record of that name, or when a space is repeated. Otherwise a
        // record is made, with the owner's handle if nothing else in the file has it.
        AcDbObjectId id = table.getAt(name);
        if (id.isNull())
            id = ObjectAccess::enter(table, table.newRecord(name), isFree(owner) ? owner : 0);
        // From here on isTaken reports the name, which later blocks in both passes of run depend
        // on.
        m_definedBlocks.insert(id);

        AcDbBlockTableRecord& block = *AcDbBlockTableRecord::cast(m_state.objects.find(id.handle()));
        block.setOrigin(origin);
        return block;
    }

    // Whether no record of the file has the handle. Only damaged files ask, so it is learnt when it is first asked.
    bool isFree(AcDbHandle handle)
    {
        // Handles from firstNewHandle upwards are kept for new objects, as nextHandle starts
        // there. One given away here could be handed out again.
        if (handle == 0 || handle >= m_state.origin.firstNewHandle || m_state.objects.find(handle))
            return false;
        if (m_fileHandles.empty()) {
            // Looking in the objects is not enough, because entities and others are not read yet.
            // So the handles, under code 5 or 105, are gathered from the text of all the records.
            for (const Section& section : m_outline.sections) {
                for (const Record& record : section.records) {
                    for (TagScanner tags(record.text); tags.next();) {
                        if (tags.code() == 5 || tags.code() == 105)
                            m_fileHandles.insert(DxfTag{.raw = tags.value()}.handle());
                    }
                }
            }
        }
        return !m_fileHandles.contains(handle);
    }

    void readBlock(const Group& group, const AcDbBlockTableRecord& block)
    {
        BlockContents& contents = ObjectAccess::contents(block);
        // Compares the name as written with the one that the block ended up with, which differs
        // after a respelling, a borrowed name or an anonymous one. The BLOCK record then loses its
        // kept text, which has the old name.
        const bool isRenamed = nameOf(*group.begin) != block.name();
        contents.begin = readFrame(std::make_unique<BlockBegin>(), *group.begin, block);
        if (isRenamed)
            ObjectAccess::setSource(*m_state.objects.find(contents.begin), {});
        readEntities(group.members, &block);
        // Without an end record, contents.end is left as it was.
        if (group.end)
            contents.end = readFrame(std::make_unique<BlockEnd>(), *group.end, block);
    }

    AcDbHandle readFrame(std::unique_ptr<AcDbEntity> frame, const Record& record, const AcDbBlockTableRecord& block)
    {
        const AcDbHandle owner = block.objectId().handle();
        m_records.load(record).readInto(*frame);
        // The handle is settled before attach, which takes the frame over.
        const AcDbHandle handle = m_handles.settle(*frame, {&record, 1}, m_records.parts(), owner);
        ObjectAccess::attach(m_database, std::move(frame), handle, owner);
        return handle;
    }

    void readObject(const Record& record)
    {
        m_records.load(record);
        auto object = m_records.object();
        const AcDbHandle handle = m_handles.settle(*object, {&record, 1}, m_records.parts(), 0);
        const AcDbHandle owner = ObjectAccess::owner(*object);
        // The first plain dictionary that has no owner, or that comes before any other object,
        // becomes the root. So a root with a wrong owner is still found if it leads the section.
        // The test must precede addObject, which may add to otherObjects.
        if (!m_state.namedObjects && object->isExactly<AcDbDictionary>() && (!owner || m_state.otherObjects.empty()))
            m_state.namedObjects = handle;
        m_state.addObject(std::move(object), handle, owner);
    }

    const AcDbBlockTableRecord& spaceOf(const DxfInFiler& in) const
    {
        const AcDbHandle owner = RecordHead(in).owner;
        // An owner that is one of the two spaces decides alone. With any other owner, or none, the
        // flag 67 decides: 1 means paper, and 0 or no flag means model.
        const bool isOnPaper = owner == m_state.paperSpace || (owner != m_state.modelSpace && in.peekInteger(67) != 0);
        return isOnPaper ? m_database.paperSpace() : m_database.modelSpace();
    }

    // Into a block, or without one into the space that each names.
    void readEntities(Records rest, const AcDbBlockTableRecord* block)
    {
        while (!rest.empty()) {
            // An entity may span several records, such as a polyline with its vertices and SEQEND.
            // They are loaded and settled together.
            const Records records = rest.first(EntityLength(rest));
            rest = rest.subspan(records.size());
            // The SEQEND of an entity is within its records, so one that stands in front belongs
            // to nothing.
            if (records.front().type == "SEQEND") {
                m_repairs.note(records.front().line, L"多余的 SEQEND，已略去");
                continue;
            }
            const DxfInFiler& in = m_records.load(records);
            const AcDbBlockTableRecord& owner = block ? *block : spaceOf(in);
            const AcDbHandle ownerHandle = owner.objectId().handle();
            // Both spaces are written to one section, where only this flag tells them apart.
            const bool isInSpace = ownerHandle == m_state.modelSpace || ownerHandle == m_state.paperSpace;
            // An entity that the paper space owns but that lacks the flag is wrong, as is one in
            // the model space with a flag of 1. Written back from its text it would land in the
            // other space, so its source is dropped below. In other blocks the flag does not
            // matter.
            const bool hasWrongFlag = isInSpace && (in.peekInteger(67) != 0) != (ownerHandle == m_state.paperSpace);

            auto entity = m_records.entity();
            const AcDbHandle handle = m_handles.settle(*entity, records, m_records.parts(), ownerHandle);
            if (hasWrongFlag || m_records.isMiscounted())
                ObjectAccess::setSource(*entity, {});
            ObjectAccess::enter(owner, std::move(entity), handle);
        }
    }

    bool isFromR14() const
    {
        // Compares as text: AC1012 and AC1014 come before AC1015, which is R2000. Without a
        // version in the header the answer is no.
        const ResBuf* version = m_state.header.find(L"$ACADVER");
        return !isR12() && version && version->text() < CString(L"AC1015");
    }

    AcDbDatabase& m_database;
    DatabaseState& m_state;
    const Outline& m_outline;
    Repairs& m_repairs;
    RecordReader m_records;
    HandleKeeper m_handles;
    // Initialised by a call that reads m_state, so it must be declared after it.
    const bool m_wasR14 = isFromR14();
    // The block records for which a BLOCK has been declared. One with a record alone is not in
    // here.
    std::unordered_set<AcDbObjectId> m_definedBlocks;
    // Filled by the first call of isFree that gets as far as needing it.
    std::unordered_set<AcDbHandle> m_fileHandles;
    CString m_missingTables;
};

void ReadInto(AcDbDatabase& database, std::string bytes, Repairs& repairs)
{
    DatabaseState& state = database.state();
    TextOrigin textOrigin;
    // The drawing keeps this text because the outline, the sources of objects and the unknown
    // parts are views into it.
    const std::string& text = state.origin.texts.emplace_back(ToUniformText(std::move(bytes), repairs, textOrigin));
    state.origin.isCodePageAssumed = textOrigin.isCodePageAssumed;
    state.origin.assumedCodePage = textOrigin.codePage;
    const Outline outline = OutlineOf(text, repairs);
    // The header comes before everything else, since the version is worked out from it and decides
    // how the records are read.
    for (const Section& section : outline.sections) {
        if (section.name == "HEADER")
            ReadHeader(section, state.header);
    }
    state.origin.version = VersionOf(state.header, outline.hasSubclasses);
    state.origin.isPlainAscii =
        state.origin.version < DxfVersion::R2007 && IsAscii(text) && text.find("\\U+") == text.npos;
    // A seed that is kept as it came lets a drawing be saved again byte for byte.
    state.origin.firstNewHandle = state.nextHandle = std::max(outline.highestHandle + 1, outline.handleSeed);
    DrawingReader(database, outline, repairs).run();
    // What was just read counts as saved until the content changes.
    state.savedContent = state.content;
}

} // namespace
} // namespace dxf

void PrintDxfNote(const CString& note)
{
    std::fprintf(stderr, "%s\n", note.Utf8().c_str());
}

std::unique_ptr<AcDbDatabase> ParseDxf(std::string bytes, const CString& name, const DxfNoteSink& notes)
{
    auto database = std::make_unique<AcDbDatabase>(AcDbDatabase::kBare);
    database->setFileName(name);
    dxf::Repairs repairs(name, notes);
    try {
        // The guard ends with the try block, so the notes are told outside its scope.
        const WorkingDatabaseGuard working(database.get());
        dxf::ReadInto(*database, std::move(bytes), repairs);
    } catch (const dxf::Fault& fault) {
        // The place in the file becomes part of an Error, the type callers get. The notes gathered
        // so far are then not told, as tell() is not reached.
        throw Error(dxf::Located(name, fault.line, fault.reason));
    }
    repairs.tell();
    return database;
}

std::unique_ptr<AcDbDatabase> ReadDxf(const std::filesystem::path& path, const DxfNoteSink& notes)
{
    return ParseDxf(ReadFile(path), ToText(path), notes);
}
