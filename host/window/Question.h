#pragma once

#include <QMessageBox>
#include <QPushButton>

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
    box.exec();
    parent.activateWindow();
    return buttons.indexOf(box.clickedButton());
}
