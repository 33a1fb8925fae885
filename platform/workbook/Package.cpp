/*
 * Unpacks a zip into a map from part name to bytes, lets parts be read and replaced there, and
 * packs the map into a new zip. Types and relationships are not held apart: they are parsed afresh
 * from their own parts on each call, and changes go through edit, which writes the part back. So
 * the map is the only state, and what one call stores is seen by the next. Failures of the zip
 * library become Error.
 */
#include "platform/workbook/Package.h"

#include "platform/system/Error.h"

#include <filesystem>
#include <memory>

#include <tuple>
#include <zip.h>

namespace fs = std::filesystem;

namespace xlsx {
namespace {

const std::string kContentTypes = "[Content_Types].xml";
// No template comes near this; a file that claims more is damaged or hostile.
constexpr zip_uint64_t kMostUnpackedBytes = 512 << 20;
constexpr zip_uint32_t kFastestCompression = 1;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// The source borrows the bytes and neither copies nor frees them, so they must outlive it and
// whatever archive reads from it.
Source MemorySource(std::string_view bytes)
{
    return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

Archive OpenArchive(const Source& source, int flags)
{
    Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
    if (!archive)
        throw Error(L"不是有效的工作簿文件");
    // An opened archive takes over the caller's reference to the source. This second reference
    // lets the caller's Source free its own, and keeps the target of zip() readable after the
    // archive is closed. When opening fails nothing was taken over, so the throw above must come
    // first.
    zip_source_keep(source.get());
    return archive;
}

std::string Unpack(zip_t* archive, const zip_stat_t& entry)
{
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0), zip_fclose);
    // The size is the one that the archive claims. The caller has held it against its limit before
    // this allocates, and a shorter read counts as damage.
    std::string bytes(entry.size, '\0');
    char beyond = 0; // Reading past the end is what tests the checksum.
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
        zip_fread(file.get(), &beyond, 1) != 0)
        throw Error(CString::FromUtf8(entry.name) + L" 已损坏");
    return bytes;
}

void CheckPacking(bool succeeded)
{
    if (!succeeded)
        throw Error(L"无法压缩工作簿");
}

// "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels", and the package itself, "", gives
// "_rels/.rels".
std::string RelationshipsPart(const fs::path& source)
{
    return source.parent_path() / "_rels" / (source.filename().string() + ".rels");
}

pugi::xml_node FindOverride(pugi::xml_node types, const std::string& name)
{
    return types.find_child_by_attribute("Override", "PartName", ('/' + name).c_str());
}

} // namespace

Package::Package(std::string_view zipBytes)
{
    const Source source = MemorySource(zipBytes);
    const Archive archive = OpenArchive(source, ZIP_RDONLY);
    zip_uint64_t room = kMostUnpackedBytes;
    zip_stat_t entry;
    for (zip_uint64_t index = 0; zip_stat_index(archive.get(), index, 0, &entry) == 0; ++index) {
        // The limit is for the sum of the entries. Comparing before subtracting keeps the unsigned
        // remainder from wrapping round, and stops an oversized entry before memory is taken for
        // it.
        if (entry.size > room)
            throw Error(L"工作簿过大");
        room -= entry.size;
        if (!std::string_view(entry.name).ends_with('/'))
            m_parts[entry.name] = Unpack(archive.get(), entry);
    }
}

std::string Package::zip() const
{
    const Source target = MemorySource({});
    Archive archive = OpenArchive(target, ZIP_TRUNCATE);
    for (const auto& [name, bytes] : m_parts) {
        // The bytes are read only when the archive is closed. They are borrowed from the map,
        // which does not change in the meantime.
        Source source = MemorySource(bytes);
        const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
        CheckPacking(index >= 0);
        std::ignore = source.release(); // The archive has taken it over.
        zip_set_file_compression(archive.get(), static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, kFastestCompression);
    }
    // A failed close leaves the archive to its owner, so it is released only after the check.
    CheckPacking(zip_close(archive.get()) == 0);
    std::ignore = archive.release(); // Closing has freed it.

    zip_stat_t packed;
    CheckPacking(zip_source_stat(target.get(), &packed) == 0 && zip_source_open(target.get()) == 0);
    std::string bytes(packed.size, '\0');
    CheckPacking(zip_source_read(target.get(), bytes.data(), bytes.size()) == std::ssize(bytes));
    return bytes;
}

// The view points into the map and does not survive a change to that part. A part that exists but
// is empty looks the same as a missing one.
std::string_view Package::part(const std::string& name) const
{
    const auto found = m_parts.find(name);
    return found == m_parts.end() ? std::string_view() : found->second;
}

void Package::setContentType(const std::string& name, const std::string& kind)
{
    edit(kContentTypes, "Types", [&](pugi::xml_node types) {
        // Removing the old entry first leaves one for the part; when there is none, nothing is
        // removed.
        types.remove_child(FindOverride(types, name));
        pugi::xml_node entry = types.append_child("Override");
        entry.append_attribute("PartName") = ('/' + name).c_str();
        entry.append_attribute("ContentType") =
            ("application/vnd.openxmlformats-officedocument.spreadsheetml." + kind + "+xml").c_str();
    });
}

std::vector<Package::Relationship> Package::relationships(const std::string& source) const
{
    const std::string name = RelationshipsPart(source);
    std::vector<Relationship> found;
    if (part(name).empty())
        return found;
    pugi::xml_document document;
    for (const pugi::xml_node entry : ParseXml(document, part(name), name, "Relationships").children("Relationship")) {
        // Targets are relative to the source's folder: from "xl/workbook.xml",
        // "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml". One that begins with "/"
        // replaces the folder, and relative_path then takes the slash off, to match the keys of
        // the map.
        const fs::path target = fs::path(source).parent_path() / entry.attribute("Target").value();
        found.push_back({entry.attribute("Id").value(), fs::path(entry.attribute("Type").value()).filename(),
                         target.lexically_normal().relative_path()});
    }
    return found;
}

std::string Package::related(const std::string& source, std::string_view kind) const
{
    for (const Relationship& relationship : relationships(source))
        if (relationship.kind == kind)
            return relationship.target;
    return {};
}

Package::Relationship Package::addRelated(const std::string& source, const std::string& kind, const std::string& stem)
{
    Relationship added{.kind = kind};
    const fs::path folder = fs::path(source).parent_path();
    std::string file = stem + ".xml";
    // The first file has no number: "sheet.xml", then "sheet2.xml", "sheet3.xml".
    for (int number = 2; m_parts.contains(folder / file); ++number)
        file = stem + std::to_string(number) + ".xml";
    added.target = folder / file;

    edit(RelationshipsPart(source), "Relationships", [&](pugi::xml_node list) {
        // The empty id lets the loop start; it ends at the lowest "rId" number that the list does
        // not have.
        for (int number = 1; added.id.empty() || list.find_child_by_attribute("Id", added.id.c_str()); ++number)
            added.id = "rId" + std::to_string(number);
        pugi::xml_node entry = list.append_child("Relationship");
        entry.append_attribute("Id") = added.id.c_str();
        entry.append_attribute("Type") =
            ("http://schemas.openxmlformats.org/officeDocument/2006/relationships/" + kind).c_str();
        entry.append_attribute("Target") = file.c_str();
    });
    // Even without bytes the part now takes up its name, so the next call with this stem picks
    // another.
    setPart(added.target, {});
    setContentType(added.target, kind);
    return added;
}

void Package::removeRelated(const std::string& source, std::string_view kind)
{
    // The loop runs over a list of its own, so the edits below do not disturb it. Each
    // relationship of the kind goes, along with its part and content type.
    for (const Relationship& gone : relationships(source)) {
        if (gone.kind != kind)
            continue;
        m_parts.erase(gone.target);
        edit(kContentTypes, "Types",
             [&](pugi::xml_node types) { types.remove_child(FindOverride(types, gone.target)); });
        edit(RelationshipsPart(source), "Relationships",
             [&](pugi::xml_node list) { list.remove_child(list.find_child_by_attribute("Id", gone.id.c_str())); });
    }
}

} // namespace xlsx
