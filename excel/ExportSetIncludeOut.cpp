/*
 * Keeps a flag and a number as one text in the drawing, from which the constructor reads and to
 * which the destructor writes.
 */
#include "excel/ExportSetIncludeOut.h"

#include "base/StringUtil.h"
#include "platform/database/Database.h"

#include <cmath>

namespace {
constexpr const wchar_t* kProperty = L"ExportSet";
}

CExportSetIncludeOut::CExportSetIncludeOut()
{
    const AcDbDatabase* drawing = WorkingDatabase();
    if (!drawing)
        return;
    const CStringArray fields = Split(drawing->customSummaryInfo(kProperty).value_or(CString()), L"|");
    Flag = !fields.IsEmpty() && fields[0].ToInt() == 1;
    // A number closer to 0 than 0.1 is not taken, so "1|0.05" keeps 40.
    if (fields.GetSize() > 1 && std::abs(fields[1].ToDouble()) >= 0.1)
        Value = fields[1].ToDouble();
}

CExportSetIncludeOut::~CExportSetIncludeOut()
{
    // The drawing is looked up again, since another may be the working one by now.
    if (AcDbDatabase* drawing = WorkingDatabase())
        drawing->setCustomSummaryInfo(kProperty, Format(L"%d|%.2f", Flag ? 1 : 0, Value));
}
