// Which rows the products make, and which block each belongs in. A product is one row, or one for each of its
// sub-products; each of its pasted pieces is one more.
#pragma once

#include "model/ProductPropertyPtrList.h"

#include <deque>
#include <optional>
#include <vector>

class BillRows {
public:
    // Refers to the list's records. The first sub-product of a product with pasted pieces takes its product's code.
    explicit BillRows(CProductPropertyPtrList& products);

    // The block's rows, in order. They count as placed from now on.
    std::vector<const CProductProperty*> Take(const CExcelSheetSet& block);
    std::vector<const CProductProperty*> Unplaced() const;
    // Those that more than one block has taken.
    std::vector<const CProductProperty*> Repeated() const;

private:
    struct Row {
        const CProductProperty* record;
        std::optional<int> shapeType;
        int timesPlaced = 0;
    };

    std::vector<const CProductProperty*> Placed(int leastTimes, int mostTimes) const;
    void Add(const CProductProperty& record);
    void AddPiece(CProductProperty piece, int count, const CProductProperty& product);

    std::vector<Row> m_rows;
    std::deque<CProductProperty> m_pieces;
};

// 1 when the block lists the shape type that the catalogue, or for special shapes the record, gives its kind.
int IsShapeTypeInSheetSet(const CProductProperty& record, const CExcelSheetSet& block);

// As a record's count. Throws Error, naming the product, when that cannot hold it.
short BillCount(long long count, const CProductProperty& product);

// The note of pieces that are glued together.
constexpr const wchar_t* kBondedNote = L"粘接";
