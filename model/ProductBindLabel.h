// The one label of several pieces that are bonded into a product. It is filed like any other label.
#pragma once

#include "model/Quillmark.h"

class ProductBindLabel : public Quillmark {
    DECLARE_DB_CLASS(ProductBindLabel, Quillmark)

    static void rxInit(void (* /*onAppNameChange*/)() = nullptr) { RegisterClass(desc()); }
    static std::wstring_view className() { return desc()->name(); }

    // Known only until the drawing is closed. The pieces themselves remember their parent.
    AcDbObjectIdArray BoundLabelIds;
};

// Part of the interface, without content.
class ProductBase {};
