// The ormaset program: it hosts the module, and gives the user a drawing window or runs a script.
#include "excel/WorkbookOutput.h"
#include "host/Host.h"
#include "host/window/Window.h"
#include "platform/editor/Document.h"
#include "platform/editor/Editor.h"
#include "platform/editor/ScriptSource.h"
#include "platform/system/Files.h"
#include "platform/system/Folders.h"
#include "platform/system/Heap.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

namespace {

enum ExitStatus { kDone = 0, kFailed = 1, kWrongUsage = 2 };

struct Options {
    std::string drawing, script, dataFolder, outputFolder;
};

[[noreturn]] void ExitForLackOfDisplay()
{
    std::cerr << "ormaset: 没有可用的显示器 (no display)，无法打开窗口。没有显示器时，请用 --script 运行脚本。\n";
    std::_Exit(kWrongUsage);
}

int Run(const Options& options)
{
    const bool inWindow = options.script.empty();
    if (inWindow && !ConnectToDisplay(ExitForLackOfDisplay))
        ExitForLackOfDisplay();
    SetDataFolder(options.dataFolder);
    SetWorkbookFolder(options.outputFolder);
    const Host host;
    if (!options.drawing.empty())
        acDocManagerPtr()->replaceCurrentDocument(ToText(options.drawing));
    if (inWindow) {
        RunWindow();
    } else {
        ScriptSource script(options.script);
        const ScriptFrontEnd frontEnd;
        RunCommandLoop(script);
    }
    return kDone;
}

int ParseAndRun(int argc, char** argv)
{
    Options options;
    CLI::App program("Ormaset: numbers the stone panels of a DXF drawing, and writes their production bill.",
                     "ormaset");
    program.add_option("drawing", options.drawing, "The drawing to open")->type_name("DRAWING.dxf");
    program
        .add_option("--script", options.script, "Run this script (- is standard input) instead of opening the window")
        ->type_name("FILE");
    program.add_option("--data", options.dataFolder, "The data folder: settings, catalogues, templates and orders")
        ->type_name("DIR");
    program.add_option("--out", options.outputFolder, "Where new workbooks go; the drawing's folder by default")
        ->type_name("DIR");
    program.set_version_flag("--version", "ormaset " ORMASET_VERSION);
    try {
        program.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return program.exit(error) == 0 ? kDone : kWrongUsage;
    }
    return Run(options);
}

} // namespace

int main(int argc, char** argv)
{
    // A file that outgrows the user's limit is a failed write like any other, to be reported and cleaned up.
    std::signal(SIGXFSZ, SIG_IGN);
    PrepareHeapForLargeJobs();

    try {
        return ParseAndRun(argc, argv);
    } catch (const std::exception& error) {
        std::cout.flush();
        std::cerr << "ormaset: " << error.what() << '\n';
        return kFailed;
    }
}
