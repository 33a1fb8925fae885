// One code must stand for one product, or a factory cuts two different stones as one. Equal products may share a code.
#pragma once

#include "model/ProductProperty.h"

#include <unordered_map>
#include <unordered_set>

class CodeOwners {
public:
    // Takes in a product. True when an earlier product with its code is a different one; the code is reported on the
    // command line, once, unless `report` is false.
    bool Add(const CProductProperty& product, bool report = true);
    // Takes in the drawing's labels and bonded pieces, as a bill collects them, with no report; but those of `checked`
    // last, with one.
    void AddDrawing(const AcDbObjectIdArray& checked = {});

private:
    std::unordered_map<CString, CProductProperty> m_first; // by code text
    std::unordered_set<CString> m_reported;
};
