// Entities that travel as an ordinary entity with XData; docs/drawing-format.md has the layout.
#pragma once

#include "platform/database/RxClass.h"

namespace dxf {

// The XData application. Its first item is the name of the class, and the class's filed fields follow.
inline constexpr const wchar_t* kCarrierApplication = L"ORMASET";

// The class itself, or the nearest of its bases that is not carried.
inline const AcRxClass* OrdinaryBase(const AcRxClass* type)
{
    while (type->isCarried)
        type = type->myParent();
    return type;
}

} // namespace dxf
