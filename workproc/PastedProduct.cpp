#include "workproc/PastedProduct.h"

CProductProperty PastedProduct(const CProductProperty& product, const CProductBlkPaste& piece)
{
    CProductProperty pasted = std::move(*product.CutstomPasetInfo2ProductBlkInfo(piece));
    pasted.AreasAreSummed = false;
    pasted.OuterRadius = std::max(piece.m_OuterR, 0.0);
    pasted.InnerRadius = std::max(piece.m_InnerR, 0.0);
    pasted.InnerChordLength = 0;
    // An arc plate's area is its arc times its height, as on its row of the bill. The box of its plan is another stone.
    if (piece.m_ArcLength > 0 && piece.m_Height > 0) {
        pasted.ArcLength = piece.m_ArcLength;
        pasted.ArcHeight = piece.m_Height;
        pasted.ChordLength = pasted.InnerChordLength = piece.m_Length;
        pasted.Qty = pasted.ValidArea = piece.m_ArcLength * piece.m_Height / 1e6;
    }
    return pasted;
}
