// Reaching an object by its id.
//
//     if (const auto line = OpenForWrite<AcDbLine>(id))
//         line->setColorIndex(1);
//
// An object has many readers or one writer. Reading gives a const object, so that no change can slip past undo and
// saving. Erased objects do not open, nor do entities on a locked layer for write.
#pragma once

#include "platform/database/Object.h"

#include <utility>

struct OpenOptions {
    bool evenIfErased = false;
    bool evenIfLocked = false;
};

Acad::ErrorStatus OpenObject(AcDbObject*& object, AcDbObjectId id, const AcRxClass* type, AcDb::OpenMode mode,
                             OpenOptions options);

// Closes its object when it ends. False when the object did not open, and status() then says why.
template <class T>
class Opened {
public:
    Opened() = default;
    explicit Opened(AcDbObjectId id, OpenOptions options = {})
    {
        AcDbObject* object = nullptr;
        m_status = OpenObject(object, id, T::desc(), std::is_const_v<T> ? AcDb::kForRead : AcDb::kForWrite, options);
        m_object = static_cast<T*>(object);
    }
    Opened(Opened&& other) noexcept : m_object(other.release()), m_status(other.m_status) {}
    Opened& operator=(Opened other) noexcept
    {
        std::swap(m_object, other.m_object);
        m_status = other.m_status;
        return *this;
    }
    ~Opened() { close(); }

    explicit operator bool() const { return m_object != nullptr; }
    Acad::ErrorStatus status() const { return m_status; }
    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }

    // The same object, now open for write until this guard ends; null when that is refused.
    std::remove_const_t<T>* upgrade() const
    {
        const bool upgraded = m_object && m_object->upgradeOpen() == Acad::eOk;
        return upgraded ? const_cast<std::remove_const_t<T>*>(m_object) : nullptr;
    }
    void close()
    {
        if (m_object)
            release()->close();
    }
    // The caller closes the object.
    T* release() { return std::exchange(m_object, nullptr); }

private:
    T* m_object = nullptr;
    Acad::ErrorStatus m_status = Acad::eNullObjectId;
};

template <class T = AcDbObject>
Opened<const T> OpenForRead(AcDbObjectId id, OpenOptions options = {})
{
    return Opened<const T>(id, options);
}

template <class T = AcDbObject>
Opened<T> OpenForWrite(AcDbObjectId id, OpenOptions options = {})
{
    return Opened<T>(id, options);
}

const AcDbObject* PeekObject(AcDbObjectId id);

// A look at an object without opening it, whoever has it open; null when it is missing, erased or no T. The pointer
// holds until the undo step ends or is taken back.
template <class T = AcDbObject>
const T* Peek(AcDbObjectId id)
{
    return T::cast(PeekObject(id));
}
