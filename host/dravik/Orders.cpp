// The orders live in orders.db in the data folder: a table for each kind of row, and a column for each member.
#include "bridge/DravikOrders.h"
#include "platform/system/Error.h"
#include "platform/system/Files.h"
#include "platform/system/Folders.h"

#include <sqlite3.h>

namespace Dravik {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// How long to wait for another program that is using the file.
constexpr int kBusyMilliseconds = 5000;

OrderStore* g_openStore = nullptr;

#define COLUMN(member) visit(#member, row.member)

void ForEachColumn(const ProductPrdDetail& row, auto visit)
{
    COLUMN(PrdCode), COLUMN(CADItemID), COLUMN(Position), COLUMN(PartNO);
    COLUMN(ItemNM), COLUMN(ItemCD), COLUMN(MaterialNM), COLUMN(MaterialCD), COLUMN(SurfaceNM), COLUMN(SurfaceCD);
    COLUMN(Size1), COLUMN(Size2), COLUMN(Size4), COLUMN(Number), COLUMN(Qty);
    COLUMN(CodeAddPrefix), COLUMN(CodePrefix), COLUMN(CodePostfix), COLUMN(CodeIndex);
    COLUMN(PickBoxNOPrefix), COLUMN(PickBoxNumber), COLUMN(PickBoxNOPostfix), COLUMN(PackageNO);
}

void ForEachColumn(const CADRouting& row, auto visit)
{
    COLUMN(PrdCode), COLUMN(SerialNO), COLUMN(CADItemID), COLUMN(ItemCD), COLUMN(ItemNM), COLUMN(Qty), COLUMN(UOM);
    COLUMN(Params), COLUMN(FormulaID), COLUMN(Formula), COLUMN(IsSide);
    COLUMN(SideFormulaID), COLUMN(SideFormulaNM), COLUMN(SideFormulaType), COLUMN(SideFormula), COLUMN(SideGraphicID);
}

#undef COLUMN

template <class Row>
const std::string kTable = std::is_same_v<Row, CADRouting> ? "CADRouting" : "ProductPrdDetail";

template <class Value>
const char* SqlType(const Value&)
{
    return std::is_same_v<Value, CString> ? "TEXT" : std::is_integral_v<Value> ? "INTEGER" : "REAL";
}

template <class Value>
const char* SqlType(const std::optional<Value>&)
{
    return SqlType(Value());
}

template <class Value>
int Bind(sqlite3_stmt* statement, int place, const Value& value)
{
    if constexpr (std::is_same_v<Value, CString>) {
        const std::string text = value.Utf8();
        return sqlite3_bind_text(statement, place, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    } else if constexpr (std::is_integral_v<Value>) {
        return sqlite3_bind_int64(statement, place, value);
    } else if constexpr (std::is_floating_point_v<Value>) {
        return sqlite3_bind_double(statement, place, value);
    } else {
        return value ? Bind(statement, place, *value) : sqlite3_bind_null(statement, place);
    }
}

} // namespace

// The file, with a transaction open on it. Closing it without a commit rolls that back.
class OrderStore {
public:
    OrderStore()
    {
        sqlite3* connection = nullptr;
        const int status = sqlite3_open_v2(m_path.c_str(), &connection,
                                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        m_connection.reset(connection);
        Check(status);
        sqlite3_busy_timeout(connection, kBusyMilliseconds);
        Execute("BEGIN IMMEDIATE");
        CreateTable<ProductPrdDetail>();
        CreateTable<CADRouting>();
    }

    void Execute(const std::string& sql) { Run(Prepare(sql)); }

    template <class Row>
    bool Delete(const CString& prdCode)
    {
        const Statement statement = Prepare("DELETE FROM " + kTable<Row> + " WHERE PrdCode = ?");
        Check(Bind(statement.get(), 1, prdCode));
        Run(statement);
        return sqlite3_changes(m_connection.get()) > 0;
    }

    template <class Row>
    void Insert(const std::vector<Row>& rows)
    {
        const std::string names = ListColumns<Row>([](const char* name, const auto&) { return std::string(name); });
        const std::string places = ListColumns<Row>([](const char*, const auto&) { return "?"; });
        const Statement statement = Prepare("INSERT INTO " + kTable<Row> + " (" + names + ") VALUES (" + places + ")");
        for (const Row& row : rows) {
            int place = 0;
            ForEachColumn(row, [&](const char*, const auto& value) { Check(Bind(statement.get(), ++place, value)); });
            Run(statement);
        }
    }

private:
    template <class Row>
    static std::string ListColumns(auto describe)
    {
        std::string list;
        ForEachColumn(Row(), [&](const char* name, const auto& value) {
            list.append(list.empty() ? "" : ", ").append(describe(name, value));
        });
        return list;
    }

    template <class Row>
    void CreateTable()
    {
        const std::string columns = ListColumns<Row>(
            [](const char* name, const auto& value) { return std::string(name) + ' ' + SqlType(value); });
        Execute("CREATE TABLE IF NOT EXISTS " + kTable<Row> + " (" + columns + ")");
        Execute("CREATE INDEX IF NOT EXISTS " + kTable<Row> + "ByOrder ON " + kTable<Row> + " (PrdCode)");
    }

    Statement Prepare(const std::string& sql)
    {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(m_connection.get(), sql.c_str(), -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    void Run(const Statement& statement)
    {
        Check(sqlite3_step(statement.get()));
        sqlite3_reset(statement.get());
    }

    void Check(int status) const
    {
        if (status != SQLITE_OK && status != SQLITE_DONE)
            throw Error(Format(L"%s: 无法保存生产单数据 (%s)", ToText(m_path),
                               CString::FromUtf8(sqlite3_errmsg(m_connection.get()))));
    }

    const std::filesystem::path m_path = std::filesystem::absolute(DataFolder() / "orders.db");
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> m_connection{nullptr, sqlite3_close};
};

OrderTransaction::OrderTransaction()
{
    if (!g_openStore) {
        m_store = std::make_unique<OrderStore>();
        g_openStore = m_store.get();
    }
}

OrderTransaction::~OrderTransaction()
{
    if (m_store)
        g_openStore = nullptr;
}

void OrderTransaction::Commit()
{
    if (m_store)
        m_store->Execute("COMMIT");
}

namespace {

template <class Row>
bool DeleteRows(const CString& prdCode)
{
    OrderTransaction transaction;
    const bool wereThere = g_openStore->Delete<Row>(prdCode);
    transaction.Commit();
    return wereThere;
}

template <class Row>
void AddRows(const std::vector<Row>& rows)
{
    OrderTransaction transaction;
    g_openStore->Insert(rows);
    transaction.Commit();
}

} // namespace

bool ProductPrdDetail::Delete(const CString& prdCode) const
{
    return DeleteRows<ProductPrdDetail>(prdCode);
}

void ProductPrdDetail::AddList(const std::vector<ProductPrdDetail>& rows) const
{
    AddRows(rows);
}

bool CADRouting::Delete(const CString& prdCode) const
{
    return DeleteRows<CADRouting>(prdCode);
}

void CADRouting::AddList(const std::vector<CADRouting>& rows) const
{
    AddRows(rows);
}

} // namespace Dravik
