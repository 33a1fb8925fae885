// Product records that come from no drawing.
#pragma once

#include "base/StringUtil.h"
#include "model/ProductPropertyPtrList.h"

// Makes a product of 600 by 300 whose text, split fields and code parts all come from the same
// code, so that they agree.
inline CProductProperty Record(const CString& code)
{
    CProductProperty product;
    const CProductCodeSplit parts(code);
    product.PartNO = code;
    product.CodePrefix = parts.Prefix;
    product.CodeIndex = parts.Number;
    product.CodePostfix = parts.Postfix;
    product.CodeParts.Add(parts);
    product.SizeX = 600;
    product.SizeY = 300;
    // 600 by 300 millimetres is 0.18 square metres.
    product.Qty = product.ValidArea = 0.18;
    product.Number = 1;
    return product;
}

// Equal products with these codes, which are separated by blanks.
inline CProductPropertyPtrList ListOf(const CString& codes)
{
    CProductPropertyPtrList list;
    // The list takes over each new product.
    for (const CString& code : Split(codes, L" "))
        list.append(new CProductProperty(Record(code)));
    return list;
}

// Reads the stored PartNO, so a merged row appears as its range, such as A1~3.
inline CString CodesOf(const CProductPropertyPtrList& list)
{
    CStringArray codes;
    for (const auto& product : list)
        codes.Add(product->PartNO);
    return Join(codes, L" ");
}
