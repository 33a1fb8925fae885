#include "host/window/CommandLine.h"

#include "host/window/CommandEdit.h"
#include "platform/editor/FrontEnd.h"
#include "platform/ui/Toolkit.h"

#include <QtWidgets>

namespace {

constexpr int kLinesKept = 2000;
constexpr int kLongestLine = 20000;
constexpr int kPromptPadding = 4;

QString BrokenIntoLines(const QString& text, const QFontMetrics& metrics, int width)
{
    QString lines;
    qsizetype start = 0;
    for (qsizetype end = 1; end < text.size(); ++end) {
        if (metrics.horizontalAdvance(text.mid(start, end + 1 - start)) > width) {
            lines += text.mid(start, end - start) + '\n';
            start = end;
        }
    }
    return lines + text.mid(start);
}

} // namespace

CommandLine::CommandLine(const QWidget& drawingArea, std::function<void(const CString&)> onLine)
    : m_drawingArea(drawingArea), m_record(new QPlainTextEdit), m_promptLine(new QLabel),
      m_edit(new CommandEdit([this, onLine = std::move(onLine)](const QString& line) {
          echo(FromQt(line));
          onLine(FromQt(line));
      }))
{
    setAttribute(Qt::WA_StyledBackground);
    setObjectName("commandLine");
    setStyleSheet("#commandLine { background: white; } QPlainTextEdit { color: #5c6470; background: white; }");
    m_record->setReadOnly(true);
    m_record->setFrameShape(QFrame::NoFrame);
    m_record->setMaximumBlockCount(kLinesKept);
    m_record->setFocusPolicy(Qt::ClickFocus);
    m_record->setMinimumHeight(2 * textHeight());
    m_record->document()->setDocumentMargin(0);
    m_promptLine->setTextFormat(Qt::PlainText);
    m_promptLine->setAlignment(Qt::AlignTop);
    m_promptLine->setContentsMargins(0, kPromptPadding / 2, 0, kPromptPadding / 2);
    m_promptLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(10, 6, 10, 8);
    rows->setSpacing(3);
    rows->addWidget(m_record);
    rows->addWidget(m_promptLine);
    rows->addWidget(m_edit);
    setFocusProxy(m_edit);
    SetPromptWindow(this);
}

CommandLine::~CommandLine()
{
    SetPromptWindow(nullptr);
}

void CommandLine::print(const CString& text)
{
    const QString line = ToQt(text.Trimmed().Left(kLongestLine));
    if (!line.isEmpty())
        m_unshown += '\n' + line;
}

void CommandLine::echo(const CString& line)
{
    if (!line.IsEmpty())
        print(m_prompt + L" " + line);
}

void CommandLine::refresh()
{
    const CString prompt = CurrentPrompt().text.Trimmed();
    // The open prompt has a line of its own.
    if (m_unshown.endsWith('\n' + ToQt(prompt)))
        m_unshown.chop(ToQt(prompt).size() + 1);
    if (!m_unshown.isEmpty()) {
        m_record->appendPlainText(std::exchange(m_unshown, {}).mid(1));
        m_record->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    }
    m_edit->setTakesCommands(CurrentPrompt().atCommandPrompt);
    if (std::exchange(m_prompt, prompt) != prompt)
        showPrompt();
}

// When a prompt is too long for one line, the option bar expects its options at the start of a new one.
void CommandLine::showPrompt()
{
    const int room = m_promptLine->width() - textWidth(L"/");
    const int options = textWidth(m_prompt) < room ? 0 : m_prompt.ReverseFind(L'[') + 1;
    const auto broken = [&](const CString& part) { return BrokenIntoLines(ToQt(part), fontMetrics(), room); };
    m_promptLine->setText((options > 0 ? broken(m_prompt.Left(options)) + '\n' : "") + broken(m_prompt.Mid(options)));
}

void CommandLine::clearInput()
{
    m_edit->clear();
    m_edit->setFocus();
}

CRect CommandLine::place() const
{
    return FromQt(QRect(m_drawingArea.mapFromGlobal(m_promptLine->mapToGlobal(QPoint())), m_promptLine->size()));
}

int CommandLine::textWidth(const CString& text) const
{
    return fontMetrics().horizontalAdvance(ToQt(text));
}

int CommandLine::textHeight() const
{
    return fontMetrics().height();
}
