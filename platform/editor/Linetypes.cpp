#include "platform/editor/Linetypes.h"

#include "platform/database/Database.h"
#include "platform/database/SymbolRecords.h"
#include "platform/editor/Document.h"

AcDbObjectId LoadZigzagLinetype()
{
    AcDbSymbolTable& table = CurrentDatabase().linetypeTable();
    if (const AcDbObjectId id = table.getAt(L"ZIGZAG"); !id.isNull())
        return id;

    // True zigzags come from a shape file, which the program that opens the drawing may lack. Dashes show everywhere.
    auto record = std::make_unique<AcDbLinetypeTableRecord>();
    record->setName(L"ZIGZAG");
    record->setDashes({20, -5, 5, -5});
    return table.add(std::move(record));
}
