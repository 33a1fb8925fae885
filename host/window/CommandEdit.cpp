#include "host/window/CommandEdit.h"

#include "platform/editor/CommandStack.h"
#include "platform/ui/Toolkit.h"

#include <QtWidgets>

CommandEdit::CommandEdit(std::function<void(const QString&)> onLine)
    : m_onLine(std::move(onLine)), m_names(new QStringListModel(this)), m_completer(new QCompleter(m_names, this))
{
    setObjectName("commandEdit");
    m_completer->setWidget(this);
    m_completer->setCaseSensitivity(Qt::CaseInsensitive);
    connect(this, &QLineEdit::textEdited, [this] { offerCommands(); });
    connect(m_completer, qOverload<const QString&>(&QCompleter::highlighted), this, &QLineEdit::setText);
    connect(m_completer, qOverload<const QString&>(&QCompleter::activated), this, &QLineEdit::setText);
}

void CommandEdit::setTakesCommands(bool takesCommands)
{
    m_takesCommands = takesCommands;
    setPlaceholderText(takesCommands ? "输入命令，或从菜单中选择" : "回车或右键确认，Esc 取消");
}

bool CommandEdit::event(QEvent* event)
{
    // With nothing typed, Ctrl+Z and the like are meant for the drawing.
    if (event->type() == QEvent::ShortcutOverride && text().isEmpty())
        return false;
    if (event->type() == QEvent::KeyPress && takeKey(static_cast<QKeyEvent*>(event)->key())) {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

bool CommandEdit::takeKey(int key)
{
    const bool offering = m_completer->popup()->isVisible();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        m_completer->popup()->hide();
        submit();
    } else if (key == Qt::Key_Tab && offering) {
        if (!m_completer->popup()->currentIndex().isValid())
            setText(m_completer->currentCompletion());
        m_completer->popup()->hide();
    } else if ((key == Qt::Key_Up || key == Qt::Key_Down) && !offering) {
        recall(key == Qt::Key_Up ? -1 : 1);
    } else {
        return false;
    }
    return true;
}

void CommandEdit::offerCommands()
{
    QStringList names;
    if (m_takesCommands && !text().isEmpty()) {
        for (const AcEdCommand& command : acedRegCmds().commands())
            names << ToQt(command.globalName);
    }
    names.sort(Qt::CaseInsensitive);
    m_names->setStringList(names);
    m_completer->setCompletionPrefix(text());
    m_completer->complete(QRect(0, 0, 20 * fontMetrics().height(), height()));
}

void CommandEdit::recall(int step)
{
    m_recalled = std::clamp<qsizetype>(m_recalled + step, 0, m_earlier.size());
    setText(m_earlier.value(m_recalled));
}

void CommandEdit::submit()
{
    const QString line = text().trimmed();
    if (!line.isEmpty()) {
        m_earlier.removeAll(line);
        m_earlier << line;
    }
    m_recalled = m_earlier.size();
    clear();
    m_onLine(line);
}
