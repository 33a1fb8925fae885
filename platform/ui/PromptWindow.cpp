/*
 * Keeps the one pointer through which other code finds the prompt window.
 */
#include "platform/ui/PromptWindow.h"

namespace {

const PromptWindow* g_promptWindow = nullptr;

} // namespace

const PromptWindow* acedGetPromptWindow()
{
    return g_promptWindow;
}

void SetPromptWindow(const PromptWindow* window)
{
    g_promptWindow = window;
}
