#include "platform/ui/Pictures.h"

#include "platform/system/Files.h"
#include "platform/ui/Toolkit.h"

#include <QFile>
#include <QImageReader>
#include <QThreadPool>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <numeric>

namespace {

// A JPG decodes no faster below an eighth of its size, and then need not be read again for a little zooming.
constexpr int kCheapestReduction = 8;
// Each decoder holds buffers of its own, which no budget counts.
constexpr int kMostDecoders = 4;

QSize Reduced(QSize size, int reduction)
{
    return {(size.width() + reduction - 1) / reduction, (size.height() + reduction - 1) / reduction};
}

// Qt names files in UTF-8 alone, and a name that is no UTF-8, as an archive from another system leaves it, has bytes
// that it cannot give. So a file is opened by the bytes of its name.
std::filesystem::path FileOf(const QString& path)
{
    const CString text = FromQt(path);
    return CanBePath(text) ? ToPath(text) : std::filesystem::path();
}

std::unique_ptr<QFile> Opened(const QString& path)
{
    std::FILE* const handle = std::fopen(FileOf(path).c_str(), "rb");
    if (!handle)
        return nullptr;
    auto file = std::make_unique<QFile>();
    if (file->open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return file;
    std::fclose(handle); // NOLINT(cert-err33-c): it was only read
    return nullptr;
}

QImage Read(const QString& path, QSize size)
{
    const std::unique_ptr<QFile> file = Opened(path);
    if (!file)
        return {};
    QImageReader reader(file.get());
    reader.setDecideFormatFromContent(true);
    if (size != reader.size())
        reader.setScaledSize(size);
    QImage image = reader.read();
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return image;
}

} // namespace

qint64 Pictures::Picture::wantedBytes() const
{
    if (wantedReduction == 0)
        return 0;
    const QSize size = Reduced(fullSize, wantedReduction);
    return qint64{4} * size.width() * size.height();
}

void Pictures::prepare(const Needs& needs)
{
    ++m_frame;
    for (const auto& [path, need] : needs)
        choose(path, need);
    keepToBudget();
    decode();
}

QImage Pictures::find(const QString& path) const
{
    const auto found = m_pictures.find(path);
    return found == m_pictures.end() ? QImage() : found->second.pixels;
}

qint64 Pictures::bytesHeld() const
{
    return std::accumulate(m_pictures.begin(), m_pictures.end(), qint64{0},
                           [](qint64 sum, const auto& entry) { return sum + entry.second.pixels.sizeInBytes(); });
}

void Pictures::choose(const QString& path, QSizeF need)
{
    Picture& picture = m_pictures[path];
    // A drawing may name anything, and reading a pipe or a device would never end.
    std::error_code error;
    const std::filesystem::path file = FileOf(path);
    std::optional<std::filesystem::file_time_type> modified;
    if (!file.empty() && std::filesystem::is_regular_file(file, error))
        modified = std::filesystem::last_write_time(file, error);
    if (error)
        modified.reset();
    if (modified != picture.modified) {
        const std::unique_ptr<QFile> opened = modified ? Opened(path) : nullptr;
        QImageReader reader(opened.get());
        reader.setDecideFormatFromContent(true);
        picture = {modified, opened ? reader.size() : QSize()};
    }
    picture.lastShown = m_frame;
    if (picture.fullSize.isEmpty())
        return;

    const double spare = std::min(picture.fullSize.width() / need.width(), picture.fullSize.height() / need.height());
    picture.wantedReduction = kCheapestReduction;
    while (picture.wantedReduction > 1 && picture.wantedReduction > spare)
        picture.wantedReduction /= 2;
    if (picture.reduction > 0)
        picture.wantedReduction = std::min(picture.wantedReduction, picture.reduction);
}

void Pictures::keepToBudget()
{
    qint64 total = 0;
    for (const auto& [path, picture] : m_pictures)
        total += picture.wantedBytes();

    const auto firstToGiveWay = [](const auto& entry) {
        return std::pair(entry.second.lastShown, -entry.second.wantedBytes());
    };
    while (total > m_budget) {
        const auto victim = std::ranges::min_element(m_pictures, {}, firstToGiveWay);
        Picture& picture = victim->second;
        total -= picture.wantedBytes();
        if (picture.lastShown < m_frame || picture.wantedBytes() <= 4) {
            m_pictures.erase(victim);
        } else {
            picture.wantedReduction *= 2;
            total += picture.wantedBytes();
        }
    }
}

void Pictures::decode()
{
    QThreadPool decoders;
    decoders.setMaxThreadCount(kMostDecoders);
    for (auto& [path, picture] : m_pictures) {
        if (picture.wantedReduction == picture.reduction)
            continue;
        picture.reduction = picture.wantedReduction;
        picture.pixels = {};
        decoders.start([&path = path, &picture = picture] {
            picture.pixels = Read(path, Reduced(picture.fullSize, picture.reduction));
        });
    }
    decoders.waitForDone();
}
