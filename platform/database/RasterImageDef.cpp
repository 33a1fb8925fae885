/*
 * Refers to a picture file by a path and the folder that path starts from, and remembers the
 * picture's size and resolution so that images can be placed without opening it. Finding the file
 * again goes through one search, so loading, drawing and relinking agree on which file is meant.
 * Size and resolution keep their defaults until they are loaded or read from a drawing, so load a
 * new definition before giving it to an image, which copies them.
 */
#include "platform/database/RasterImageDef.h"

#include "platform/database/Database.h"
#include "platform/database/Dictionary.h"
#include "platform/database/DxfFiler.h"
#include "platform/database/PictureHeader.h"
#include "platform/system/Files.h"

DEFINE_DB_CLASS(AcDbRasterImageDef, L"IMAGEDEF")
DEFINE_DB_CLASS(AcDbRasterImageDefReactor, L"IMAGEDEF_REACTOR")

namespace fs = std::filesystem;

namespace {

constexpr const wchar_t* kImageDictionary = L"ACAD_IMAGE_DICT";
constexpr int kCentimetres = 2;

// With links resolved, so that ".." from it means what it says. A drawing without a name counts from the current
// folder.
fs::path FolderOf(const fs::path& drawing)
{
    std::error_code failed;
    const fs::path folder = fs::absolute(drawing.empty() ? "unnamed" : drawing, failed).parent_path();
    const fs::path resolved = fs::weakly_canonical(folder, failed);
    // A folder that cannot be resolved is still usable in its plain absolute form.
    return failed ? folder : resolved;
}

fs::path FolderOf(const AcDbDatabase* database)
{
    return FolderOf(database ? ToPath(database->fileName()) : fs::path());
}

bool IsRelative(const CString& path)
{
    // Judged by the text, not by the platform's own rules, so that a path with a drive letter
    // counts as absolute everywhere: "pics/a.png" is relative, "C:\pics\a.png" is not.
    return !path.IsEmpty() && path[0] != L'/' && path[0] != L'\\' && path[1] != L':';
}

std::optional<fs::path> Locate(const CString& text, const fs::path& folder)
{
    if (!CanBePath(text))
        return std::nullopt;
    const fs::path path = ToNativePath(text);
    // For "/job/pics/a.png" and the folder "/plans" this tries "/job/pics/a.png",
    // "/plans/pics/a.png" and "/plans/a.png", in that order. Joining an absolute path to the
    // folder yields the absolute path itself, so both kinds can share the loop.
    for (const fs::path& tried : {path, path.parent_path().filename() / path.filename(), path.filename()})
        if (std::error_code ignored; fs::is_regular_file(folder / tried, ignored))
            return (folder / tried).lexically_normal();
    return std::nullopt;
}

} // namespace

AcDbObjectId AcDbRasterImageDef::imageDictionary(const AcDbDatabase& database)
{
    const AcDbDictionary* images = FindDictionary(database, kImageDictionary);
    return images ? images->objectId() : AcDbObjectId();
}

AcDbObjectId AcDbRasterImageDef::createImageDictionary(AcDbDatabase& database)
{
    return EnsureDictionary(database, kImageDictionary);
}

Acad::ErrorStatus AcDbRasterImageDef::setSourceFileName(const CString& path)
{
    const fs::path folder = FolderOf(databaseOrWorking());
    // Stricter than Locate: the file must be at the path itself, with no search beside the
    // drawing. On failure the former path and folder both stay.
    if (std::error_code ignored; !CanBePath(path) || !fs::is_regular_file(folder / ToNativePath(path), ignored))
        return Acad::eFileNotFound;
    m_path = ToText(ToNativePath(path));
    m_folder = folder;
    return Acad::eOk;
}

CString AcDbRasterImageDef::activeFileName() const
{
    return ToText(Locate(m_path, m_folder).value_or(fs::path()));
}

Acad::ErrorStatus AcDbRasterImageDef::load()
{
    const auto file = Locate(m_path, m_folder);
    if (!file)
        return Acad::eFileNotFound;
    const auto header = ReadPictureHeader(*file);
    if (!header)
        return Acad::eInvalidInput;

    // Without a resolution one pixel counts as one unit, and the units are set to 0. The members
    // are set only once the header has been read, so a failed load keeps the earlier values.
    const bool hasResolution = header->pixelWidth > 0;
    m_size = AcGeVector2d(header->width, header->height);
    m_pixelSize = hasResolution ? AcGeVector2d(header->pixelWidth, header->pixelHeight) : AcGeVector2d(1, 1);
    m_resolutionUnits = hasResolution ? kCentimetres : 0;
    m_isLoaded = true;
    return Acad::eOk;
}

void AcDbRasterImageDef::relinkAll(AcDbDatabase& database, const fs::path& drawing)
{
    const auto* dictionary = FindDictionary(database, kImageDictionary);
    if (!dictionary)
        return;
    const fs::path folder = FolderOf(drawing);
    for (const auto& [name, id] : dictionary->entries()) {
        const auto definition = OpenForRead<AcDbRasterImageDef>(id);
        // A definition that already starts from the target folder needs no new path. Opening for
        // reading and upgrading later means that only those which really change are opened for
        // writing.
        if (!definition || definition->m_folder == folder || !CanBePath(definition->m_path))
            continue;
        // A relative path is kept pointing at its place even while the file is away.
        const CString& path = definition->m_path;
        const auto file = Locate(path, definition->m_folder);
        // An absolute path stays when its file is missing or lies exactly there. If the file was
        // found beside the drawing instead, the path is rewritten as a relative one.
        if (!IsRelative(path) && (!file || *file == ToNativePath(path).lexically_normal()))
            continue;
        // With the old folder "/a", the path "img/p.png" and a drawing saved in "/b/c", the target
        // is "/a/img/p.png" and the new path "../../a/img/p.png".
        const fs::path target = file.value_or((definition->m_folder / ToNativePath(path)).lexically_normal());
        if (AcDbRasterImageDef* moved = definition.upgrade()) {
            moved->m_path = ToText(target.lexically_relative(folder));
            moved->m_folder = folder;
        }
    }
}

Acad::ErrorStatus AcDbRasterImageDef::dxfInFields(DxfInFiler& in)
{
    in.drop(90);
    m_path = in.text(1);
    m_folder = FolderOf(&in.database());
    m_size = To2d(in.vector(10, {1, 1, 0}));
    // AcDbRasterImage::scale divides by these values, so zero or negative ones are passed over and
    // the former size is kept.
    if (const AcGeVector2d pixel = To2d(in.vector(11)); pixel.x > 0 && pixel.y > 0)
        m_pixelSize = pixel;
    m_isLoaded = in.integer(280, 1) != 0;
    m_resolutionUnits = in.integer(281);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRasterImageDef::dxfOutFields(DxfOutFiler& out) const
{
    out.subclass("AcDbRasterImageDef");
    out.integer(90, 0);
    out.text(1, m_path);
    out.point(10, AcGePoint2d() + m_size);
    out.point(11, AcGePoint2d() + m_pixelSize);
    out.integer(280, m_isLoaded);
    out.integer(281, m_resolutionUnits);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRasterImageDefReactor::dxfInFields(DxfInFiler& in)
{
    in.drop(90);
    // The owner is not taken from the record; dxfOutFields writes this group from ownerId().
    in.drop(330);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRasterImageDefReactor::dxfOutFields(DxfOutFiler& out) const
{
    constexpr int kClassVersion = 2;
    out.subclass("AcDbRasterImageDefReactor");
    out.integer(90, kClassVersion);
    out.id(330, ownerId());
    return Acad::eOk;
}
