// For tests of code that works on a drawing or talks to the user: each test gets an empty drawing and an editor as the
// program starts it, and fails if it leaves an object open.
//
//     using LayerTest = EditorFixture;
//     TEST_F(LayerTest, HidesThePickedLayer)
//     {
//         AddLine({0, 0}, {600, 0});
//         Run(COrmasetCommand::LayerOff, {"300,0"});
//         EXPECT_THAT(Output(), HasSubstr("请选择"));
//     }
#pragma once

#include "platform/database/Database.h"
#include "platform/editor/ConsoleFrontEnd.h"
#include "platform/editor/Editor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// Keeps what the console would print.
class CapturedConsole : public ConsoleFrontEnd {
public:
    void messageBox(const CString& text, const CString& caption) override;
    void showProgress(const CString&, int) override {}

    std::string output;
    std::vector<std::string> messageBoxes;

protected:
    void write(std::string_view lines) override { output += lines; }
};

class EditorFixture : public testing::Test {
public:
    ~EditorFixture() override;

protected:
    // Lines of a script, in UTF-8.
    using Lines = std::vector<std::string>;

    EditorFixture();

    // Runs the action as one command. The lines answer its prompts and dialogs, and their end cancels. Fails the test
    // if the command leaves one unread.
    void Run(const std::function<void()>& action, const Lines& answers = {});
    // From the command prompt, as the program does. Throws Error for a line that stops the script.
    void RunScript(const Lines& lines);

    // All that was printed since the last call, message boxes included.
    std::string Output();
    const std::vector<std::string>& MessageBoxes() const { return m_console.messageBoxes; }

    static AcDbDatabase& Database();
    // These append to model space. A layer is made when it is missing.
    static AcDbObjectId Add(std::unique_ptr<AcDbEntity> entity, const CString& layer = {});
    static AcDbObjectId AddLine(const AcGePoint2d& from, const AcGePoint2d& to, const CString& layer = {});
    // Four lines.
    static AcDbObjectIdArray AddRectangle(const AcGePoint2d& corner, const AcGePoint2d& opposite,
                                          const CString& layer = {});

    // The entities of model space that are of this kind, in the order of their making.
    template <class T = AcDbEntity>
    static std::vector<const T*> Entities()
    {
        std::vector<const T*> entities;
        for (const AcDbObjectId id : Database().modelSpace().entityIds()) {
            if (const T* const entity = Peek<T>(id))
                entities.push_back(entity);
        }
        return entities;
    }

private:
    CapturedConsole m_console;
};
