/*
 * Manages the open drawings: reading and saving them, choosing the current one and counting their
 * locks. Opening goes from DrawingPath through ReadDxf to adopt, and activateDocument then points
 * both m_current and the working database at the result. Locks are announced to the reactors,
 * which can refuse a new one. The manager owns the documents, and callers hold plain pointers that
 * are checked with isOpen before use.
 */
#include "platform/editor/Document.h"

#include "platform/dxf/Dxf.h"
#include "platform/editor/Output.h"
#include "platform/editor/Session.h"
#include "platform/system/Files.h"

namespace fs = std::filesystem;

namespace {

fs::path FullPath(const CString& name)
{
    if (name.IsEmpty())
        throw Error(L"缺少图纸的文件名");
    // Works on the text of the path alone, so the file need not exist yet.
    return fs::absolute(ToPath(name)).lexically_normal();
}

fs::path AsDxf(fs::path path)
{
    // Only a DWG ending is exchanged, in any case: "plan.DWG" becomes "plan.dxf", while "plan"
    // stays as it is.
    return ToText(path.extension()).EqualsNoCase(L".dwg") ? path.replace_extension(".dxf") : path;
}

} // namespace

fs::path DrawingPath(const CString& name)
{
    const fs::path named = FullPath(name), dxf = AsDxf(named);
    std::error_code ignored;
    // When neither file exists the DXF path is returned, so that is the one the reader fails on.
    // The error code keeps exists() from throwing; a place that cannot be examined counts as
    // having no file.
    return !fs::exists(dxf, ignored) && fs::exists(named, ignored) ? named : dxf;
}

AcApDocument& CurrentDocument()
{
    return *acDocManagerPtr()->curDocument();
}

AcDbDatabase& CurrentDatabase()
{
    if (!WorkingDatabase())
        SetWorkingDatabase(CurrentDocument().database());
    return *WorkingDatabase();
}

AcApDocument::AcApDocument(std::unique_ptr<AcDbDatabase> database) : m_database(std::move(database)) {}

AcApDocument::~AcApDocument() = default;

const CString& AcApDocument::fileName() const
{
    return m_database->fileName();
}

bool AcApDocument::isModified() const
{
    return m_database->isModified();
}

void AcApDocument::saveAs(const CString& path)
{
    // If writing throws, the front end is not told of any change.
    WriteDxf(*m_database, AsDxf(FullPath(path)));
    CurrentFrontEnd().documentChanged();
}

AcApDocManager::AcApDocManager()
{
    // Starts with a blank drawing, so that curDocument() is never null.
    m_current = m_documents.emplace_back(std::make_unique<AcApDocument>(std::make_unique<AcDbDatabase>())).get();
    if (!WorkingDatabase())
        SetWorkingDatabase(m_current->database());
}

bool AcApDocManager::isApplicationContext() const
{
    return editor::CurrentSession().modalDepth == 0;
}

Acad::ErrorStatus AcApDocManager::activateDocument(AcApDocument* document)
{
    // Compares addresses only, so even a pointer to a document closed earlier can be passed in.
    if (!isOpen(document))
        return Acad::eInvalidInput;
    // Done even when the document is already current, which brings back its database if another
    // had been set as the working one.
    SetWorkingDatabase(document->database());
    if (std::exchange(m_current, document) != document)
        CurrentFrontEnd().documentChanged();
    return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::appContextOpenDocument(const CString& path)
{
    try {
        return activateDocument(open(path));
    } catch (const Error& error) {
        acutPrintf(L"\n" + error.message());
        std::error_code ignored;
        // Tells a file that is there but could not be read from one that is missing. CanBePath
        // comes first, so that only usable text is turned into a path.
        return CanBePath(path) && fs::exists(ToPath(path), ignored) ? Acad::eFilerError : Acad::eFileNotFound;
    }
}

void AcApDocManager::replaceCurrentDocument(const CString& path, const std::function<bool()>& mayReplace)
{
    // The order matters: reading may throw and the question may be declined, and up to then no
    // document has been touched.
    auto database = ReadDxf(DrawingPath(path));
    if (mayReplace && !mayReplace())
        return;
    const AcApDocument* const replaced = m_current;
    // The new document must be current before the old one is erased, or m_current would point to a
    // destroyed document.
    activateDocument(adopt(std::move(database)));
    std::erase_if(m_documents, [&](const auto& document) {
        // With the same file open twice, the unchanged copy is closed and one with changes stays.
        // The replaced document goes even if modified, as mayReplace has already settled that.
        const bool staleCopy = document->fileName() == m_current->fileName() && !document->isModified();
        return document.get() != m_current && (document.get() == replaced || staleCopy);
    });
}

Acad::ErrorStatus AcApDocManager::lockDocument(AcApDocument* document, const CString& commandName)
{
    if (!isOpen(document))
        return Acad::eInvalidInput;
    const AcAp::DocLockMode previous = document->lockMode();
    // Counted before the announcement, so that reactors see the new mode; a veto takes it back. A
    // nested lock is announced as going from kWrite to kWrite.
    ++document->m_locks;
    if (announceLock(document, previous, commandName))
        return Acad::eOk;
    --document->m_locks;
    return Acad::eNotApplicable;
}

Acad::ErrorStatus AcApDocManager::unlockDocument(AcApDocument* document)
{
    if (!isOpen(document) || document->m_locks == 0)
        return Acad::eInvalidInput;
    --document->m_locks;
    // The result is ignored, because an unlock cannot be vetoed.
    announceLock(document, AcAp::kWrite, {});
    return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::sendStringToExecute(AcApDocument* document, const CString& text)
{
    const Acad::ErrorStatus status = activateDocument(document);
    if (status == Acad::eOk)
        QueueCommandText(text);
    return status;
}

void AcApDocManager::addReactor(AcApDocManagerReactor* reactor)
{
    // A reactor added twice would be notified twice, so the second call does nothing.
    if (!m_reactors.contains(reactor))
        m_reactors.append(reactor);
}

AcApDocument* AcApDocManager::open(const CString& path)
{
    return adopt(ReadDxf(DrawingPath(path)));
}

AcApDocument* AcApDocManager::adopt(std::unique_ptr<AcDbDatabase> database)
{
    // The document sits behind a unique_ptr, so the returned pointer stays good when the vector
    // grows.
    return m_documents.emplace_back(std::make_unique<AcApDocument>(std::move(database))).get();
}

bool AcApDocManager::isOpen(const AcApDocument* document) const
{
    return std::ranges::any_of(m_documents, [&](const auto& open) { return open.get() == document; });
}

// False after a veto.
bool AcApDocManager::announceLock(AcApDocument* document, AcAp::DocLockMode previous, const CString& commandName)
{
    bool vetoed = false;
    for (AcApDocManagerReactor* const reactor : m_reactors) {
        reactor->documentLockModeChanged(document, previous, document->lockMode(), commandName);
        // The remaining reactors are still notified after a veto. Each flag is reset as it is
        // read, or one veto would refuse the next lock too.
        vetoed |= std::exchange(reactor->m_vetoed, false);
    }
    return !vetoed;
}
