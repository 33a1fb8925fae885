// A workbook is made from a template, edited in memory and written as a new .xlsx file. Whatever the template holds and
// nobody touches is written back as it came. Every failure throws Error.
#pragma once

#include "platform/workbook/Worksheet.h"

#include <filesystem>
#include <memory>
#include <optional>

class Workbook {
public:
    // An old binary template is converted by LibreOffice, where that is installed.
    explicit Workbook(const std::filesystem::path& templateFile);

    int sheetCount() const;
    // Counted from 0.
    Worksheet sheet(int index) const;
    // An empty sheet.
    Worksheet addSheetAfter(const Worksheet& previous);

    // Writes NAME.xlsx, or NAME-2.xlsx and so on when that is taken, whole or not at all, and gives its path. The
    // folder is made if it is missing. Whatever the name holds, the file lies in that folder.
    std::filesystem::path saveAsNew(const std::filesystem::path& folder, const CString& name) const;

private:
    std::shared_ptr<xlsx::Book> m_book;
};

// The file that stands for a template name: for a name ending in ".xlt", the ".xltx" or ".xlsx" beside it comes first.
std::optional<std::filesystem::path> FindWorkbookTemplate(const std::filesystem::path& path);
