#pragma once

#include "platform/system/TempFolder.h"
