// A pass over a long list of large records waits on memory for each of them, as they lie far apart. Asking for the
// records a few steps ahead lets those waits overlap. These are hints: no result depends on them.
#pragma once

#include <cstddef>
#include <memory>

inline constexpr std::size_t kCacheLine = 64;
// Far enough ahead that a record has come when it is reached, near enough that it is still there.
inline constexpr std::size_t kPrefetchDistance = 8;

// Asks for every cache line of the object. Nothing for null.
template <class T>
void Prefetch(const T* object)
{
    const auto* bytes = reinterpret_cast<const char*>(object);
    for (std::size_t offset = 0; object && offset < sizeof(T); offset += kCacheLine)
        __builtin_prefetch(bytes + offset);
}

// The record that a pass from the front to the back of `pointers` reaches `steps` after `index`; null past the end.
template <class Pointers>
auto Ahead(const Pointers& pointers, std::size_t index, std::size_t steps = kPrefetchDistance)
{
    return index + steps < pointers.size() ? std::to_address(pointers[index + steps]) : nullptr;
}
