// The dimension variables that decide how a dimension looks and reads. A style holds a set of them, and a dimension may
// override any. Sizes are multiplied by dimscale when drawn; switches are 0 or 1.
#pragma once

#include "platform/database/ObjectId.h"
#include "platform/system/String.h"

struct DimVars {
    double dimscale = 1;
    double dimasz = 2.5;   // arrow size
    double dimtsz = 0;     // when positive, ticks of this size replace the arrows
    double dimexo = 0.625; // gap between a measured point and its extension line
    double dimexe = 1.25;  // extension lines reach this far beyond the dimension line
    double dimdle = 0;     // with ticks, the dimension line reaches this far beyond them
    double dimtxt = 2.5;   // text height
    double dimgap = 0.625; // around the text
    double dimlfac = 1;    // lengths are multiplied by this
    double dimrnd = 0;     // and rounded to a multiple of this
    int dimdec = 2;        // decimals of lengths
    int dimadec = 0;       // decimals of angles; negative: as dimdec
    int dimzin = 8;        // 4 drops a leading zero, 8 trailing zeros
    int dimdsep = L'.';    // decimal separator; NUL is a point
    int dimtad = 1;        // 0: the text breaks the dimension line; otherwise it stands above it
    int dimtih = 0;        // text between the extension lines is level
    int dimtoh = 0;        // text outside them is level
    int dimtix = 0;        // text stays inside even where it does not fit
    int dimtofl = 1;       // the line is drawn inside even when the arrows are outside
    int dimse1 = 0;        // no first extension line
    int dimse2 = 0;        // no second one
    int dimsah = 0;        // dimblk1 and dimblk2 apply in place of dimblk
    int dimclrd = 0;       // colour indexes: dimension line,
    int dimclre = 0;       // extension lines,
    int dimclrt = 0;       // text
    CString dimpost;       // a suffix, or a pattern in which "<>" is the value
    CString dimblk;        // name of the arrow block; empty for the filled arrow
    CString dimblk1;
    CString dimblk2;
    AcDbObjectId dimtxsty; // text style

    bool operator==(const DimVars&) const = default;

    // 0 means "fit the viewport", which in model space is 1.
    double scale() const { return dimscale > 0 ? dimscale : 1; }
    // The arrow block of end 0 or 1.
    const CString& arrowBlock(int end) const { return !dimsah ? dimblk : end == 0 ? dimblk1 : dimblk2; }
    bool hasTick(int end) const;

    // The value as a dimension shows it, without dimlfac and dimpost.
    CString formatLength(double length) const;
    CString formatAngle(double radians) const;
};
