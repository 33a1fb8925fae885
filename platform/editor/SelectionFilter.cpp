/*
 * Compiles a flat list of group codes into one callable test. ParseTest takes items off the front
 * of a span and calls itself for each nested group, ValueTest and ColorTest make the single tests,
 * and Combine joins them. A malformed list throws while it is being compiled, before any entity is
 * looked at. Name tests carry a cache that changes as they run, so a compiled test is not to be
 * shared between threads.
 */
#include "platform/editor/SelectionFilter.h"

#include "platform/database/BlockReference.h"
#include "platform/database/Dimension.h"
#include "platform/database/MText.h"
#include "platform/database/Text.h"

#include <span>
#include <stdexcept>
#include <tuple>
#include <unordered_map>

namespace {

using Test = SelectionFilter::Test;
using Items = std::span<const ResBuf>;

enum Code { kOperator = -4, kType = 0, kText = 1, kBlock = 2, kLinetype = 6, kLayer = 8, kColor = 62 };

[[noreturn]] void ThrowMalformed()
{
    throw std::invalid_argument("malformed selection filter");
}

// A drawing has few names and many entities, and neighbours mostly share theirs: each name is matched only once.
class NameMatcher {
public:
    // The verdict on the empty name is worked out here because m_last starts out empty, and the
    // shortcut for a repeated name has to be right from the first call. m_pattern is declared
    // first, so it is ready by then.
    explicit NameMatcher(const CString& pattern) : m_pattern(pattern), m_lastVerdict(m_pattern.matches({})) {}

    bool operator()(std::wstring_view name)
    {
        if (name != m_last.View()) {
            auto known = m_verdicts.find(name);
            if (known == m_verdicts.end()) {
                const CString kept = name;
                known = m_verdicts.try_emplace(kept.View(), kept, m_pattern.matches(kept)).first;
            }
            std::tie(m_last, m_lastVerdict) = known->second;
        }
        return m_lastVerdict;
    }

private:
    Wildcard m_pattern;
    // Each key looks at the text in its value, whose characters a copy shares.
    std::unordered_map<std::wstring_view, std::pair<CString, bool>> m_verdicts;
    CString m_last;
    bool m_lastVerdict;
};

// The lambda is mutable because the matcher updates its cache; a copy of the test gets a cache of
// its own.
template <class NameOf>
Test NameTest(const CString& pattern, NameOf nameOf)
{
    return
        [matches = NameMatcher(pattern), nameOf](const AcDbEntity& entity) mutable { return matches(nameOf(entity)); };
}

std::optional<CString> TextOf(const AcDbEntity& entity)
{
    if (const auto* const text = AcDbText::cast(&entity))
        return text->textString();
    if (const auto* const text = AcDbMText::cast(&entity))
        return text->contents();
    if (const auto* const dimension = AcDbDimension::cast(&entity))
        return dimension->dimensionText();
    return {};
}

std::optional<CString> BlockNameOf(const AcDbEntity& entity)
{
    const auto* const reference = AcDbBlockReference::cast(&entity);
    return reference ? std::optional(reference->blockName()) : std::nullopt;
}

// Turns the relation into three verdicts, for a colour below, above or equal to the index. With
// ">=" they are false, true and true; with "!=" they are true, true and false.
Test ColorTest(const CString& relation, std::int64_t index)
{
    const bool differs = relation == L"!=";
    const bool less = differs || relation.Contains(L"<"), greater = differs || relation.Contains(L">");
    const bool equal = !differs && relation.Contains(L"=");
    return [=](const AcDbEntity& entity) {
        const int color = entity.colorIndex();
        return color < index ? less : color > index ? greater : equal;
    };
}

Test ValueTest(const ResBuf& item)
{
    switch (item.code) {
    case kType:
        return NameTest(item.text(), [](const AcDbEntity& entity) { return entity.dxfName(); });
    case kLinetype:
        return NameTest(item.text(), [](const AcDbEntity& entity) { return entity.linetype().View(); });
    case kLayer:
        return NameTest(item.text(), [](const AcDbEntity& entity) { return entity.layer().View(); });
    case kText:
    case kBlock:
        return [pattern = Wildcard(item.text()), of = item.code == kText ? TextOf : BlockNameOf](const auto& entity) {
            const auto text = of(entity);
            // An entity that has no such value fails whatever the pattern is, while an empty text
            // is still matched against it.
            return text && pattern.matches(*text);
        };
    case kColor:
        return ColorTest(L"=", item.integer());
    default:
        ThrowMalformed();
    }
}

const ResBuf& Take(Items& items)
{
    if (items.empty())
        ThrowMalformed();
    // The exchange hands back the old span, whose front is the item taken. The reference points
    // into the filter's own list, so it outlives the span.
    return std::exchange(items, items.subspan(1)).front();
}

Test Combine(const CString& logic, std::vector<Test> tests)
{
    // The first test with this result settles the group.
    const bool decisive = logic == L"OR", negated = logic == L"NOT";
    // AND is settled by a false test, OR by a true one. NOT is settled by a false test as well but
    // turns the result round, so with several tests it passes whatever fails at least one of them.
    // With no tests at all, AND passes everything, and OR and NOT pass nothing.
    return [=, tests = std::move(tests)](const AcDbEntity& entity) {
        for (const Test& test : tests) {
            if (test(entity) == decisive)
                return decisive != negated;
        }
        return decisive == negated;
    };
}

Test ParseTest(Items& items)
{
    const ResBuf& item = Take(items);
    if (item.code != kOperator)
        return ValueTest(item);

    const CString word = item.text().Upper();
    if (word == L"<AND" || word == L"<OR" || word == L"<NOT") {
        const CString logic = word.Mid(1);
        std::vector<Test> tests;
        // When the list runs out before the group is closed, ParseTest is still called, and its
        // Take throws. The end mark of another kind of group, such as "OR>" inside "<AND", is
        // parsed as a relation and throws too.
        while (items.empty() || items[0].code != kOperator || items[0].text().Upper() != logic + L'>')
            tests.push_back(ParseTest(items));
        Take(items);
        return Combine(logic, std::move(tests));
    }
    const ResBuf& number = Take(items);
    if (number.code != kColor || !Wildcard(L"=,!=,<,<=,>,>=").matches(word))
        ThrowMalformed();
    return ColorTest(word, number.integer());
}

} // namespace

SelectionFilter::Test SelectionFilter::compile() const
{
    std::vector<Test> tests;
    // The span moves along while m_items stays as it is, so one filter can be compiled many times.
    for (Items rest = m_items; !rest.empty();)
        tests.push_back(ParseTest(rest));
    return Combine(L"AND", std::move(tests));
}
