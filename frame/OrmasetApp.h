// Loading and unloading the module. A host calls the entry point once before it uses the bridge and once after, and
// may then load the module again.
#pragma once

namespace AcRx {
enum AppMsgCode { kInitAppMsg = 1, kUnloadAppMsg = 2, kLoadDwgMsg = 3, kUnloadDwgMsg = 4, kInvkSubrMsg = 5 };
enum AppRetCode { kRetOK = 0 };
} // namespace AcRx

class COrmasetApp {
public:
    // Classes, the option bar, double-click editing and the module's one typed command. Loading twice does nothing.
    AcRx::AppRetCode On_kInitAppMsg();
    AcRx::AppRetCode On_kUnloadAppMsg();
    bool isLoaded() const { return m_isLoaded; }

private:
    bool m_isLoaded = false;
};

// Only loading and unloading mean anything to this module; it keeps nothing for each drawing.
extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* applicationId);
// Between a load and the next unload.
bool IsOrmasetLoaded();
