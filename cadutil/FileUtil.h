// Files and drawings by their paths, in which "/" and "\" both separate folders.
#pragma once

#include "platform/database/Status.h"
#include "platform/system/Array.h"

class CFileUtil {
public:
    // A file or a folder; the last name of the path may hold the wildcards * and ?.
    static int IsFileExists(const CString& path);
    // Makes the folders of the path up to its last separator; 0 when one cannot be made.
    static int MakeDir(const CString& path);
    // Appends what the user chose, and gives 0 for a cancel. The filter is "description|pattern". With `single` it asks
    // for one JPG picture, whatever the filter and the title.
    static int SelectFile(const CString& filter, const CString& title, int single, CStringArray& paths);
    // Switches to the drawing when it is open already. A ".dwg" name means the ".dxf" beside it.
    static Acad::ErrorStatus OpenOrActiveDocment(const CString& path);
    // Only from the application context; false inside a drawing's command, or when the drawing cannot be read.
    static bool OpenPrdDwg(const CString& path);
    // Finds nothing.
    static int FindFile(const CString& /*pattern*/, CString& /*found*/) { return 0; }
};
