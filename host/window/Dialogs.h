// Running Qt's own dialogs.
#pragma once

#include <QMessageBox>
#include <QPushButton>

// Whether it was accepted. Not every desktop hands the keyboard back by itself.
inline bool RunDialog(QDialog& dialog)
{
    const bool accepted = dialog.exec() == QDialog::Accepted;
    dialog.parentWidget()->activateWindow();
    return accepted;
}

// A message box with buttons of our own wording; gives the index of the one that was pressed. Enter presses the first,
// and Esc the last.
inline qsizetype Ask(QWidget& parent, QMessageBox::Icon icon, const QString& caption, const QString& text,
                     const QStringList& answers)
{
    QMessageBox box(icon, caption, text, QMessageBox::NoButton, &parent);
    box.setTextFormat(Qt::PlainText);
    QList<QPushButton*> buttons;
    for (const QString& answer : answers)
        buttons << box.addButton(answer, QMessageBox::ActionRole);
    box.setDefaultButton(buttons.first());
    box.setEscapeButton(buttons.last());
    RunDialog(box);
    return buttons.indexOf(box.clickedButton());
}
