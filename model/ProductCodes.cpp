// Rewriting the codes of products: as ranges, with a prefix, or split anew.
#include "base/CodeParts.h"
#include "model/CodeRanges.h"
#include "model/ProductPropertyPtrList.h"

namespace {

void PrefixCodes(CProductProperty& product, const CString& prefix)
{
    // The code and its prefix change together, so that they still agree.
    for (CString* text : {&product.PartNO, &product.CodeVariant, &product.CodePrefix})
        *text = prefix + *text;
    if (!product.CodeParts.IsEmpty())
        product.CodeParts.front().AddPrefix(prefix);
}

} // namespace

CString CProductProperty::GetDestCodeIndex()
{
    // The collapsed ranges replace CodeParts, so the call changes the record. A single part has
    // nothing to join with.
    if (CodeParts.GetSize() > 1)
        CodeParts = CodeRanges(std::move(CodeParts)).Collapsed();
    return JoinCodes(CodeParts);
}

void CProductPropertyPtrList::AddCodePreByUseposition(const CString& usePosition, const CString& prefix)
{
    // The position of the product decides for its pieces too; theirs is not compared.
    for (const auto& product : m_records) {
        if (!product->UsePosition.EqualsNoCase(usePosition))
            continue;
        PrefixCodes(*product, prefix);
        for (CProductProperty& piece : product->SubProducts)
            PrefixCodes(piece, prefix);
    }
}

void CProductPropertyPtrList::VerifyProductData()
{
    for (const auto& product : m_records) {
        // PartNO is taken as right: where the spelled code differs by more than case, the parts
        // are split from it anew. A007B gives A00, 7 and B.
        if (product->SpelledCode().EqualsNoCase(product->PartNO))
            continue;
        const CodeParts parts = SplitProductCode(product->PartNO);
        product->CodePrefix = parts.prefix;
        product->CodeIndex = parts.number;
        product->CodePostfix = parts.postfix;
    }
}
