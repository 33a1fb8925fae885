// The texts of the working drawing: styles, plain strings, and the values that dimensions show.
#pragma once

#include "platform/database/ObjectId.h"
#include "platform/database/Open.h"
#include "platform/system/Array.h"

class AcDbDimension;
class AcDbMText;
class AcDbText;

class CTextUtil {
public:
    // In table order. The array is emptied first.
    static void GetAllTextStyleName(CStringArray& names);
    static AcDbObjectId GetTextStyleId(const CString& name);
    static Acad::ErrorStatus GetTextStyleName(AcDbObjectId style, CString& name);
    // Finds the style, or makes it for an .shx file or a typeface.
    static int MakeTextStyle(AcDbObjectId& style, const CString& name, const CString& font);

    // Without its formatting.
    static CString GetMTextString(const AcDbMText* text);
    // Of a plain TEXT or an MTEXT; empty for anything else, labels and attributes too.
    static CString GetTextString(AcDbObjectId id);

    // In whole millimetres. Draughtsmen write allowances into a dimension's text or suffix ("<>+20", "600=500+100"),
    // and these count. An override that is no formula gives 0.
    static double GetDimValue(const AcDbDimension* dimension);
    static double GetDimValue(AcDbObjectId id);

    // One click, also inside a block. 0 for a cancel; after 1 the output is still unchanged when nothing was there.
    static int PickDimValue(double& value);
    static int PickTextStr(CString& text);

    // Opens a TEXT that holds a product code with a number above 0. An MTEXT with such a code is replaced by a TEXT.
    static int OpenAsText(Opened<AcDbText>& text, AcDbObjectId id);
    static void ParseCode(const CString& code, long& number, CString& prefix, CString& postfix);
};

// A dimension's text without the formatting codes inside its braces: {\fArial|b0;500}+20 gives 500+20.
CString WithoutFormatCodes(const CString& text);
