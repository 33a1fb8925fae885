// The bridge: everything through which a host drives the module. Call it from one thread, one call at a time.
//
// A command asks the user through the editor and reports to the user itself; a cancel ends it silently. Work that could
// not be done (a file that cannot be written) throws Error. Object ids cross as 64-bit numbers, or their decimal text.
#pragma once

#include "bridge/BasicData.h"
#include "bridge/Common.h"
#include "bridge/ImageCmd.h"
#include "bridge/LabelSet.h"
#include "bridge/OrmasetCmd.h"
#include "bridge/ProductBoxCmd.h"
#include "bridge/ProductPrdCmd.h"
#include "bridge/QuillmarkCmd.h"
