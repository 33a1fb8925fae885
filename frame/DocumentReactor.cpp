#include "frame/DocumentReactor.h"

#include <algorithm>

void CDocumentReactor::documentLockModeChanged(AcApDocument*, AcAp::DocLockMode, AcAp::DocLockMode,
                                               const CString& commandName)
{
    constexpr const wchar_t* kEditingCommands[] = {L"properties", L"ddedit", L"refedit", L"bedit", L"imageadjust"};
    const auto isStarting = [&](const wchar_t* name) { return commandName.EqualsNoCase(name); };
    if (m_isArmed && std::ranges::any_of(kEditingCommands, isStarting)) {
        m_isArmed = false;
        veto();
    }
}
