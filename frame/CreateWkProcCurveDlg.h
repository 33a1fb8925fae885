// Asks where new process lines go, and takes their look from a line that the user picks. What it holds is remembered
// for as long as the module is loaded.
#pragma once

#include "platform/ui/Dialog.h"
#include "workproc/WkProcCurveSet.h"

class CCreateWkProcCurveDlg : public CAcUiDialog {
public:
    CCreateWkProcCurveDlg();

    // Once it has ended with OK.
    const CWkProcCurveSet& Settings() const { return m_settings; }

protected:
    void DoDataExchange(CDataExchange& exchange) override;
    void OnOK() override;

private:
    void PickReferenceLine();

    CWkProcCurveSet m_settings;
};
