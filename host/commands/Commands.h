// The bridge's methods as commands that can be typed or scripted: each under its own name, its parameters as keys.
#pragma once

#include "host/commands/CommandKeys.h"
#include "platform/editor/CommandStack.h"

#include <functional>

inline constexpr const wchar_t* kHostCommandGroup = L"HOST";

void AddCommand(const CString& name, const std::function<void()>& run);
void AddCommand(const CString& name, const std::function<void(CommandKeys&)>& run, int flags = ACRX_CMD_MODAL);

// One file each.
void AddGeneralCommands();
void AddNumberingCommands();
void AddLabelCommands();
void AddDraftingCommands();
void AddProductionCommands();
void AddSlabCommands();
