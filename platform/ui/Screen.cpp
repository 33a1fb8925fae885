/*
 * Reads the screen, or composes a picture of the drawing window where the platform is offscreen or
 * the grab comes back empty. Composing runs the preparer first, then settles layouts and timers,
 * grabs the window and draws the open dialogs over it. A screenshot for a file is composed on
 * every platform.
 */
#include "platform/ui/Screen.h"

#include "platform/system/Files.h"
#include "platform/ui/DialogWindow.h"
#include "platform/ui/Toolkit.h"

#include <QApplication>
#include <QBuffer>
#include <QPainter>
#include <QScreen>

namespace {

constexpr int kTitleHeight = 28;
constexpr int kCascade = 32;

std::function<void()> g_prepare;

// Frames are the desktop's to draw, so a dialog gets a plain one here. A modeless one keeps to the corner.
void DrawDialog(QPainter& painter, QWidget& dialog, const QRect& area)
{
    // Leaves room for the title above: the body starts at (14, 42) within the area, and the title
    // reaches from 14 down to 42.
    QRect body = dialog.rect().translated(area.topLeft() + QPoint(kTitleHeight / 2, kTitleHeight * 3 / 2));
    if (dialog.isModal())
        body.moveCenter(area.center());
    const QRect title(body.left(), body.top() - kTitleHeight, body.width(), kTitleHeight);
    painter.fillRect(title.united(body).adjusted(-1, -1, 1, 1), dialog.palette().highlight());
    painter.setPen(dialog.palette().color(QPalette::HighlightedText));
    painter.drawText(title.adjusted(10, 0, -10, 0), Qt::AlignVCenter, dialog.windowTitle());
    painter.drawPixmap(body.topLeft(), dialog.grab());
}

QImage GrabWindow()
{
    StartToolkit();
    if (g_prepare)
        g_prepare();
    QWidget* area = DialogWindow::drawingArea();
    QPixmap picture(QGuiApplication::primaryScreen()->size());
    picture.fill(Qt::black);
    QRect room = picture.rect();
    if (area) {
        // Pending layouts are carried out now, or the grab could show widgets at their old places.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        DialogWindow::fireTimers();
        picture = area->window()->grab();
        room = QRect(area->mapTo(area->window(), QPoint()), area->size());
    }

    QPainter painter(&picture);
    for (QWidget* dialog : DialogWindow::shownDialogs()) {
        DrawDialog(painter, *dialog, room);
        // The step exceeds the title's height, so that dialogs of one size leave each other's
        // titles visible.
        room.translate(kCascade, kCascade);
    }
    painter.end();
    return picture.toImage();
}

} // namespace

Bitmap GrabScreen()
{
    StartToolkit();
    QImage image;
    if (QGuiApplication::platformName() != "offscreen")
        image = QGuiApplication::primaryScreen()->grabWindow().toImage();
    if (image.isNull())
        image = GrabWindow();
    image.convertTo(QImage::Format_RGB32);
    // Each pixel of this format takes 4 bytes, so rows have no padding and width * height values
    // lie in one piece.
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(image.constBits());
    return {image.width(), image.height(), {pixels, pixels + qsizetype{image.width()} * image.height()}};
}

void SaveScreenshot(const std::filesystem::path& path)
{
    QBuffer png;
    GrabWindow().save(&png, "PNG");
    WriteFile(path, png.data().toStdString());
}

void SetWindowPreparer(std::function<void()> prepare)
{
    g_prepare = std::move(prepare);
}
