/*
 * Checks which options ParsePromptOptions finds in a command prompt. The keyword is the text in
 * brackets after a label, or else its capitals, so LType2nd gives LT and 是 gives none.
 */
#include "frame/CmdButton.h"

#include <gtest/gtest.h>

TEST(CmdButtonTest, FindsTheOptionsOfAPromptAndTheirKeywords)
{
    const CString longLabel = std::wstring(300, L'长') + L"(LONGKEY)";
    const struct {
        CString prompt;
        std::vector<PromptOption> options;
    } cases[] = {
        {L"图层控制[显示指定层(1)/关闭图层(3)]<1>:", {{L"显示指定层(1)", L"1"}, {L"关闭图层(3)", L"3"}}},
        {L"Go [eXit/LType2nd/?/是]:", {{L"eXit", L"X"}, {L"LType2nd", L"LT"}, {L"?", L"?"}, {L"是", L""}}},
        {L"[A/B]: 1 再选[C<默认>:", {{L"C", L"C"}}},
        {L"[" + longLabel + L"]:", {{longLabel, L"LONGKEY"}}},
        {L""},
        {L":"},
        {L"指定点<退出>:"},
        {L"请移动产品[左下角(1)/中心(5)]<退出>"},
        {L"[A/B]: 距离<5>:"},
        {L"[A/B>:"},
    };
    for (const auto& [prompt, options] : cases) {
        const std::optional<PromptOptions> found = ParsePromptOptions(prompt);
        EXPECT_EQ(found.has_value(), !options.empty()) << prompt;
        EXPECT_EQ(found.value_or(PromptOptions()).options, options) << prompt;
    }
    // The head runs up to and including the last opening bracket; earlier option lists stay part
    // of it.
    EXPECT_EQ(ParsePromptOptions(L"[A]: 再选[C]:")->head, L"[A]: 再选[");
}
