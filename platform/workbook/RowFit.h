// A spreadsheet program grows a row when wrapped text is entered into it, but not every one does so when it opens or
// prints a file. So the heights are estimated here, on the generous side.
#pragma once

namespace xlsx {

class SharedStrings;
class Sheet;
class Styles;

// Rows with a fixed height keep it.
void FitRowsToWrappedText(Sheet& sheet, const Styles& styles, const SharedStrings& strings);

} // namespace xlsx
