// The bridge: everything through which a host drives the module. Call it from one thread, one call at a time.
//
// A command asks the user through the editor and reports to the user itself; a cancel ends it silently. Work that could
// not be done (a file that cannot be written) throws Error. Object ids cross as 64-bit numbers, or their decimal text.
//
// A host first completes its data folder (SetDataFolder, then InstallDefaultData), then loads the module with
// acrxEntryPoint(AcRx::kInitAppMsg, nullptr), pushes catalogues and numbering settings, and opens drawings; it unloads
// the module with AcRx::kUnloadAppMsg. While the module is not loaded, every call that needs it throws Error. No call,
// in any order, ends the host. README.md beside this file has the details, and the precision of outline points.
#pragma once

#include "bridge/BasicData.h"
#include "bridge/Common.h"
#include "bridge/ImageCmd.h"
#include "bridge/LabelSet.h"
#include "bridge/OrmasetCmd.h"
#include "bridge/ProductBoxCmd.h"
#include "bridge/ProductPrdCmd.h"
#include "bridge/QuillmarkCmd.h"
