// The least that another program does to host Ormaset: complete its data folder, load the module, push catalogues and
// settings through the bridge, number a drawing, read a label, and unload. It links the library Tolvex and nothing of
// the ormaset program.
//
//     build/bin/example_host examples/facade.dxf DATA_FOLDER
#include "bridge/Tolvex.h"
#include "frame/OrmasetApp.h"
#include "platform/editor/Document.h"
#include "platform/editor/Editor.h"
#include "platform/editor/ScriptSource.h"
#include "platform/editor/Selection.h"
#include "platform/system/Error.h"
#include "platform/system/Files.h"
#include "platform/system/Folders.h"

#include <iostream>

namespace {

// The host's own key of a product definition. It is all that the bridge gives back of a label's definition.
constexpr int kGreyPanel = 7;

struct LoadedModule {
    LoadedModule() { acrxEntryPoint(AcRx::kInitAppMsg, nullptr); }
    ~LoadedModule() { acrxEntryPoint(AcRx::kUnloadAppMsg, nullptr); }
};

// Answers prompts in the user's place, for as long as it lives.
struct Answers : ScriptSource {
    explicit Answers(const std::string& lines) : ScriptSource(L"answers", lines) { SetInputSource(this); }
    ~Answers() override { SetInputSource(nullptr); }
};

void PushCatalogues()
{
    Tolvex::BasicData::InitItemStone({{.ItemNM = L"平板", .ItemCD = L"PB"}});
    Tolvex::BasicData::InitMat({{.MaterialNM = L"芝麻灰", .MaterialCD = L"G655"}});
    Tolvex::BasicData::InitSurface({{.SurfaceNM = L"火烧面", .SurfaceCD = L"HS"}});
}

void NumberEverything()
{
    Dravik::ProductDefine product(kGreyPanel);
    product.ItemNM = L"平板";
    product.MaterialNM = L"芝麻灰";
    product.SurfaceNM = L"火烧面";
    product.Thickness = 30;
    Tolvex::LabelSet settings;
    settings.SetLabelSet({.Position = L"东立面", .CodePrefix = L"E", .ProductDef = product});

    // Run as a command, the work is one undo step.
    const Answers answers("ALL\n@enter\n@enter\n");
    RunAsCommand(L"AILabel", [] { Tolvex::QuillmarkCmd().AILabel(); });
    std::cout << "Numbered " << settings.GetCodeIndex() - 1 << " products\n";
}

void PrintFirstLabel()
{
    const SelectionSet labels = acedSSGetAll({{0, L"产品编号"}});
    if (!labels)
        throw Error(L"图纸中没有产品编号");
    Dravik::ProductProperty label;
    Tolvex::QuillmarkCmd().GetLabelInfo(Format(L"%d", labels[0].asOldId()), label);
    std::cout << label.UsePosition << ' ' << label.CodePrefix << label.CodeIndex << ": " << label.SizeX << " x "
              << label.SizeY << " mm, definition " << label.ProductDefine.value().ID << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "Usage: example_host DRAWING.dxf DATA_FOLDER\n";
        return 2;
    }
    try {
        // Frames, bills and reports come from templates in the data folder, which must be filled before the first call.
        SetDataFolder(argv[2]);
        InstallDefaultData();
        const LoadedModule module;
        PushCatalogues();
        acDocManagerPtr()->replaceCurrentDocument(ToText(argv[1]));
        NumberEverything();
        PrintFirstLabel();
    } catch (const std::exception& error) {
        std::cerr << "example_host: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
