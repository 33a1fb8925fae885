// Drawings as DXF files: R12 to R2018, text or binary. Whatever we do not model is written back as it came.
#pragma once

#include "platform/database/Database.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

// Hears what was repaired, and of custom data that could not be used. Each note names the file.
using DxfNoteSink = std::function<void(const CString& note)>;

// Writes the note as a line on standard error.
void PrintDxfNote(const CString& note);

// Throws Error, with the file and the line at fault, for a file that is missing, a DWG file, or damaged beyond repair.
std::unique_ptr<AcDbDatabase> ReadDxf(const std::filesystem::path& path, const DxfNoteSink& notes = PrintDxfNote);
// The same from memory; `name` stands for the file in messages.
std::unique_ptr<AcDbDatabase> ParseDxf(std::string bytes, const CString& name, const DxfNoteSink& notes = PrintDxfNote);

// An entity of a class that was not registered when its drawing was read is kept as the ordinary entity that carries
// it. Now that its class may be registered, reads each such entity again as what it carries, in its place and under its
// handle. Data that still cannot be read is noted as damaged, and stays as it is.
void ReadCarriedAgain(AcDbDatabase& database, const DxfNoteSink& notes = PrintDxfNote);

// Saves as text, in the drawing's own version and code page, or in a later version when its contents need that. The
// drawing then has that file name and counts as unmodified. Throws Error and leaves an older file as it was.
void WriteDxf(AcDbDatabase& database, const std::filesystem::path& path);
// The bytes that WriteDxf would write.
std::string FormatDxf(AcDbDatabase& database);
