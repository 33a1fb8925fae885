// The list as a container, and the questions and filters that look at one record at a time.
#include "model/ProductPropertyPtrList.h"

#include <tuple>

namespace {

// Gives whether anything of the product is left.
bool KeepPiecesWithFlag(CProductProperty& product, int processFlag)
{
    const int otherFlag = 1 - processFlag;
    CProductWorkProcData& processing = product.WorkProcData;
    if (processFlag == 0 || product.SubProducts.IsEmpty())
        std::erase_if(processing.m_Pastes, [&](const auto& paste) { return !paste.m_ProcessFlag != !processFlag; });
    if (product.SubProducts.IsEmpty())
        return product.ProcessFlag != otherFlag || !processing.m_Pastes.IsEmpty();

    // The process lengths belong to the first piece.
    if (product.SubProducts.front().ProcessFlag == otherFlag)
        processing.m_Dists.RemoveAll();
    std::erase_if(product.SubProducts, [&](const auto& piece) { return piece.ProcessFlag == otherFlag; });
    return !product.SubProducts.IsEmpty();
}

} // namespace

int CProductPropertyPtrList::append(std::unique_ptr<CProductProperty> record)
{
    m_records.push_back(std::move(record));
    return length() - 1;
}

void CProductPropertyPtrList::ReleaseBlockInfoArrayData()
{
    // Records are mostly made in the order of the list, and memory that goes back in the reverse order of its making
    // costs the allocator least: a long list is freed in less than half the time.
    while (!m_records.empty())
        m_records.pop_back();
}

void CProductPropertyPtrList::setAt(int index, CProductProperty* record)
{
    if (index < 0 || index >= length())
        return;
    std::ignore = m_records[index].release();
    m_records[index].reset(record);
}

void CProductPropertyPtrList::removeAt(int index)
{
    if (index < 0 || index >= length())
        return;
    setAt(index, nullptr);
    m_records.erase(m_records.begin() + index);
}

int CProductPropertyPtrList::FindProductBlk(const CString& usePosition, const CString& kind, const CString& material,
                                            const CString& surface, const CString& code, CProductProperty& found) const
{
    for (const auto& product : m_records) {
        if (product->PartNO == code && product->UsePosition.EqualsNoCase(usePosition) &&
            product->KindName.EqualsNoCase(kind) && product->MaterialName.EqualsNoCase(material) &&
            product->SurfaceName.EqualsNoCase(surface)) {
            found = *product;
            return 1;
        }
    }
    return 0;
}

int CProductPropertyPtrList::HasSuit() const
{
    return std::ranges::any_of(m_records, [](const auto& product) { return product->SuitCount > 1; });
}

int CProductPropertyPtrList::IsPasteProductHasMultiMat() const
{
    const auto differ = [](const auto& a, const auto& b) { return !a.MaterialCode.EqualsNoCase(b.MaterialCode); };
    return std::ranges::any_of(m_records, [&](const auto& product) {
        return std::ranges::adjacent_find(product->SubProducts, differ) != product->SubProducts.end();
    });
}

void CProductPropertyPtrList::SplitProc(int processFlag)
{
    if (processFlag == 0 || processFlag == 1)
        std::erase_if(m_records, [&](const auto& product) { return !KeepPiecesWithFlag(*product, processFlag); });
}
