#pragma once

// Two export options that travel with the drawing, in its summary property "ExportSet", as in "0|40.00". They are read
// from the working drawing when this is made, and written back when it goes. Without a drawing the defaults apply.
class CExportSetIncludeOut {
public:
    static constexpr double kUsualValue = 40;

    CExportSetIncludeOut();
    virtual ~CExportSetIncludeOut();

    int Flag = 0;
    double Value = kUsualValue;
};
