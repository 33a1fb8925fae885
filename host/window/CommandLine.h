// The command line: what has been printed, the open prompt, and the box in which the user answers it.
#pragma once

#include "platform/ui/PromptWindow.h"

#include <QWidget>

#include <functional>

class CommandEdit;
class QLabel;
class QPlainTextEdit;

class CommandLine : public QWidget, public PromptWindow {
public:
    // The option bar measures from the drawing area.
    CommandLine(const QWidget& drawingArea, std::function<void(const CString&)> onLine);
    ~CommandLine() override;

    // Shows at the next refresh: a command may print thousands of texts.
    void print(const CString& text);
    // Enters a line in the record, after the prompt that it answers.
    void echo(const CString& line);
    void refresh();
    void clearInput();

    CString text() const override { return m_prompt; }
    CRect place() const override;
    int textWidth(const CString& text) const override;
    int textHeight() const override;

protected:
    void resizeEvent(QResizeEvent*) override { showPrompt(); }

private:
    void showPrompt();

    const QWidget& m_drawingArea;
    QPlainTextEdit* m_record;
    QLabel* m_promptLine;
    CommandEdit* m_edit;
    CString m_prompt;
    QString m_unshown;
};
