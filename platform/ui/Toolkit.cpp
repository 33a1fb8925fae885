#include "platform/ui/Toolkit.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QLibraryInfo>
#include <QPalette>
#include <QStyle>
#include <QTranslator>

#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kFontPixels = 13;

void (*g_onStartFailure)() = nullptr;

// Standard error is for the user's errors; Qt's remarks about its plug-ins and folders are none.
void HandleQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg && g_onStartFailure)
        g_onStartFailure();
    if (type == QtFatalMsg || type == QtCriticalMsg)
        std::fprintf(stderr, "%s\n", message.toUtf8().constData());
}

// The same on every desktop, so that what fits a dialog here fits it everywhere.
void SetLook()
{
    QApplication::setStyle("Fusion");
    QPalette palette(QColor(0xf3f4f6), QColor(0xf3f4f6));
    palette.setColor(QPalette::Highlight, QColor(0x2f6fbf));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, QColor(0x8a919c));
    for (const auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText}) {
        palette.setColor(role, QColor(0x1f2329));
        palette.setColor(QPalette::Disabled, role, QColor(0x858c96));
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, palette.color(QPalette::Window));
    QApplication::setPalette(palette);

    QFont font("WenQuanYi Micro Hei");
    font.setPixelSize(kFontPixels);
    QApplication::setFont(font);

    auto* chinese = new QTranslator(qApp);
    if (chinese->load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(chinese);
}

void Start(std::initializer_list<const char*> arguments)
{
    static std::vector<char*> values;
    for (const char* argument : arguments)
        values.push_back(const_cast<char*>(argument));
    static int count = static_cast<int>(values.size());
    values.push_back(nullptr);

    qInstallMessageHandler(HandleQtMessage);
    // Qt adopts the user's locale, in which numbers may be written with a comma.
    const std::string locale = std::setlocale(LC_ALL, nullptr);
    // It lives as long as the process: dialogs that the module keeps in statics need it to the very end.
    new QApplication(count, values.data());
    std::setlocale(LC_ALL, locale.c_str());
    QLocale::setDefault(QLocale::c());
    QApplication::setQuitOnLastWindowClosed(false);
    SetLook();
}

} // namespace

void StartToolkit()
{
    if (!ToolkitIsRunning())
        Start({"ormaset", "-platform", "offscreen"});
}

bool StartToolkitOnDisplay(void (*onFailure)())
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return false;
    g_onStartFailure = onFailure;
    Start({"ormaset"});
    g_onStartFailure = nullptr;
    return true;
}

bool ToolkitIsRunning()
{
    return qApp != nullptr;
}
