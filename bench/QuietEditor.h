#pragma once

#include "platform/editor/ConsoleFrontEnd.h"
#include "platform/editor/Editor.h"
#include "platform/editor/Input.h"
#include "platform/editor/ScriptSource.h"

// Runs the action as a command whose prompts the lines of `answers` answer, and keeps its dialogue out of the figures.
inline void RunQuietly(const std::function<void()>& action, const std::string& answers = {})
{
    static struct : ConsoleFrontEnd {
        void write(std::string_view) override {}
        void showProgress(const CString&, int) override {}
    } console;
    SetFrontEnd(&console);
    ScriptSource script(L"answers", answers);
    InputSource* const earlier = SetInputSource(&script);
    RunAsCommand(L"BENCH", action);
    SetInputSource(earlier);
    SetFrontEnd(nullptr);
}
