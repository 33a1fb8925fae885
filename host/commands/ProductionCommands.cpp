// The production bill.
#include "bridge/ProductPrdCmd.h"
#include "host/commands/Commands.h"

void AddProductionCommands()
{
    AddCommand(L"EXCEL", [](CommandKeys& keys) {
        const CString order = keys.take<CString>(L"PrdCode").value_or(CString());
        keys.finish();
        Tolvex::ProductPrdCmd().EXCEL(order);
    });
    AddCommand(L"Report", [] { Tolvex::ProductPrdCmd().Report(); });
}
