#pragma once

#include "bridge/Dravik.h"
#include "platform/ui/Dialog.h"

// Shows one label, and finds out what the user changes.
class LabelDlg : public CDialog {
public:
    static constexpr int IDD = 900;

    // The label has its whole definition.
    explicit LabelDlg(Dravik::ProductProperty label) : CDialog(IDD), m_label(std::move(label)) {}

    // After IDOK: "unchanged" in all that the user left as it was shown. Nothing when that is everything.
    const std::optional<Dravik::ProductProperty>& Changes() const { return m_changes; }

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    Dravik::ProductProperty m_label;
    std::optional<Dravik::ProductProperty> m_changes;
};
