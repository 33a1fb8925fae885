/*
 * Builds the window and turns clicks, shortcuts, menu choices and panel edits into input for
 * m_input. Commands go through run as lines, and work that must not interrupt a command is handed
 * to atCommandPrompt. In the other direction refresh, which m_input is given as its callback,
 * copies the state of the editor into the view, the command line, the panel, the snap switch and
 * the title. Closing follows the same path: the close event is refused, and m_input is closed once
 * each changed drawing has been dealt with.
 */
#include "host/window/MainWindow.h"

#include "host/window/Dialogs.h"
#include "host/window/Menus.h"
#include "host/window/NumberingPanel.h"
#include "platform/editor/CommandStack.h"
#include "platform/editor/Document.h"
#include "platform/editor/Editor.h"
#include "platform/editor/SystemVariables.h"
#include "platform/ui/DialogWindow.h"
#include "platform/ui/Toolkit.h"

#include <QtWidgets>

namespace {

constexpr QSize kFirstSize(1280, 800);
constexpr int kPanelWidth = 250;
constexpr int kCommandLineHeight = 128;
// Bits of OSMODE: 1 is the endpoint and 32 the intersection, so switching on writes 33.
constexpr int kEndAndIntersectionSnap = 1 | 32;

constexpr const char* kStyle = "QMainWindow::separator { background: #d5d9e0; width: 2px; height: 2px; }"
                               "QToolBar { border: none; border-top: 1px solid #e1e4e9; padding: 3px 4px; }"
                               "QToolBar QToolButton { padding: 4px 7px; }"
                               "QStatusBar { border-top: 1px solid #d5d9e0; }";

QString NameOf(const AcApDocument& document)
{
    return document.fileName().IsEmpty() ? "未命名" : QFileInfo(ToQt(document.fileName())).fileName();
}

// Only the first word names the command: ZOOM E is looked up as ZOOM.
bool IsRegistered(const MenuItem& item)
{
    return acedRegCmds().lookup(FromQt(QString(item.command).section(' ', 0, 0))) != nullptr;
}

} // namespace

// The members are made in the order of their declaration, and the command line takes the view by
// reference, so the view has to be declared before it.
MainWindow::MainWindow()
    : m_input([this] { refresh(); }), m_view(new DrawingView([this](const InputEvent& event) { onViewInput(event); })),
      m_commandLine(new CommandLine(*m_view, [this](const CString& line) { m_input.sendLine(line); })),
      m_panel(new NumberingPanel([this](const QString& line) { run(line); }))
{
    setStyleSheet(kStyle);
    // Keeps away Qt's own context menu, from which the toolbar could be hidden.
    setContextMenuPolicy(Qt::NoContextMenu);
    setCentralWidget(m_view);
    m_view->setObjectName("view");
    // Typing goes to the command line, wherever the user has clicked in the drawing.
    m_view->setFocusPolicy(Qt::ClickFocus);

    auto* scrolledPanel = new QScrollArea;
    scrolledPanel->setFrameShape(QFrame::NoFrame);
    scrolledPanel->setWidgetResizable(true);
    scrolledPanel->setWidget(m_panel);
    // The panel reaches down to the status bar, and the command line ends beside it.
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
    QDockWidget* panel = addDock("编号设置", scrolledPanel, Qt::RightDockWidgetArea);
    QDockWidget* commands = addDock("命令行", m_commandLine, Qt::BottomDockWidgetArea);
    // Qt disables the toggle action of a dock that cannot be closed, and the view menu offers that
    // action.
    panel->setFeatures(QDockWidget::DockWidgetClosable);
    // Has to come before the menus, since it makes m_snap, which the view menu shows.
    addStatusBar();
    addMenus(*panel);

    new QShortcut(Qt::Key_Escape, this, [this] {
        m_commandLine->clearInput();
        m_input.send({InputEvent::Kind::Cancel});
    });

    resize(kFirstSize);
    resizeDocks({panel}, {kPanelWidth}, Qt::Horizontal);
    resizeDocks({commands}, {kCommandLineHeight}, Qt::Vertical);
    m_view->setFocusProxy(m_commandLine);
    m_commandLine->setFocus();
    DialogWindow::setDrawingArea(m_view);
}

MainWindow::~MainWindow()
{
    // The view is about to go, and dialogs must not keep measuring from it.
    DialogWindow::setDrawingArea(nullptr);
    // A field that loses the focus sends its value, which must not happen half-way through our end.
    hide();
    // Child widgets are otherwise deleted by the base class, after m_input and the other members
    // are gone. The panel calls back into this window, so it goes while they still exist.
    delete m_panel;
}

QDockWidget* MainWindow::addDock(const QString& title, QWidget* contents, Qt::DockWidgetArea area)
{
    auto* dock = new QDockWidget(title);
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    // An empty widget takes the place of the title bar. The title still serves as the text of the
    // toggle action.
    dock->setTitleBarWidget(new QWidget);
    dock->setWidget(contents);
    addDockWidget(area, dock);
    return dock;
}

// Makes the menus and the toolbar from the table in Menus. An item whose command is not registered
// is left out, so the table may list more than is loaded.
void MainWindow::addMenus(QDockWidget& panel)
{
    QToolBar* toolbar = addToolBar("常用命令");
    toolbar->setMovable(false);
    for (const Menu& entry : Menus()) {
        QMenu* menu = menuBar()->addMenu(entry.title);
        const qsizetype toolsBefore = toolbar->actions().size();
        for (const MenuItem& item : entry.items) {
            if (!item.text) {
                menu->addSeparator();
            } else if (IsRegistered(item)) {
                // A shortcut can be pressed while a panel field still has the focus, so its edit
                // is committed first. The choice then waits for the command prompt, as it may open
                // a dialog. The item is held by reference, which works because the table is
                // static.
                QAction* action = menu->addAction(item.text, QKeySequence(item.shortcut), [this, &item] {
                    m_panel->commit();
                    m_input.atCommandPrompt([this, &item] { choose(item); });
                });
                action->setObjectName(item.command);
                // The toolbar shows the icon text, without the ellipsis.
                action->setIconText(action->text().remove("…"));
                action->setStatusTip(QString("命令：") + item.command);
                if (item.onToolbar)
                    toolbar->addAction(action);
            }
        }
        // Only a menu that has put something on the toolbar gets a separator after it, and the
        // last menu gets none. The comparison is by address, so the loop has to run over
        // references.
        if (toolbar->actions().size() > toolsBefore && &entry != &Menus().back())
            toolbar->addSeparator();
    }

    // Menus are found by their place in the table: 0 is the file menu and 2, below, the view menu.
    // Reordering the table means changing these numbers.
    QMenu* file = menuBar()->actions()[0]->menu();
    file->addSeparator();
    file->addAction("退出", QKeySequence("Ctrl+Q"), [this] { close(); });

    QMenu* view = menuBar()->actions()[2]->menu();
    view->addSeparator();
    view->addActions({m_snap, panel.toggleViewAction()});
    QMenu* drawings = view->addMenu("切换图纸");
    connect(drawings, &QMenu::aboutToShow, [this, drawings] { listDrawings(*drawings); });

    // Separators do not count in isEmpty, so a menu in which no command was registered disappears.
    for (QAction* menu : menuBar()->actions())
        menu->setVisible(!menu->menu()->isEmpty());
}

void MainWindow::listDrawings(QMenu& menu)
{
    menu.clear();
    for (const auto& document : acDocManagerPtr()->documents()) {
        // The action keeps the document and not its name, for drawings from different folders may
        // bear the same one.
        QAction* action = menu.addAction(NameOf(*document), [this, chosen = document.get()] {
            m_input.atCommandPrompt([chosen] { acDocManagerPtr()->activateDocument(chosen); });
        });
        action->setCheckable(true);
        action->setChecked(document.get() == &CurrentDocument());
    }
}

void MainWindow::addStatusBar()
{
    m_meter = new QProgressBar;
    m_meter->setFixedSize(200, fontMetrics().height() + 2);
    m_coordinates = new QLabel;
    m_coordinates->setObjectName("coordinates");
    m_coordinates->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_coordinates->setMinimumWidth(fontMetrics().horizontalAdvance("-0000000.0, -0000000.0"));

    m_snap = new QAction("对象捕捉", this);
    m_snap->setCheckable(true);
    m_snap->setShortcut(Qt::Key_F3);
    // Connected to triggered and not to toggled: refresh calls setChecked, which would otherwise
    // write OSMODE back and replace the user's other snap modes.
    connect(m_snap, &QAction::triggered, [](bool on) { acedSetVar(L"OSMODE", on ? kEndAndIntersectionSnap : 0); });
    auto* snapButton = new QToolButton;
    snapButton->setDefaultAction(m_snap);
    snapButton->setAutoRaise(true);
    snapButton->setFocusPolicy(Qt::NoFocus);

    for (QWidget* widget : std::initializer_list<QWidget*>{m_meter, m_coordinates, snapButton})
        statusBar()->addPermanentWidget(widget);
    m_meter->hide();
}

void MainWindow::refresh()
{
    m_view->refresh();
    m_commandLine->refresh();
    m_panel->refresh();
    // Any snap mode counts as on. Switching off and on again leaves just the endpoint and the
    // intersection.
    m_snap->setChecked(std::get<int>(acedGetVar(L"OSMODE").value()) != 0);
    const QString program = m_programTitle.IsEmpty() ? "Ormaset" : ToQt(m_programTitle);
    // Qt shows an asterisk in place of [*] while the window is marked as modified.
    setWindowTitle(NameOf(CurrentDocument()) + "[*] - " + program);
    setWindowModified(CurrentDocument().isModified());
}

void MainWindow::showProgress(const CString& label, int percent)
{
    statusBar()->showMessage(ToQt(label.Trimmed()));
    m_meter->setValue(percent);
    m_meter->show();
    // Repaints in the middle of a command. User input is held back, so that no click or key
    // arrives while the command is at work.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void MainWindow::hideProgress()
{
    statusBar()->clearMessage();
    m_meter->hide();
}

// The coordinates are shown in the user's coordinate system, while the event is passed on
// unchanged.
void MainWindow::onViewInput(const InputEvent& event)
{
    if (event.kind == InputEvent::Kind::Move) {
        const AcGePoint3d point = WorldToUcs(event.point);
        m_coordinates->setText(ToQt(Format(L"%.1f, %.1f", point.x, point.y)));
    }
    m_input.send(event);
}

// True means that a line was handed to run, not that the command succeeded. A caller that needs
// the outcome has to look for it at a later prompt, as closeAfterAsking does.
bool MainWindow::choose(const MenuItem& item)
{
    refresh();
    const std::optional<QString> line = WithArguments(*this, item);
    if (line)
        run(*line);
    return line.has_value();
}

void MainWindow::run(const QString& line)
{
    // Panel edits have to reach the editor before the line that may depend on them. The panel
    // sends them through this same method, but takeChanges has by then marked them as taken, so
    // the nested commit finds nothing and the recursion ends.
    m_panel->commit();
    // The user may be tabbing through the panel.
    if (!line.startsWith("LabelSet")) {
        activateWindow();
        m_commandLine->setFocus();
    }
    // The refresh first brings out the waiting texts and the current prompt, so that the line is
    // recorded after the prompt it answers.
    m_input.atCommandPrompt([this, line] {
        m_commandLine->refresh();
        m_commandLine->echo(FromQt(line));
    });
    m_input.sendLine(FromQt(line));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A running command has first to put back the layers that it has hidden.
    event->ignore();
    m_input.atCommandPrompt([this] { closeAfterAsking(0); });
}

// Goes through the drawings from the given index and asks about each changed one. Saving is a
// command, so the walk stops there and goes on at a later prompt: if the second of three drawings
// is saved at i = 1, it resumes at 2. A drawing that was discarded stays modified, but is not
// asked about again because the index has moved past it. The values of Answer follow the order of
// the buttons.
void MainWindow::closeAfterAsking(std::size_t firstDocument)
{
    enum Answer { kSave, kDiscard };
    const auto& documents = acDocManagerPtr()->documents();
    for (std::size_t i = firstDocument; i < documents.size(); ++i) {
        AcApDocument* document = documents[i].get();
        if (!document->isModified())
            continue;
        // SAVE works on the current drawing, and the user should see which one is meant.
        acDocManagerPtr()->activateDocument(document);
        refresh();
        const qsizetype answer = Ask(*this, QMessageBox::Question, "退出",
                                     "“" + NameOf(*document) + "”已修改，要保存吗？", {"保存", "不保存", "取消"});
        if (answer == kDiscard)
            continue;
        // When saving fails, the window stays.
        if (answer == kSave && choose({"保存", "SAVE"})) {
            m_input.atCommandPrompt([this, document, i] {
                if (!document->isModified())
                    closeAfterAsking(i + 1);
            });
        }
        // Reached after Cancel, after backing out of the file dialog, and while a save is under
        // way.
        return;
    }
    // No drawing is left that is both changed and not discarded.
    m_input.close();
}
