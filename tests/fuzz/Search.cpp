// What libFuzzer calls. Our inputs are lines of text full of numbers, and most changes of bytes only make them
// unreadable; so most mutations here keep the form, and change one number or one line, or move whole lines.
#include "tests/fuzz/Fuzz.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <sstream>

// Defined by libFuzzer. It changes the bytes in place, uses at most room of them, and returns the
// new size.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

namespace {

// Kept as text, so that each form reaches the parsers as written. Among them are the ends of the
// 16 and 32 bit ranges, and 1e300, whose square overflows a double.
constexpr const char* kEdgeNumbers[] = {
    "0",          "1",           "-1",         "2",    "3",     "7",     "90",     "360",   "0.5",     "0.001",
    "1e-7",       "1e-12",       "1e-300",     "255",  "16384", "32767", "-32768", "65536", "1048576", "99999999",
    "2147483647", "-2147483648", "4294967296", "1e10", "1e15",  "-1e15", "1e19",   "1e150", "1e300",   "-1e308"};

// Holds the input as lines, makes one change in mutate, and joins the lines again in text. The
// seed alone decides the choices, so the same input and seed give the same result.
class Mutator {
public:
    Mutator(const std::string& text, unsigned seed) : m_random(seed)
    {
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
            m_lines.push_back(line);
    }

    // False when it leaves the change to libFuzzer.
    bool mutate()
    {
        // Also keeps below from dividing by zero.
        if (itemCount() == 0)
            return false;
        // Of ten choices, 0 to 3 change a number, 4 and 5 the bytes of a value, 6 copies items and
        // 7 erases them. 8 and 9 are left to libFuzzer.
        const std::size_t choice = below(10);
        if (choice < 4)
            replaceNumber();
        else if (choice < 6)
            mutateBytes(anyValue());
        else if (choice < 8)
            copyOrEraseItems(choice == 6);
        return choice < 8;
    }

    std::string text() const
    {
        std::string text;
        for (const std::string& line : m_lines)
            text += line + '\n';
        return text;
    }

private:
    struct Number {
        std::string* line;
        std::size_t start, length;
    };

    std::size_t below(std::size_t limit) { return m_random() % limit; }
    std::size_t itemCount() const { return m_lines.size() / kLinesPerItem; }
    std::string& value(std::size_t item) { return m_lines[(item + 1) * kLinesPerItem - 1]; }
    std::string& anyValue() { return value(below(itemCount())); }

    std::vector<Number> numbers()
    {
        std::vector<Number> found;
        for (std::size_t item = 0; item < itemCount(); ++item) {
            std::string& line = value(item);
            for (std::size_t at = 0; (at = line.find_first_of("-0123456789", at)) != line.npos;) {
                // The span holds at least the character just found, so the search moves on. 1e-7
                // is taken whole, while 10,20 gives two numbers.
                found.push_back({&line, at, std::strspn(&line[at], "-0123456789.e")});
                at += found.back().length;
            }
        }
        return found;
    }

    // Another number of the same input makes points coincide and handles collide; one close to it, nearly so.
    void replaceNumber()
    {
        const std::vector<Number> all = numbers();
        if (all.empty())
            return;
        const Number &target = all[below(all.size())], &other = all[below(all.size())];
        // Copied before the replacement, since both may be in the same line, or be the same
        // number.
        std::string text = other.line->substr(other.start, other.length);
        // Half the time an edge number is used. Otherwise the other number is, and one in four of
        // these gets a small fraction if it is whole: with three zeros, 600 becomes 600.0001.
        if (below(2))
            text = kEdgeNumbers[below(std::size(kEdgeNumbers))];
        else if (below(4) == 0 && text.find_first_of(".e") == text.npos)
            text += '.' + std::string(below(10), '0') + '1';
        target.line->replace(target.start, target.length, text);
    }

    void mutateBytes(std::string& line)
    {
        constexpr std::size_t kGrowth = 40;
        const std::size_t size = line.size();
        // Lends libFuzzer 40 spare bytes to grow into. The size it returns then cuts the line to
        // what is used.
        line.resize(size + kGrowth);
        line.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(line.data()), size, line.size()));
        // A line break inside a value would add a line and shift the pairing of all items after
        // it.
        std::erase(line, '\n');
    }

    void copyOrEraseItems(bool copy)
    {
        const auto at = [&](std::size_t item) { return m_lines.begin() + std::ptrdiff_t(item * kLinesPerItem); };
        const std::size_t first = below(itemCount());
        // One or two items half the time, otherwise up to 20, cut off at the last whole item.
        const std::size_t end = std::min(itemCount(), first + 1 + below(below(2) ? 2 : 20));
        // A copy, because a vector must not be given a range of its own elements to insert.
        const std::vector<std::string> items(at(first), at(end));
        if (copy)
            m_lines.insert(at(below(itemCount() + 1)), items.begin(), items.end());
        else
            m_lines.erase(at(first), at(end));
    }

    std::mt19937 m_random;
    std::vector<std::string> m_lines;
};

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room, unsigned seed)
{
    Mutator mutator({data, data + size}, seed);
    // The mutator works on its own copy, so the data is still unchanged here.
    if (!mutator.mutate())
        return LLVMFuzzerMutate(data, size, room);
    // Cuts off what does not fit into room, and returns the number of bytes written.
    return mutator.text().copy(reinterpret_cast<char*>(data), room);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Exceptions are not caught here, so one that leaves the target ends the program and counts as
    // a finding.
    Fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
