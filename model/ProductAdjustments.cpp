// What may be done to a whole list before it is billed: rounding, ordering materials, custom materials.
#include "base/Rounding.h"
#include "base/StringUtil.h"
#include "model/ProductPropertyPtrList.h"

#include <cmath>

namespace {

// Exactly half a step goes down.
double NearestMultiple(double value, double step)
{
    // With a step of 5, 1248 is 249.6 steps and gives 1250, while 1247.5 is 249.5 steps and gives
    // 1245. The step must not be 0, which SetPrecision sees to.
    const double steps = std::trunc(value / step);
    return (value / step - steps > 0.5 ? steps + 1 : steps) * step;
}

// A composite product is made of the materials of its pieces.
template <class Action>
void ForEachPiece(const CProductPropertyPtrList& products, Action action)
{
    // A product without pieces is passed itself. Of a composite one only the pieces are passed, so
    // its own material fields are neither read nor changed.
    for (const auto& product : products) {
        if (product->SubProducts.IsEmpty())
            action(*product);
        for (CProductProperty& piece : product->SubProducts)
            action(piece);
    }
}

} // namespace

void CProductPropertyPtrList::SetPrecision(int mode, double step)
{
    for (const auto& product : m_records) {
        // A smaller step means no stepping. It comes before RoundSize, so that the mode has the
        // last word on the decimals. H and the pieces are not stepped.
        if (step > 0.0001) {
            product->SizeX = NearestMultiple(product->SizeX, step);
            product->SizeY = NearestMultiple(product->SizeY, step);
        }
        // Turns the area of one into that of all that the label counts. A second call would
        // multiply it again.
        if (product->LabelCount > 1)
            product->ValidArea *= product->LabelCount;
        for (double* size : {&product->SizeX, &product->SizeY, &product->H})
            *size = RoundSize(*size, mode);
        for (CProductProperty& piece : product->SubProducts)
            for (double* size : {&piece.SizeX, &piece.SizeY})
                *size = RoundSize(*size, mode);
    }
}

int CProductPropertyPtrList::GetMinBoxIndex(const CString& materialCode) const
{
    int first = 0;
    ForEachPiece(*this, [&](const CProductProperty& piece) {
        if (piece.MaterialCode.EqualsNoCase(materialCode))
            first = first <= 0 ? piece.PickBoxNumber : std::min(first, piece.PickBoxNumber);
    });
    return first;
}

void CProductPropertyPtrList::SetMatIndex(const CString& materialCode, int index)
{
    ForEachPiece(*this, [&](CProductProperty& piece) {
        if (piece.MaterialCode.EqualsNoCase(materialCode))
            piece.MaterialIndex = index;
    });
}

// An index below 0 means not set yet. The first such piece sets the index for its whole material,
// so later pieces of that material are passed over. The inner walks change no list, only indexes,
// so the outer one stays valid.
void CProductPropertyPtrList::SetMatIndexByBoxNo()
{
    ForEachPiece(*this, [&](const CProductProperty& piece) {
        if (piece.MaterialIndex < 0)
            SetMatIndex(piece.MaterialCode, GetMinBoxIndex(piece.MaterialCode));
    });
}

void CProductPropertyPtrList::AutoSetMatIndex(const CStringArray& keys)
{
    const CString order = Join(keys, L"");
    // Boxes order the materials only if the stone key comes before 箱号: 材料, 箱号 gives 0 < 2. Without
    // 箱号 Find gives -1, and nothing is done.
    const int stoneKey = order.Find(order.Contains(L"产品") ? L"产品" : L"材料");
    if (stoneKey >= 0 && stoneKey < order.Find(L"箱号"))
        SetMatIndexByBoxNo();
}

void CProductPropertyPtrList::ReplaceByCustomMat()
{
    ForEachPiece(*this, [](CProductProperty& piece) {
        if (!piece.CustomMaterial.IsEmpty())
            piece.MaterialName = piece.CustomMaterial;
    });
    // What is pasted on is cut from the stone of the body.
    for (const auto& product : m_records) {
        // This must follow the loop above, as it copies the names that the loop has put in place.
        // A composite product lends the name of its first piece.
        const bool isComposite = !product->SubProducts.IsEmpty();
        if (!isComposite && product->CustomMaterial.IsEmpty())
            continue;
        for (CProductBlkPaste& paste : product->WorkProcData.m_Pastes)
            if (!paste.m_MaterialNM.IsEmpty())
                paste.m_MaterialNM = isComposite ? product->SubProducts.front().MaterialName : product->MaterialName;
    }
}

// Fills in a shape type only where none above 0 is set, and leaves the pieces alone.
void CProductPropertyPtrList::ReplaceShapeType(const CString& kind, int shapeType)
{
    for (const auto& product : m_records)
        if (product->ShapeType <= 0 && product->KindName.EqualsNoCase(kind))
            product->ShapeType = shapeType;
}
