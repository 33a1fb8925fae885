// Files whole texts, arrays and polylines in one call each. Every reader takes exactly what its writer gave. Failures
// stay in the filer's status, and reading stops at the first.
#pragma once

#include "platform/database/DwgFiler.h"

#include <cstdint>
#include <limits>
#include <utility>

class AcDbPolyline;

class CCADFiler {
public:
    static inline std::uint32_t m_version = 2;

    explicit CCADFiler(AcDbDwgFiler* filer) : m_filer(filer) {}
    virtual ~CCADFiler() = default;

    void writeItem(short value) { m_filer->writeInt16(value); }
    void writeItem(int value) { m_filer->writeInt32(value); }
    void writeItem(unsigned value) { m_filer->writeUInt32(value); }
    void writeItem(double value) { m_filer->writeDouble(value); }
    void writeItem(const std::pair<double, double>& value) { writeItems(value.first, value.second); }
    void writeItem(const CString& value) { m_filer->writeString(value); }
    void writeItem(AcDbObjectId value) { m_filer->writeSoftPointerId(value); }
    void writeItem(const AcGePoint2d& value) { m_filer->writePoint2d(value); }
    void writeItem(const AcGePoint3d& value) { m_filer->writePoint3d(value); }
    void writeItem(const AcGeVector2d& value) { m_filer->writeVector2d(value); }
    void writeItem(const AcGeVector3d& value) { m_filer->writeVector3d(value); }

    void readItem(short& value) { value = m_filer->readInt16(); }
    void readItem(int& value) { value = m_filer->readInt32(); }
    void readItem(unsigned& value) { value = m_filer->readUInt32(); }
    void readItem(double& value) { value = m_filer->readDouble(); }
    void readItem(std::pair<double, double>& value) { readItems(value.first, value.second); }
    void readItem(CString& value) { value = m_filer->readString(); }
    void readItem(AcDbObjectId& value) { value = m_filer->readSoftPointerId(); }
    void readItem(AcGePoint2d& value) { value = m_filer->readPoint2d(); }
    void readItem(AcGePoint3d& value) { value = m_filer->readPoint3d(); }
    void readItem(AcGeVector2d& value) { value = m_filer->readVector2d(); }
    void readItem(AcGeVector3d& value) { value = m_filer->readVector3d(); }

    // One after the other.
    void writeItems(const auto&... values) { (writeItem(values), ...); }
    void readItems(auto&... values) { (readItem(values), ...); }

    // A text of `limit` characters or more is filed as an empty one.
    void writeItem(const CString& value, int limit);
    void readItem(CString& value, int /*limit*/) { readItem(value); }
    void writeFilename(const CString& path) { writeItem(path); }
    void readFilename(CString& path) { readItem(path); }
    // In 32 bits, with their sign.
    void writeSizeType(std::uint64_t size) { writeItem(static_cast<int>(size)); }
    void readSizeType(std::uint64_t& size) { size = static_cast<std::uint64_t>(m_filer->readInt32()); }

    // Arrays have a 16-bit count, and their ints 16 bits too. Standard vectors have 32 bits for both.
    template <class T>
    void writeItem(const AcArray<T>& items)
    {
        writeSequence<short>(items, [&](const T& item) { writeItem(static_cast<const ArrayItem<T>&>(item)); });
    }
    template <class T>
    void readItem(AcArray<T>& items)
    {
        readSequence<short>(items, [&] { return read<ArrayItem<T>>(); });
    }
    void writeItem(const CStringArray& items);
    void readItem(CStringArray& items);
    template <class T>
    void writeItem(const std::vector<T>& items)
    {
        writeSequence<int>(items, [&](const T& item) { writeItem(item); });
    }
    template <class T>
    void readItem(std::vector<T>& items)
    {
        readSequence<int>(items, [&] { return read<T>(); });
    }

    // As seen from above, without widths. Reading appends the vertices, so it wants a new polyline.
    void writeItem(const AcDbPolyline* polyline);
    void readItem(AcDbPolyline* polyline);

    // A count of the given type, then each item. More items than that type can count are an error.
    template <class Count>
    void writeSequence(const auto& items, auto writeOne)
    {
        if (std::cmp_greater(items.size(), std::numeric_limits<Count>::max()))
            return m_filer->setFilerStatus(Acad::eFilerError);
        writeItem(static_cast<Count>(items.size()));
        for (const auto& item : items)
            writeOne(item);
    }
    // The count comes from a file, so the container grows only as items really arrive.
    template <class Count>
    void readSequence(auto& items, auto readOne)
    {
        items.clear();
        for (Count left = read<Count>(); left > 0; --left) {
            auto item = readOne();
            if (m_filer->filerStatus() != Acad::eOk)
                return;
            items.push_back(std::move(item));
        }
    }
    template <class T>
    T read()
    {
        T value{};
        readItem(value);
        return value;
    }

private:
    template <class T>
    using ArrayItem = std::conditional_t<std::is_same_v<T, int>, short, T>;

    AcDbDwgFiler* m_filer;
};
