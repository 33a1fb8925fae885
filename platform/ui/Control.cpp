#include "platform/ui/Control.h"

#include "platform/ui/Toolkit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

CString CControl::GetWindowText() const
{
    if (const auto* combo = qobject_cast<QComboBox*>(m_widget))
        return FromQt(combo->currentText());
    if (const auto* group = qobject_cast<QGroupBox*>(m_widget))
        return FromQt(group->title());
    if (const auto* button = qobject_cast<QAbstractButton*>(m_widget))
        return FromQt(button->text().replace("&&", "&"));
    return FromQt(m_widget->property("text").toString());
}

void CControl::SetWindowText(const CString& text)
{
    // Setting the same text again would move the caret of an edit box that the user is typing in.
    if (text == GetWindowText())
        return;
    if (auto* combo = qobject_cast<QComboBox*>(m_widget)) {
        if (const int index = combo->findText(ToQt(text), Qt::MatchFixedString); index >= 0)
            combo->setCurrentIndex(index);
    } else if (auto* group = qobject_cast<QGroupBox*>(m_widget)) {
        group->setTitle(ToQt(text));
    } else if (auto* button = qobject_cast<QAbstractButton*>(m_widget)) {
        button->setText(ToQt(text).replace("&", "&&"));
    } else {
        m_widget->setProperty("text", ToQt(text));
    }
}

void CControl::EnableWindow(bool enable)
{
    m_widget->setEnabled(enable);
}

void CControl::ShowWindow(bool show)
{
    m_widget->setVisible(show);
}

void CControl::SetReadOnly(bool readOnly)
{
    auto& edit = dynamic_cast<QLineEdit&>(*m_widget);
    edit.setReadOnly(readOnly);
    QPalette palette;
    if (readOnly)
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    edit.setPalette(palette);
}

bool CControl::GetCheck() const
{
    return dynamic_cast<QAbstractButton&>(*m_widget).isChecked();
}

void CControl::SetCheck(bool checked)
{
    dynamic_cast<QAbstractButton&>(*m_widget).setChecked(checked);
}

CRect CControl::GetWindowRect() const
{
    return FromQt(m_widget->geometry());
}

void CControl::MoveWindow(const CRect& place)
{
    m_widget->setGeometry(ToQt(place));
}

void CComboBox::ResetContent()
{
    dynamic_cast<QComboBox&>(*m_widget).clear();
}

void CComboBox::AddString(const CString& entry)
{
    auto& combo = dynamic_cast<QComboBox&>(*m_widget);
    const int chosen = combo.currentIndex();
    combo.addItem(ToQt(entry));
    combo.setCurrentIndex(chosen);
}

int CComboBox::GetCount() const
{
    return dynamic_cast<QComboBox&>(*m_widget).count();
}

int CComboBox::GetCurSel() const
{
    return dynamic_cast<QComboBox&>(*m_widget).currentIndex();
}

void CComboBox::SetCurSel(int index)
{
    dynamic_cast<QComboBox&>(*m_widget).setCurrentIndex(index);
}
