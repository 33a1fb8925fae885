// Writes a whole drawing, section by section, and hands the bytes on in large pieces.
#include "platform/dxf/ClassesSection.h"
#include "platform/dxf/Dxf.h"
#include "platform/dxf/FileEncoding.h"
#include "platform/dxf/HeaderSection.h"
#include "platform/dxf/LinkMender.h"
#include "platform/dxf/RecordWriter.h"
#include "platform/dxf/SavePreparation.h"
#include "platform/system/Files.h"

namespace dxf {
namespace {

using ByteSink = std::function<void(std::string_view)>;

// Those whose records tell the links more than their handles: the layouts and their blocks, the default plot style.
bool NamesLinks(const AcDbObject& object)
{
    // The first pass writes these in full, so that the links can learn from their text. For the
    // rest, handles and record names are enough.
    return AcDbBlockTableRecord::cast(&object) || RecordTypeOf(object) == L"ACDBDICTIONARYWDFLT" ||
           RecordTypeOf(object) == L"LAYOUT";
}

// Without a sink it only lets the links know what the file will hold: the handles of its records, and the text of those
// that name links.
class DrawingWriter {
public:
    DrawingWriter(const AcDbDatabase& database, DxfVersion version, LinkMender& links, ByteSink sink)
        : m_database(database), m_state(database.state()), m_out(database, version), m_links(links),
          m_sink(std::move(sink)), m_codePage(m_sink ? CodePageFor(database, version) : CString())
    {
        // From R2007 on the file is UTF-8, so the text goes out as it is. A null m_encoding stands
        // for that, and the pass without a sink needs none either.
        if (version >= DxfVersion::R2007 || !m_sink)
            return;
        const DxfOrigin& origin = m_state.origin;
        if (!origin.isCodePageAssumed) {
            m_encoding = FileEncoding::Named(m_codePage);
            return;
        }
        // Its texts go back in the code page in which we read them, and so in the bytes that they came in.
        if (!origin.assumedCodePage.IsEmpty())
            m_encoding = FileEncoding::Named(origin.assumedCodePage);
        // The first text is the file as it was read. Later ones are added when carried entities
        // are read again, and did not come from the file.
        m_keptTexts = std::make_unique<KeptTexts>(origin.texts.front());
        m_out.setTextForms(m_keptTexts.get());
    }

    void run()
    {
        // Neither holds records.
        if (m_sink) {
            section("HEADER", [this] { WriteHeader(m_state, m_codePage, m_out); });
            if (!isR12())
                section("CLASSES", [this] { WriteClasses(m_state, m_out); });
        }
        // Both passes take the same path from here on, so the links hear of the records that the
        // second pass writes.
        section("TABLES", [this] { writeTables(); });
        section("BLOCKS", [this] { writeBlocks(); });
        section("ENTITIES", [this] {
            writeEntities(m_database.modelSpace());
            writeEntities(m_database.paperSpace());
        });
        if (!isR12())
            section("OBJECTS", [this] { writeObjects(); });
        // These were kept without their end record, which is why ENDSEC is added.
        for (const std::string_view text : m_state.origin.unknownSections) {
            m_out.append(text);
            m_out.raw(0, "ENDSEC");
        }
        m_out.raw(0, "EOF");
        flush();
    }

private:
    bool isR12() const { return m_out.version() == DxfVersion::R12; }

    void section(std::string_view name, const std::function<void()>& writeContents)
    {
        m_out.raw(0, "SECTION");
        m_out.raw(2, name);
        writeContents();
        m_out.raw(0, "ENDSEC");
    }

    void flush()
    {
        if (!m_sink) {
            m_links.learn(m_out.written());
        } else {
            // The text may be a view into the buffer of m_out, so it must reach the sink before
            // the clear below. ASCII is the same in each of these code pages and skips the
            // encoder.
            const std::string_view text = m_links.mend(m_out.written());
            if (m_encoding && !IsAscii(text))
                m_sink(m_encoding->encode(text));
            else
                m_sink(text);
        }
        m_out.clear();
    }

    void write(AcDbHandle handle)
    {
        // A threshold of 524288 bytes and not a limit: it is checked after a whole object is
        // written, so pieces are not cut inside a record, and a large object makes a larger piece.
        constexpr std::size_t kPieceSize = 1 << 19;
        const AcDbObject& object = *m_state.objects.find(handle);
        const auto* record = AcDbSymbolTableRecord::cast(&object);
        if (!m_sink && record)
            m_links.knowName(RecordTypeOf(object), record->name(), handle);
        // Most objects are not formatted in the first pass. The handles of their followers, which
        // have records of their own, must be made known as well, or links to them would seem to
        // lead nowhere.
        if (!m_sink && !NamesLinks(object)) {
            m_links.know(handle);
            if (const ObjectExtras* extras = ObjectAccess::findExtras(object)) {
                for (const ObjectExtras::Follower& follower : extras->followers)
                    m_links.know(follower.handle);
            }
            return;
        }
        m_out.write(object);
        if (m_out.written().size() >= kPieceSize)
            flush();
    }

    void writeTables()
    {
        for (std::size_t i = 0; i < m_state.tables.size(); ++i) {
            if (i == DatabaseState::kBlocks && isR12())
                continue;
            // Each table must have a head among the objects by now, since the handle is
            // dereferenced unchecked.
            m_out.writeTableHead(*m_state.objects.find(m_state.tableHandles[i]), m_state.tables[i].recordType());
            for (const AcDbObjectId id : m_state.tables[i].ids())
                write(id.handle());
            m_out.raw(0, "ENDTAB");
        }
        for (const std::string_view text : m_state.origin.unknownTables) {
            m_out.append(text);
            m_out.raw(0, "ENDTAB");
        }
    }

    void writeBlocks()
    {
        for (const AcDbObjectId id : m_database.blockTable().ids()) {
            const bool isSpace = id.handle() == m_state.modelSpace || id.handle() == m_state.paperSpace;
            const auto& block = *Peek<AcDbBlockTableRecord>(id);
            // The entities of an R12 file's spaces are in its ENTITIES section; their blocks stay if it had them.
            if (isSpace && isR12() && ObjectAccess::contents(block).begin >= m_state.origin.firstNewHandle)
                continue;
            write(ObjectAccess::contents(block).begin);
            // The entities of the two spaces go to the ENTITIES section, so here their blocks have
            // only a begin and an end.
            if (!isSpace)
                writeEntities(block);
            write(ObjectAccess::contents(block).end);
        }
    }

    // Other programs draw entities in the order of the file.
    void writeEntities(const AcDbBlockTableRecord& block)
    {
        for (const AcDbObjectId id : block.drawOrderIds())
            write(id.handle());
    }

    void writeObjects()
    {
        // The root goes first, because the reader accepts a leading dictionary as the root. It may
        // be in the list too, so the loop passes over it, along with erased objects and those
        // whose owner is gone.
        write(m_state.namedObjects);
        for (const AcDbHandle handle : m_state.otherObjects) {
            const AcDbObject* object = m_state.findLive(handle);
            if (object && handle != m_state.namedObjects && !IsOwnerGone(*object))
                write(handle);
        }
    }

    const AcDbDatabase& m_database;
    const DatabaseState& m_state;
    RecordWriter m_out;
    LinkMender& m_links;
    // Must stay before m_codePage, whose initialiser tests whether there is a sink.
    ByteSink m_sink;
    CString m_codePage;
    std::unique_ptr<FileEncoding> m_encoding;
    std::unique_ptr<KeptTexts> m_keptTexts;
};

void Write(AcDbDatabase& database, const std::filesystem::path& target, ByteSink sink)
{
    const WorkingDatabaseGuard working(&database);
    // Runs once, before both passes, so that they see the same content and the same handles.
    const DxfVersion version = PrepareForSave(database, target);
    // Pointers may look ahead.
    LinkMender links;
    // The first pass fills links and the second mends with it. Swapped or skipped, a pointer to a
    // record further on could not be judged when its piece goes out.
    DrawingWriter(database, version, links, nullptr).run();
    DrawingWriter(database, version, links, std::move(sink)).run();
}

} // namespace
} // namespace dxf

void WriteDxf(AcDbDatabase& database, const std::filesystem::path& path)
{
    SafeFile file(path);
    dxf::Write(database, path, [&](std::string_view bytes) { file.write(bytes); });
    // Reached only when the whole drawing has been written. An exception before it leaves the file
    // name and the saved state of the database as they were.
    file.commit();
    database.setFileName(ToText(path));
    database.state().savedContent = database.state().content;
}

std::string FormatDxf(AcDbDatabase& database)
{
    // There is no target path, and the drawing is not marked as saved.
    std::string text;
    dxf::Write(database, {}, [&](std::string_view bytes) { text += bytes; });
    return text;
}
