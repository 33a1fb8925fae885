// The commands that get product data out of the drawing for production.
#pragma once

class CProductPropertyPtrList;

class CPrdCommand {
public:
    // Writes the production bill of the labels that the user selects. The list is left with the bill's products, sorted
    // and merged. Throws Error when the bill cannot be written.
    static void GetProductData(CProductPropertyPtrList& products);

    // Part of the interface, without effect.
    static void Report() {}
    static void EXCEL() {}
};
