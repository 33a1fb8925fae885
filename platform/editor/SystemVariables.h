// The editor's variables, by name in any case. OSMODE, CMDECHO, SHORTCUTMENU, GRIPCOLOR and GRIPSIZE belong to the
// session; USERI1 to USERI5, TILEMODE, INSUNITS, DIMSTYLE, VIEWTWIST (radians) and INSBASE to the current drawing.
#pragma once

#include "platform/geometry/Matrix.h"

#include <optional>
#include <variant>

using SysVarValue = std::variant<int, double, CString, AcGePoint3d>;

// Nothing for an unknown name.
std::optional<SysVarValue> acedGetVar(const CString& name);
// RTNORM, or RTERROR for an unknown name, the wrong type or a value out of range.
int acedSetVar(const CString& name, const SysVarValue& value);

// From the current user coordinate system to the world's.
AcGeMatrix3d acedGetCurrentUCS();
void acedSetCurrentUCS(const AcGeMatrix3d& ucsToWorld);

AcGePoint3d UcsToWorld(const AcGePoint3d& point);
AcGePoint3d WorldToUcs(const AcGePoint3d& point);
