#include "frame/ProductCommand.h"

#include "frame/CmdButton.h"
#include "frame/MultipleDim.h"
#include "frame/QuillmarkCommand.h"
#include "model/ProductBindLabel.h"
#include "model/ProductEntityBase.h"
#include "platform/database/RxClass.h"

std::unique_ptr<CCmdButton> CProductCommand::s_pcmdBtnDlg;

void CProductCommand::SingleLabel()
{
    CQuillmarkCommand().SingleLabel();
}

void CProductCommand::AILabel()
{
    CQuillmarkCommand().AILabel();
}

void CProductCommand::DelLabel()
{
    CQuillmarkCommand().DelLabel();
}

void CProductCommand::TransLable()
{
    CQuillmarkCommand().TransLable();
}

void CProductCommand::GetModifylLabel(AcDbObjectIdArray& ids)
{
    CQuillmarkCommand().GetModifylLabel(ids);
}

void CProductCommand::ModifylLabel(const AcDbObjectIdArray& ids, const CProductProperty* edit)
{
    CQuillmarkCommand().ModifylLabel(ids, edit);
}

void CProductCommand::ProductBindLabel()
{
    CQuillmarkCommand().CreateProductBindLabel();
}

void CProductCommand::RegisterEntity()
{
    CProductEntityBase::rxInit();
    Quillmark::rxInit();
    ::ProductBindLabel::rxInit();
    CMultipleDim::rxInit();
    RegisterService(L"Ormaset");
}

void CProductCommand::unRegisterEntity()
{
    UnregisterClass(CMultipleDim::desc());
    UnregisterClass(::ProductBindLabel::desc());
    UnregisterClass(Quillmark::desc());
    UnregisterClass(CProductEntityBase::desc());
}

void CProductCommand::InitUI()
{
    s_pcmdBtnDlg = std::make_unique<CCmdButton>();
    s_pcmdBtnDlg->Create(CCmdButton::IDD);
}

void CProductCommand::ReleaseUI()
{
    if (s_pcmdBtnDlg)
        s_pcmdBtnDlg->KillTimer(CCmdButton::kTimerId);
    s_pcmdBtnDlg.reset();
}
