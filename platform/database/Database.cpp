#include "platform/database/Database.h"

#include "platform/database/DatabaseState.h"
#include "platform/database/Dictionary.h"
#include "platform/database/ObjectAccess.h"
#include "platform/database/Opaque.h"

#include <algorithm>

namespace {

AcDbDatabase* g_working = nullptr;
std::uint32_t g_lastSerial = 0;

// Never destroyed, because a static may own a database.
std::vector<AcDbDatabase*>& Databases()
{
    static auto* const databases = new std::vector<AcDbDatabase*>;
    return *databases;
}

AcDbHandle EnsureSpace(AcDbSymbolTable& blocks, const CString& name)
{
    const AcDbObjectId id = blocks.getAt(name);
    return (id.isNull() ? ObjectAccess::enter(blocks, blocks.newRecord(name), 0) : id).handle();
}

} // namespace

AcDbDatabase* WorkingDatabase()
{
    return g_working;
}

void SetWorkingDatabase(AcDbDatabase* database)
{
    g_working = database;
}

std::span<AcDbDatabase* const> ActiveDatabases()
{
    return Databases();
}

DatabaseState::DatabaseState(AcDbDatabase& owner)
    : database(owner), tables{{{owner, L"VPORT"},
                               {owner, L"LTYPE"},
                               {owner, L"LAYER"},
                               {owner, L"STYLE"},
                               {owner, L"VIEW"},
                               {owner, L"UCS"},
                               {owner, L"APPID"},
                               {owner, L"DIMSTYLE"},
                               {owner, L"BLOCK_RECORD"}}}
{
}

AcDbHandle DatabaseState::tableHandle(const AcDbSymbolTable& table)
{
    AcDbHandle& handle = tableHandles.at(static_cast<std::size_t>(&table - tables.data()));
    if (!handle)
        handle = ObjectAccess::attach(database, std::make_unique<TableHead>(table), 0, 0).objectId().handle();
    return handle;
}

void DatabaseState::addDefaults()
{
    for (const AcDbSymbolTable& table : tables)
        tableHandle(table);
    for (const wchar_t* name : {L"ByBlock", L"ByLayer", L"Continuous"})
        tables[kLinetypes].ensure(name);
    tables[kLayers].ensure(L"0");
    tables[kTextStyles].ensure(L"Standard");
    tables[kDimStyles].ensure(L"Standard");
    tables[kRegApps].ensure(L"ACAD");
    modelSpace = EnsureSpace(tables[kBlocks], kModelSpace);
    paperSpace = EnsureSpace(tables[kBlocks], kPaperSpace);
    if (!namedObjects)
        namedObjects = addObject(std::make_unique<AcDbDictionary>(), 0, 0).handle();
}

AcDbObjectId DatabaseState::addObject(std::unique_ptr<AcDbObject> object, AcDbHandle handle, AcDbHandle owner)
{
    const AcDbObject& added = ObjectAccess::attach(database, std::move(object), handle, owner);
    otherObjects.push_back(added.objectId().handle());
    noteAppended(added);
    return added.objectId();
}

void DatabaseState::noteAppended(const AcDbObject& object)
{
    noteChange();
    noteMoved(object);
    notify(&AcDbDatabaseReactor::objectAppended, &object);
}

AcDbDatabase::AcDbDatabase(Contents contents)
    : m_serial(++g_lastSerial), m_state(std::make_unique<DatabaseState>(*this))
{
    Databases().push_back(this);
    if (contents == kBare)
        return;
    constexpr int kMillimetres = 4;
    m_state->header.set(L"$INSUNITS", {{70, kMillimetres}});
    m_state->header.set(L"$MEASUREMENT", {{70, 1}});
    m_state->addDefaults();
    m_state->savedContent = m_state->content;
}

AcDbDatabase::~AcDbDatabase()
{
    m_state->notify(&AcDbDatabaseReactor::goodbye);
    std::erase(Databases(), this);
    if (g_working == this)
        g_working = nullptr;
}

const CString& AcDbDatabase::fileName() const
{
    return m_state->fileName;
}

void AcDbDatabase::setFileName(const CString& path)
{
    m_state->fileName = path;
}

AcDbSymbolTable& AcDbDatabase::layerTable() const
{
    return m_state->tables[DatabaseState::kLayers];
}

AcDbSymbolTable& AcDbDatabase::linetypeTable() const
{
    return m_state->tables[DatabaseState::kLinetypes];
}

AcDbSymbolTable& AcDbDatabase::textStyleTable() const
{
    return m_state->tables[DatabaseState::kTextStyles];
}

AcDbSymbolTable& AcDbDatabase::dimStyleTable() const
{
    return m_state->tables[DatabaseState::kDimStyles];
}

AcDbSymbolTable& AcDbDatabase::regAppTable() const
{
    return m_state->tables[DatabaseState::kRegApps];
}

AcDbSymbolTable& AcDbDatabase::blockTable() const
{
    return m_state->tables[DatabaseState::kBlocks];
}

const AcDbBlockTableRecord& AcDbDatabase::modelSpace() const
{
    return *static_cast<const AcDbBlockTableRecord*>(m_state->objects.find(m_state->modelSpace));
}

const AcDbBlockTableRecord& AcDbDatabase::paperSpace() const
{
    return *static_cast<const AcDbBlockTableRecord*>(m_state->objects.find(m_state->paperSpace));
}

AcDbObjectId AcDbDatabase::namedObjectsDictionaryId() const
{
    return forwardId(m_state->namedObjects);
}

AcDbObjectId AcDbDatabase::idOfHandle(AcDbHandle handle) const
{
    return forwardId(m_state->objects.find(handle) ? handle : 0);
}

AcDbObjectId AcDbDatabase::addAcDbObject(std::unique_ptr<AcDbObject> object, AcDbObjectId owner)
{
    return object ? m_state->addObject(std::move(object), 0, owner.handle()) : AcDbObjectId();
}

int AcDbDatabase::openObjectCount() const
{
    return m_state->openCount;
}

void AcDbDatabase::addReactor(AcDbDatabaseReactor* reactor)
{
    auto& reactors = m_state->reactors;
    if (std::ranges::find(reactors, reactor) != reactors.end())
        return;
    const auto vacant = std::ranges::find(reactors, nullptr);
    if (vacant == reactors.end())
        reactors.push_back(reactor);
    else
        *vacant = reactor;
}

void AcDbDatabase::removeReactor(AcDbDatabaseReactor* reactor)
{
    std::ranges::replace(m_state->reactors, reactor, nullptr);
}
