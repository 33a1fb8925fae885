// The two arrays of the module's interface. Both are standard vectors, so ranges and algorithms work on them; they add
// int indexes, which throw std::out_of_range when they are wrong, and the few old names that callers use.
#pragma once

#include "platform/system/String.h"

#include <algorithm>
#include <vector>

// Holds records by value.
template <class T>
class CArray : public std::vector<T> {
public:
    using std::vector<T>::vector;

    int GetSize() const { return static_cast<int>(this->size()); }
    bool IsEmpty() const { return this->empty(); }
    T& operator[](int index) { return this->at(static_cast<std::size_t>(index)); }
    const T& operator[](int index) const { return this->at(static_cast<std::size_t>(index)); }

    // Gives the index of the new element.
    int Add(T element)
    {
        this->push_back(std::move(element));
        return GetSize() - 1;
    }
    void Append(const CArray& more) { this->insert(this->end(), more.begin(), more.end()); }
    void RemoveAt(int index) { this->erase(this->begin() + (&(*this)[index] - this->data())); }
    void RemoveAll() { this->clear(); }
};

using CStringArray = CArray<CString>;

// Holds ids, points and pointers. It never owns what a pointer points to.
template <class T>
class AcArray : public std::vector<T> {
public:
    using std::vector<T>::vector;

    int length() const { return static_cast<int>(this->size()); }
    bool isEmpty() const { return this->empty(); }
    T& operator[](int index) { return this->at(static_cast<std::size_t>(index)); }
    const T& operator[](int index) const { return this->at(static_cast<std::size_t>(index)); }
    bool contains(const T& element) const { return std::find(this->begin(), this->end(), element) != this->end(); }

    void append(T element) { this->push_back(std::move(element)); }
    void append(const AcArray& more) { this->insert(this->end(), more.begin(), more.end()); }
    // Removes the first occurrence, and says whether there was one.
    bool remove(const T& element)
    {
        const auto found = std::find(this->begin(), this->end(), element);
        if (found == this->end())
            return false;
        this->erase(found);
        return true;
    }
};
