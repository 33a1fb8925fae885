// The open drawings. There is always a current one, whose database is the working database.
#pragma once

#include "platform/database/Status.h"
#include "platform/editor/SelectionSet.h"
#include "platform/geometry/Extents.h"

#include <filesystem>
#include <functional>
#include <memory>

class AcDbDatabase;

namespace AcAp {
enum DocLockMode { kNotLocked, kWrite };
}

// Sees each point that the user picks.
class AcEdInputPointFilter {
public:
    virtual ~AcEdInputPointFilter() = default;
    // In world coordinates, after snapping. It may be changed.
    virtual void processInputPoint(AcGePoint3d& /*point*/) {}
};

class AcApDocument {
public:
    explicit AcApDocument(std::unique_ptr<AcDbDatabase> database);
    ~AcApDocument();

    AcDbDatabase* database() const { return m_database.get(); }
    // A full path; empty for a drawing that has never been saved.
    const CString& fileName() const;
    // Since it was opened or saved.
    bool isModified() const;
    // Under a name that it keeps from then on; ".dwg" becomes ".dxf". Throws Error.
    void saveAs(const CString& path);
    AcAp::DocLockMode lockMode() const { return m_locks > 0 ? AcAp::kWrite : AcAp::kNotLocked; }

    SelectionSet pickfirst;
    // The part of the world that is to show; empty for the whole drawing. The window keeps it up to date.
    AcDbExtents view;
    // At most one, and not owned.
    AcEdInputPointFilter* pointFilter = nullptr;

private:
    friend class AcApDocManager;

    std::unique_ptr<AcDbDatabase> m_database;
    int m_locks = 0;
};

class AcApDocManagerReactor {
public:
    virtual ~AcApDocManagerReactor() = default;

    // Each command locks its document under its global name; other locks have an empty one.
    virtual void documentLockModeChanged(AcApDocument* /*document*/, AcAp::DocLockMode /*previous*/,
                                         AcAp::DocLockMode /*current*/, const CString& /*commandName*/)
    {
    }

protected:
    // From within that notification: the lock is refused, and its command does not run.
    void veto() { m_vetoed = true; }

private:
    friend class AcApDocManager;
    bool m_vetoed = false;
};

class AcApDocManager {
public:
    AcApDocManager();

    AcApDocument* curDocument() const { return m_current; }
    const std::vector<std::unique_ptr<AcApDocument>>& documents() const { return m_documents; }
    // Outside commands, and inside those with ACRX_CMD_SESSION.
    bool isApplicationContext() const;

    Acad::ErrorStatus activateDocument(AcApDocument* document);
    // Opens the drawing beside the others and activates it. A failure is printed.
    Acad::ErrorStatus appContextOpenDocument(const CString& path);
    // Opens the drawing in place of the current one, and of any unchanged copy of that file. Throws Error, and then
    // nothing has been closed. `mayReplace` is asked only once the drawing has been read, and may keep the current one.
    void replaceCurrentDocument(const CString& path, const std::function<bool()>& mayReplace = {});

    // Locks nest.
    Acad::ErrorStatus lockDocument(AcApDocument* document, const CString& commandName = {});
    Acad::ErrorStatus unlockDocument(AcApDocument* document);

    // Activates the document, and queues the text as QueueCommandText does.
    Acad::ErrorStatus sendStringToExecute(AcApDocument* document, const CString& text);

    // Not owned.
    void addReactor(AcApDocManagerReactor* reactor);
    void removeReactor(AcApDocManagerReactor* reactor) { m_reactors.remove(reactor); }

private:
    AcApDocument* open(const CString& path);
    AcApDocument* adopt(std::unique_ptr<AcDbDatabase> database);
    bool isOpen(const AcApDocument* document) const;
    bool announceLock(AcApDocument* document, AcAp::DocLockMode previous, const CString& commandName);

    std::vector<std::unique_ptr<AcApDocument>> m_documents;
    AcApDocument* m_current = nullptr;
    AcArray<AcApDocManagerReactor*> m_reactors;
};

AcApDocManager* acDocManagerPtr();
AcApDocument& CurrentDocument();
// The working database, which is the current document's unless somebody has set another.
AcDbDatabase& CurrentDatabase();

// The full path that a drawing of this name is read from: a ".dwg" name means the ".dxf" beside it, unless only the DWG
// file exists, which the reader then refuses with advice.
std::filesystem::path DrawingPath(const CString& name);

// Holds the current document's lock.
class DocumentLock {
public:
    DocumentLock() : m_document(&CurrentDocument()) { acDocManagerPtr()->lockDocument(m_document); }
    ~DocumentLock() { acDocManagerPtr()->unlockDocument(m_document); }
    DocumentLock(const DocumentLock&) = delete;
    DocumentLock& operator=(const DocumentLock&) = delete;

private:
    AcApDocument* m_document;
};
