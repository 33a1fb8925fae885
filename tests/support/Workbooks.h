// Small templates for tests, and a look inside the workbooks that come of them.
#pragma once

#include "platform/workbook/Worksheet.h"

#include <filesystem>
#include <string>

// A template with one sheet, named 生产单, whose <worksheet> element has these children.
void WriteTemplate(const std::filesystem::path& path, const std::string& sheetChildren = "<sheetData/>");

std::string WorkbookPart(const std::filesystem::path& workbook, const std::string& part = "xl/worksheets/sheet1.xml");

// A text in single quotes, a number as it is, and nothing for any other cell.
std::string Shown(const Worksheet& sheet, const std::string& cell);
// The formula of a cell in the XML of a sheet, with its "="; empty when it has none.
std::string FormulaIn(const std::string& sheetXml, const std::string& cell);
