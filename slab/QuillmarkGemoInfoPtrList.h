// The outlines that the host asks for when it does its own nesting, in drawing coordinates.
#pragma once

#include "model/QuillmarkGemoInfo.h"

// Both builders let the user select, and append to what the list holds. They have prompts of their own.
class CQuillmarkGemoInfoPtrList : public AcArray<CQuillmarkGemoInfo> {
public:
    // By use position, kind, surface and code. An arc gives only its ends; a product without a region is left out.
    void GetProductGeom(const CString& unusedPrompt);
    // The corners of each slab's extents, counter-clockwise from the lower left one and back to it.
    void GetDaBanGeom(const CString& unusedPrompt);
};
