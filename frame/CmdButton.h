// The option bar: while a prompt offers options in square brackets, a button lies over each of them, and a click enters
// its keyword. The bar finds the prompt by looking at the command line ten times a second.
#pragma once

#include "platform/ui/Dialog.h"

#include <optional>
#include <vector>

class PromptWindow;

struct PromptOption {
    CString label;
    // The first run of capitals, digits, "." and "?" in the label; it may be empty.
    CString keyword;

    bool operator==(const PromptOption&) const = default;
};

struct PromptOptions {
    // The prompt up to and including the "[" of its last list.
    CString head;
    std::vector<PromptOption> options;
};

// Nothing unless the prompt ends in "]:" or ">:" and has a complete list.
std::optional<PromptOptions> ParsePromptOptions(const CString& prompt);

class CCmdButton : public CDialog {
public:
    static constexpr int IDD = 369;
    static constexpr int kTimerId = 1;

    CCmdButton();

protected:
    void OnInitDialog() override;
    void OnTimer(int id) override;

private:
    void LayOut(const PromptWindow& window, const CString& head);
    void PostKeyword(std::size_t index);

    CString m_prompt = L"Command:";
    std::vector<PromptOption> m_options;
};
