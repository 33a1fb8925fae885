// Where bills and reports come from and go to: a template in the data folder, and a new file for the user.
#pragma once

#include "platform/workbook/Workbook.h"

#include <filesystem>

// Empty, as at first, means the folder of the current drawing, or the current folder while that has none.
void SetWorkbookFolder(const std::filesystem::path& folder);

// For as long as this lives, new workbooks are named after the hint (an order code) and not after the drawing.
class WorkbookNameHint {
public:
    explicit WorkbookNameHint(const CString& hint);
    ~WorkbookNameHint();
    WorkbookNameHint(const WorkbookNameHint&) = delete;
    WorkbookNameHint& operator=(const WorkbookNameHint&) = delete;

private:
    CString m_earlier;
};

// A new workbook, with at least one sheet, from a template in the data folder. Throws Error; for a template that is
// not there, with the message given.
Workbook NewWorkbook(const CString& templateName, const CString& missingMessage = L"没有找到模版文档");

// Writes the workbook as TITLE-HINT.xlsx, never in place of an earlier one, and shows it to the user. Throws Error.
void ShowWorkbook(const Workbook& workbook, const CString& title);
