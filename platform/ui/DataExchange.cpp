/*
 * An exchange goes in one of two directions, chosen by m_save: into the control when it is false,
 * out of the control when it is true. Numbers travel as text through Text and are parsed and
 * checked only on the way out. The first number refused sets m_failed, after which every later
 * exchange leaves its variable alone, while those before it have already stored theirs.
 */
#include "platform/ui/DataExchange.h"

#include "platform/editor/Output.h"
#include "platform/geometry/Limits.h"
#include "platform/system/Parsing.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogWindow.h"

#include <QLineEdit>

#include <algorithm>
#include <limits>

namespace {

CString NumberText(double value)
{
    // Fifteen significant digits show 0.1 as 0.1, where seventeen would give 0.10000000000000001.
    return Format(L"%.15g", value);
}

} // namespace

void CDataExchange::Text(int id, CString& value)
{
    if (!m_save)
        m_dialog.GetDlgItem(id).SetWindowText(value);
    else if (!m_failed)
        value = m_dialog.GetDlgItem(id).GetWindowText();
}

template <class T>
void CDataExchange::ExchangeNumber(int id, T& value, T lowest, T highest)
{
    CString text = NumberText(value);
    // When saving, this replaces the text with the entry in the control, unless an earlier entry
    // has failed.
    Text(id, text);
    if (!m_save || m_failed)
        return;

    constexpr bool kWhole = std::is_integral_v<T>;
    const std::optional<double> number = ParseNumber(text);
    const CString kind = kWhole ? L"整数" : L"数字";
    // For an int, both parsers must accept the entry. The range is then tested on the double,
    // before the cast, because casting a double that int cannot hold is undefined.
    if (!number || (kWhole && !ParseInteger(text)))
        Refuse(id, Format(L"请输入一个%s。", kind));
    else if (*number < lowest || *number > highest)
        Refuse(id, Format(L"请输入一个 %s 和 %s 之间的%s。", NumberText(lowest), NumberText(highest), kind));
    else
        value = static_cast<T>(*number);
}

void CDataExchange::Number(int id, int& value)
{
    Number(id, value, std::numeric_limits<int>::lowest(), std::numeric_limits<int>::max());
}

void CDataExchange::Number(int id, double& value)
{
    Number(id, value, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
}

void CDataExchange::Number(int id, int& value, int lowest, int highest)
{
    ExchangeNumber(id, value, lowest, highest);
}

void CDataExchange::Number(int id, double& value, double lowest, double highest)
{
    ExchangeNumber(id, value, lowest, highest);
}

void CDataExchange::Check(int id, int& value)
{
    if (!m_save)
        m_dialog.GetDlgItem(id).SetCheck(value != 0);
    else if (!m_failed)
        value = m_dialog.GetDlgItem(id).GetCheck();
}

void CDataExchange::Radio(int firstId, int& value)
{
    const std::vector<int> ids = m_dialog.Window().radioGroup(firstId);
    if (!m_save) {
        // A value outside the group, such as -1, checks nothing and leaves the buttons as they
        // are.
        if (value >= 0 && value < std::ssize(ids))
            m_dialog.GetDlgItem(ids[value]).SetCheck(true);
    } else if (!m_failed) {
        const auto chosen = std::ranges::find_if(ids, [&](int id) { return m_dialog.GetDlgItem(id).GetCheck(); });
        // With the buttons 301, 302 and 303 and 302 checked, the value is 1: a position, not an
        // id.
        value = chosen == ids.end() ? -1 : static_cast<int>(chosen - ids.begin());
    }
}

void CDataExchange::Index(int id, int& value)
{
    if (!m_save)
        m_dialog.GetComboBox(id).SetCurSel(value);
    else if (!m_failed)
        value = m_dialog.GetComboBox(id).GetCurSel();
}

void CDataExchange::Refuse(int id, const CString& message)
{
    m_failed = true;
    AfxMessageBox(message);
    // Numbers can be refused only in an edit box, since the reference cast throws std::bad_cast
    // for a widget that is no QLineEdit.
    auto& edit = dynamic_cast<QLineEdit&>(m_dialog.Window().control(id));
    edit.setFocus();
    edit.selectAll();
}
