#pragma once

#include "platform/database/ObjectId.h"

#include <memory>

class CCmdButton;
class CProductProperty;

// The label commands as the bridge starts them, and what the module sets up when it is loaded.
class CProductCommand {
public:
    // Each runs the operation of that name on a fresh CQuillmarkCommand.
    static void SingleLabel();
    static void AILabel();
    static void DelLabel();
    static void TransLable();
    static void GetModifylLabel(AcDbObjectIdArray& ids);
    static void ModifylLabel(const AcDbObjectIdArray& ids, const CProductProperty* edit);
    // Runs CreateProductBindLabel.
    static void ProductBindLabel();

    // The classes that drawings hold, and the service "Ormaset".
    static void RegisterEntity();
    static void unRegisterEntity();

    // The command-option bar.
    static void InitUI();
    static void ReleaseUI();
    // Null while there is none.
    static std::unique_ptr<CCmdButton> s_pcmdBtnDlg;
};
