// The numbering settings beside the drawing, and the code that the next product will get. What the user changes takes
// effect as a LabelSet command, so the command line shows how a script would do the same.
#pragma once

#include "host/window/KeyForm.h"

#include <QWidget>

class QLabel;

class NumberingPanel : public QWidget {
public:
    explicit NumberingPanel(std::function<void(const QString&)> runCommand);

    void refresh();
    // Sends what has been typed but not yet entered.
    void commit();

private:
    QWidget* makeCard();
    QLayout* makeButtons();
    void addFields();
    void addGroup(QBoxLayout& column, const QString& title, const std::vector<KeyField>& fields);

    std::function<void(const QString&)> m_runCommand;
    KeyForm m_form;
    QWidget* m_fields;
    QLabel* m_nextCode;
};
