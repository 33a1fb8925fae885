// The whole program, without its window, for the time of one input.
#pragma once

#include "host/Host.h"
#include "platform/editor/ConsoleFrontEnd.h"

#include <optional>
#include <string>

// An empty temporary folder is the current folder, and holds the data folder.
class Sandbox : private ConsoleFrontEnd {
public:
    Sandbox();
    ~Sandbox() override;

    // Puts a file in the data folder, in place of the shipped one. The name must not come from the input.
    void writeData(const std::string& name, std::string_view bytes);
    // Loads the module, with an empty drawing. False when the data folder is refused.
    bool start();
    // Goes on after a line that fails, as a user would, and gives false when one did. It is a fault to leave an object
    // open, or to fail with a library's message.
    bool run(const std::string& script);

    // Products of every shape type, some alike, some in boxes, and some with edge work.
    void addProducts();
    bool bill() { return run("EXCEL PrdCode=SC001\nALL\n\n"); }
    // As the view would.
    void draw();
    // It is a fault when what was saved cannot be read, or has fewer labels.
    void saveAndReopen();

private:
    void write(std::string_view lines) override;
    void showProgress(const CString&, int) override {}

    const std::filesystem::path m_earlierFolder = std::filesystem::current_path();
    std::optional<Host> m_host;
};
