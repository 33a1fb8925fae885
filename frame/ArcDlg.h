#pragma once

#include "platform/ui/Dialog.h"

// Asks for the height of arc plates, and how they are to be numbered. Its entries stay for the next time.
class CArcDlg : public CAcUiDialog {
public:
    static constexpr int IDD = 304;

    // The general mode is for curved mouldings, and offers no numbering by dimensions.
    enum Mode { kGeneralMode = 1, kArcMode = 2 };
    enum Result { kByOutlines = -1, kOuterArc = 0, kInnerArc = 1 };

    CArcDlg();

    // As it was last entered.
    static double PlateHeight();

    // Before the dialog runs.
    int m_Mode = kGeneralMode;
    // After IDOK.
    int m_Result = kByOutlines;

protected:
    void OnInitDialog() override;
    void DoDataExchange(CDataExchange& exchange) override;
    void OnOK() override;

private:
    void CutToGeneralPart();
    void NameKinds();
    void EnableForView(bool isFrontView);
    void PickValue(double& value);
    // False, after a message, when an entry is refused or the height is missing.
    bool TakeEntries();
    void NumberByDimensions(Result side);
    int& LastRadiusType() const;
};
