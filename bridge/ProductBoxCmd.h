#pragma once

namespace Tolvex {

// Packing products into numbered boxes.
class ProductBoxCmd {
public:
    static void ProductBoxLabel();
    static void DelProductBoxLabel();

    // These do nothing.
    static void AutoProductBoxLabel();
    static void InsertProductBoxLabel();
};

} // namespace Tolvex
