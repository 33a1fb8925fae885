// Values sorted into numbered groups in linear time, and stored in one block.
#pragma once

#include <numeric>
#include <span>
#include <vector>

template <class T>
class Groups {
public:
    // Each group keeps the order of the values. `groupOf` gives a number below `count`.
    template <class GroupOf>
    Groups(std::size_t count, const std::vector<T>& values, GroupOf groupOf)
        : m_starts(count + 2), m_values(values.size())
    {
        for (const T& value : values)
            ++m_starts[groupOf(value) + 2];
        std::partial_sum(m_starts.begin(), m_starts.end(), m_starts.begin());
        for (const T& value : values)
            m_values[m_starts[groupOf(value) + 1]++] = value;
    }

    std::span<T> operator[](std::size_t group)
    {
        return {m_values.data() + m_starts[group], m_values.data() + m_starts[group + 1]};
    }

private:
    std::vector<unsigned> m_starts;
    std::vector<T> m_values;
};
