// The box in which commands and answers are typed. Up and Down go through the earlier lines, and the names of the
// commands are offered as they are typed; Tab takes the first.
#pragma once

#include <QLineEdit>

#include <functional>

class QCompleter;
class QStringListModel;

class CommandEdit : public QLineEdit {
public:
    explicit CommandEdit(std::function<void(const QString&)> onLine);

    // Nothing is offered for the answers to a running command.
    void setTakesCommands(bool takesCommands);

protected:
    bool event(QEvent* event) override;

private:
    bool takeKey(int key);
    void offerCommands();
    void recall(int step);
    void submit();

    std::function<void(const QString&)> m_onLine;
    QStringListModel* m_names;
    QCompleter* m_completer;
    bool m_takesCommands = false;
    QStringList m_earlier;
    qsizetype m_recalled = 0;
};
