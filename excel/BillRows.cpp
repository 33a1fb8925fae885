/*
 * Flattens products into bill rows and deals them out to layout blocks by shape type. The BillRows
 * constructor fixes each row's shape type once; Take filters by it and counts placements, and
 * Unplaced and Repeated read those counts, so they mean something only after the blocks have taken
 * their rows. Rows point at the list's own records or at copies in m_pieces, so results last no
 * longer than the list and the BillRows object.
 */
#include "excel/BillRows.h"

#include "base/Rounding.h"
#include "excel/ExcelSheetSet.h"
#include "model/Catalogues.h"
#include "model/ShapeTypes.h"
#include "platform/system/Error.h"
#include "workproc/PastedProduct.h"

#include <climits>
#include <optional>
#include <utility>

namespace {

// These shape types are taken from the record, whatever the catalogue says.
constexpr int kFirstSpecialShape = 8;
constexpr int kLastSpecialShape = 25;

std::optional<int> BillShapeType(const CProductProperty& record)
{
    const CProductDefine& definition = record.ProductDefine;
    if (definition.ItemNM.IsEmpty() || definition.ItemCD.IsEmpty())
        return std::nullopt;
    // A record with shape type 10 keeps it without a lookup. One with type 3 gets the catalogue's
    // type for its name and code, or 0 when the catalogue lacks the pair.
    if (record.ShapeType >= kFirstSpecialShape && record.ShapeType <= kLastSpecialShape)
        return record.ShapeType;
    CProcessStateRecord kind;
    return g_StateRecList.FindByNameAndCD(definition.ItemNM, definition.ItemCD, kind) ? kind.ShapeType : 0;
}

void MarkAsBonded(CProductProperty& piece, const CProductProperty& product)
{
    piece.CodeParts = product.CodeParts;
    // The note "A" becomes "A;粘接". A note that holds the word already stays as it is, so a carrier
    // marked once per pasted piece gets it once.
    if (piece.Note.IsEmpty())
        piece.Note = kBondedNote;
    else if (!piece.Note.Contains(kBondedNote))
        piece.Note += CString(L";") + kBondedNote;
}

// Rows show and are placed by their definition, so a piece gets one from its own values. Where it has none, the
// product's stand.
void DefineByOwnValues(CProductProperty& piece, const CProductProperty& product)
{
    CProductDefine& definition = piece.ProductDefine;
    if (definition.ItemNM.IsEmpty())
        definition = product.ProductDefine;
    if (!piece.KindName.IsEmpty()) {
        definition.ItemNM = piece.KindName;
        definition.ShapeType = static_cast<short>(piece.ShapeType);
        if (CProcessStateRecord kind; !piece.KindCode.IsEmpty())
            definition.ItemCD = piece.KindCode;
        else if (g_StateRecList.FindByName(piece.KindName, kind))
            definition.ItemCD = kind.Code;
    }
    if (!piece.MaterialName.IsEmpty())
        std::tie(definition.MaterialNM, definition.MaterialCD) = std::tie(piece.MaterialName, piece.MaterialCode);
    if (!piece.SurfaceName.IsEmpty())
        std::tie(definition.SurfaceNM, definition.SurfaceCD) = std::tie(piece.SurfaceName, piece.SurfaceCode);
    if (piece.Thickness > 0)
        definition.Thickness = TruncateToInt(piece.Thickness);
}

} // namespace

BillRows::BillRows(CProductPropertyPtrList& products)
{
    for (const auto& product : products) {
        if (product->SubProducts.IsEmpty())
            Add(*product);
        for (CProductProperty piece : product->SubProducts) {
            MarkAsBonded(piece, *product);
            // Read before the call: the order in which arguments are evaluated is unspecified, so
            // the move could otherwise empty the piece first.
            const int count = piece.Number;
            AddPiece(std::move(piece), count, *product);
        }
        for (const CProductBlkPaste& piece : product->WorkProcData.m_Pastes) {
            // A reference into the list, unlike the copies above, so the mark on a first
            // sub-product outlasts this constructor.
            CProductProperty& carrier = product->SubProducts.IsEmpty() ? *product : product->SubProducts.front();
            if (&carrier != product.get())
                MarkAsBonded(carrier, *product);
            AddPiece(PastedProduct(carrier, piece), piece.m_Count, *product);
        }
    }
}

void BillRows::Add(const CProductProperty& record)
{
    m_rows.push_back({&record, BillShapeType(record)});
}

// The count is that in one product.
void BillRows::AddPiece(CProductProperty piece, int count, const CProductProperty& product)
{
    // The count is multiplied in 64 bits: 300 pieces in each of 200 products give 60000, which
    // BillCount refuses instead of letting it wrap.
    piece.Number = BillCount(1LL * count * product.Number, product);
    piece.PageNo = product.PageNo;
    DefineByOwnValues(piece, product);
    // The row keeps a pointer to the new element. A deque leaves its elements in place when it
    // grows at the end; a vector would not.
    Add(m_pieces.emplace_back(std::move(piece)));
}

std::vector<const CProductProperty*> BillRows::Take(const CExcelSheetSet& block)
{
    std::vector<const CProductProperty*> taken;
    for (Row& row : m_rows) {
        // A row without a shape type fits no block and stays unplaced. A taken row stays in
        // m_rows, so a second block that lists its type takes it again.
        if (row.shapeType && block.ShapeType.contains(*row.shapeType)) {
            ++row.timesPlaced;
            taken.push_back(row.record);
        }
    }
    return taken;
}

std::vector<const CProductProperty*> BillRows::Unplaced() const
{
    return Placed(0, 0);
}

std::vector<const CProductProperty*> BillRows::Repeated() const
{
    return Placed(2, INT_MAX);
}

std::vector<const CProductProperty*> BillRows::Placed(int leastTimes, int mostTimes) const
{
    std::vector<const CProductProperty*> found;
    for (const Row& row : m_rows)
        if (row.timesPlaced >= leastTimes && row.timesPlaced <= mostTimes)
            found.push_back(row.record);
    return found;
}

int IsShapeTypeInSheetSet(const CProductProperty& record, const CExcelSheetSet& block)
{
    const std::optional<int> shapeType = BillShapeType(record);
    return shapeType && block.ShapeType.contains(*shapeType);
}

short BillCount(long long count, const CProductProperty& product)
{
    if (!std::in_range<short>(count))
        throw Error(Format(L"产品%s的数量过大: %d", product.PartNO, count));
    return static_cast<short>(count);
}

void CProductPropertyPtrList::SplitByShapeType(const CExcelSheetSet& block, CProductPropertyPtrList& rows)
{
    BillRows all(*this);
    // Copies, because the pieces belong to the local BillRows and end with it.
    for (const CProductProperty* row : all.Take(block))
        rows.append(std::make_unique<CProductProperty>(*row));
}

void CProductPropertyPtrList::SetHeadTitleIndex()
{
    if (g_ExcelSheetSetList.isEmpty())
        LoadExcelSheetSets(g_ExcelSheetSetList);
    // Goes by the record's own shape type, without the catalogue lookup of BillShapeType.
    for (const auto& product : m_records)
        product->BillBlockIndex = FindSheetSetByShapeType(g_ExcelSheetSetList, product->ShapeType);
}

void CProductPropertyPtrList::TempSetShapeType()
{
    const std::pair<int, const wchar_t*> kinds[] = {
        {8, kKindInlay}, {9, L"实心柱"}, {10, L"实心柱头"}, {11, L"实心柱座"}, {12, L"实心柱身"}};
    // A type that no block lists is passed over, and a record with a type above 0 keeps it. The
    // types set here lie in the special range, so BillShapeType later takes them from the record.
    for (const auto& [shapeType, kind] : kinds) {
        if (FindSheetSetByShapeType(g_ExcelSheetSetList, shapeType) < 0)
            continue;
        for (const auto& product : m_records)
            if (product->ShapeType <= 0 && product->KindName == kind)
                product->ShapeType = shapeType;
    }
}
