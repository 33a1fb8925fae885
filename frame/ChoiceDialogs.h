// Dialogs that are nothing but a set of buttons: pressing one is the answer.
#pragma once

#include "platform/ui/Dialog.h"

#include <initializer_list>

class CChoiceDlg : public CAcUiDialog {
public:
    // The place of the pressed button in the list, counted from 1; 0 until one is pressed.
    int Choice() const { return m_choice; }

protected:
    CChoiceDlg(int templateId, std::initializer_list<int> buttons) : CAcUiDialog(templateId)
    {
        for (int choice = 0; const int button : buttons) {
            OnClick(button, [this, choice = ++choice] {
                m_choice = choice;
                OnOK();
            });
        }
    }

private:
    int m_choice = 0;
};

class CDwgCheckDlg : public CChoiceDlg {
public:
    enum { kTypedOverDimensions = 1, kStrayDimensions, kSlantedLines, kRaisedCurves, kOpenEnds };

    CDwgCheckDlg() : CChoiceDlg(106, {106, 107, 108, 109, 110}) {}
};

class CFilterSelectDlg : public CChoiceDlg {
public:
    enum { kDimensions = 1, kCurves, kLines, kHatches, kLabels, kAllTexts, kSingleLineTexts, kMultilineTexts };

    CFilterSelectDlg() : CChoiceDlg(104, {675, 734, 733, 676, 680, 679, 677, 678}) {}
};
