#include "bridge/LabelSet.h"

#include "base/Rounding.h"
#include "bridge/Conversions.h"
#include "frame/QuillmarkCommand.h"
#include "model/QuillmarkSet.h"

namespace Tolvex {

LabelSet& LabelSet::Instance()
{
    static LabelSet instance;
    return instance;
}

LabelSet::LabelSet() : m_pImp(std::make_unique<CQuillmarkSet>()) {}

LabelSet::LabelSet(const CString& positon, int nCodeIndex, const CString& CodePrefix, const CString& sCodePostfix,
                   double DwgRotation, int nSortDir)
    : m_pImp(std::make_unique<CQuillmarkSet>(
          CQuillmarkSet{positon, nCodeIndex, CodePrefix, sCodePostfix, DwgRotation, nSortDir}))
{
}

LabelSet::~LabelSet()
{
    if (CQuillmarkCommand::GetCQuillmarkSet() == Native())
        CQuillmarkCommand::SetQuillmarkSet(nullptr);
}

void LabelSet::SetLabelSet(const Dravik::LableSet& set)
{
    auto settings = std::make_unique<CQuillmarkSet>(CQuillmarkSet{
        .Position = set.Position,
        .CodeIndex = set.CodeIndex,
        .CodePrefix = set.CodePrefix,
        .CodePostfix = set.CodePostfix,
        .DwgRotation = set.DwgRotation,
        .SortMode = set.SortMode,
        .CreateCodeMode = set.CreateCodeMode,
        .TextStyle = set.TextStyle,
        .TextHeight = TruncateToInt(set.TextHeight),
        .TextOblique = set.TextOblique,
    });
    if (set.ProductDef) {
        CopyDefinition(*set.ProductDef, settings->ProductDef);
        settings->ProductDef.ShapeType = static_cast<short>(set.ProductDef->ShapeType);
    }
    CQuillmarkCommand::SetQuillmarkSet(settings.get());
    m_pImp = std::move(settings);
}

void LabelSet::SetProductDefine(const Dravik::ProductDefine& productDef)
{
    CopyDefinition(productDef, m_pImp->ProductDef);
}

int LabelSet::GetCodeIndex() const
{
    return m_pImp->CodeIndex;
}

} // namespace Tolvex
