// The decoded pixels of the photographs in view. A slab photograph takes 48 MB at full size and a job has a hundred, so
// each is decoded only when it shows, only as finely as it shows, and shared by all the pieces that are cut from it.
#pragma once

#include <QImage>
#include <QString>

#include <filesystem>
#include <map>
#include <optional>

class Pictures {
public:
    // For each file, how many screen pixels its whole picture would span.
    using Needs = std::map<QString, QSizeF>;

    explicit Pictures(qint64 budgetBytes = 400'000'000) : m_budget(budgetBytes) {}

    // Decodes what the next frame lacks. To stay within the budget it first drops the pictures that have been out of
    // view the longest, and then makes do with coarser ones.
    void prepare(const Needs& needs);
    // Null for a file that is missing, is no picture, or has not been prepared.
    QImage find(const QString& path) const;

    qint64 bytesHeld() const;

private:
    struct Picture {
        // None for a file that is missing or no plain file.
        std::optional<std::filesystem::file_time_type> modified;
        QSize fullSize;
        QImage pixels;
        // The pixels are this many times smaller than the file's, on each side; 0 before they have been decoded.
        int reduction = 0;
        int wantedReduction = 0;
        qint64 lastShown = 0;

        qint64 wantedBytes() const;
    };

    void choose(const QString& path, QSizeF need);
    void keepToBudget();
    void decode();

    qint64 m_budget;
    qint64 m_frame = 0;
    std::map<QString, Picture> m_pictures;
};
