// What a bridge call needs before it may reach the module. Only the bridge itself includes this.
#pragma once

namespace Tolvex {

// Throws Error while the module is not loaded. Once it is, the current drawing is the working one.
void RequireLoadedModule();

} // namespace Tolvex
