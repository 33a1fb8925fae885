/*
 * Holds the table of menus and completes a chosen item to the line that is sent to the editor.
 * WithArguments decides by the first word of the command: opening and saving under a new name ask
 * for a file, the commands known to FormFor ask for their keys in a dialog, and the others go out
 * as they stand. A cancelled dialog gives no line at all, which is different from a line without
 * arguments.
 */
#include "host/window/Menus.h"

#include "host/window/Dialogs.h"
#include "host/window/KeyForm.h"
#include "platform/editor/Document.h"
#include "platform/ui/Toolkit.h"

#include <QtWidgets>

namespace {

using Kind = KeyField::Kind;

// Its text is null, which is what marks a separator.
constexpr MenuItem kSeparator;
constexpr const char* kDrawingFilter = "DXF 图纸 (*.dxf *.DXF)";

// Every field must be filled in.
struct Form {
    QString hint;
    std::vector<KeyField> fields;
};

// The name must be spelled as in the table, upper and lower case included. Nothing is returned for
// a command that needs no questions.
std::optional<Form> FormFor(const QString& name)
{
    if (name == "EXCEL")
        return Form{"同一单号再次出单，会替换它已保存的明细。", {{"PrdCode", "生产单号"}}};
    // The position of a choice is the value that is sent: the third way of inserting goes out as
    // nInsertMode=2. Reordering the choices would change what the command does.
    if (name == "InsertFrame")
        return Form{"图框取自数据文件夹中的 TK。",
                    {{"nFrameStyle", "方向", Kind::NumberedChoice, {"横向", "纵向"}},
                     {"nInsertMode",
                      "方式",
                      Kind::NumberedChoice,
                      {"插入并拖动大小", "按原大小插入", "替换已有图框", "插入自定义图框"}}}};
    if (name == "TrimProductImg")
        return Form{"轮廓和两个标识号见“产品轮廓”与“大板轮廓”的输出。",
                    {{"pts", "轮廓 x,y;x,y;…"},
                     {"textOldId", "产品标识号"},
                     {"imgOldId", "大板标识号"},
                     {"basePt", "位置 x,y"},
                     {"rotation", "旋转角度", Kind::Number}}};
    return std::nullopt;
}

// Gives the arguments with a space before each, ready to be put after the command. The text is
// empty when the choices were left as they were and there is nothing else to fill in.
std::optional<QString> AskKeys(QWidget& parent, const QString& title, const Form& form)
{
    QDialog dialog(&parent);
    dialog.setWindowTitle(title);
    auto* rows = new QFormLayout(&dialog);
    rows->setContentsMargins(16, 14, 16, 14);
    rows->addRow(new QLabel(form.hint));
    KeyForm keys;
    for (const KeyField& field : form.fields) {
        keys.add(*rows, field);
        // The first choice is what the command does without the key, so that the line says no more than a user types.
        if (field.kind == Kind::NumberedChoice)
            keys.show(field.key, "0");
    }

    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = buttons->addButton("确定", QDialogButtonBox::AcceptRole);
    buttons->addButton("取消", QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    rows->addRow(buttons);

    // Collected after the rows have been added. The combo boxes have a choice from the start and
    // need no check.
    const QList<QLineEdit*> edits = dialog.findChildren<QLineEdit*>();
    const auto checkComplete = [&] {
        const auto isBlank = [](const QLineEdit* edit) { return edit->text().trimmed().isEmpty(); };
        // A form without text fields has nothing blank, so its button is enabled at once.
        ok->setEnabled(std::ranges::none_of(edits, isBlank));
    };
    // Follows each keystroke; editingFinished would come only when the field is left.
    for (QLineEdit* edit : edits)
        QObject::connect(edit, &QLineEdit::textChanged, checkComplete);
    // The text fields start out empty, so the button has to be disabled before the first
    // keystroke.
    checkComplete();
    // Choosing only the second direction for InsertFrame gives " nFrameStyle=1"; the way of
    // inserting still stands at 0, as shown, and is left out.
    return RunDialog(dialog) ? std::optional(keys.takeChanges()) : std::nullopt;
}

// Gives the whole line, command included, so a plain SAVE of an unnamed drawing goes out as
// SAVEAS. Starts in the folder of the current drawing and, when saving, proposes its name.
std::optional<QString> AskDrawing(QWidget& parent, bool forSaving)
{
    const QString current = ToQt(CurrentDocument().fileName());
    QFileDialog dialog(&parent, forSaving ? "图纸另存为" : "打开图纸", QFileInfo(current).path(), kDrawingFilter);
    dialog.setViewMode(QFileDialog::List);
    // A name typed without an extension gets this one.
    dialog.setDefaultSuffix("dxf");
    dialog.setFileMode(forSaving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (forSaving) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.selectFile(QFileInfo(current).fileName());
    }
    if (!RunDialog(dialog))
        return std::nullopt;
    // The path is put in as it is, without quotes, and takes up the rest of the line.
    return (forSaving ? "SAVEAS " : "OPEN ") + dialog.selectedFiles().value(0);
}

} // namespace

const std::vector<Menu>& Menus()
{
    // Static, because the menu actions keep references to the items for as long as the window
    // lives.
    static const std::vector<Menu> menus = {
        {"文件(&F)",
         {{"打开…", "OPEN", "Ctrl+O", true},
          {"保存", "SAVE", "Ctrl+S", true},
          {"另存为…", "SAVEAS", "Ctrl+Shift+S"},
          kSeparator,
          {"屏幕截图", "ScreenToBitmap"}}},
        {"编辑(&E)",
         {{"撤销", "U", "Ctrl+Z", true},
          kSeparator,
          {"过滤选择…", "QuickFilter"},
          {"图层控制", "LayerControl"},
          kSeparator,
          {"拾取文字", "PickTextStr"},
          {"拾取线型", "PickLineStyleStr"}}},
        {"视图(&V)", {{"显示全图", "ZOOM E", "Ctrl+0", true}, {"重画", "REGEN", "F5"}}},
        {"检查(&C)", {{"图纸检查…", "DwgCheck", "", true}, {"删除重叠线…", "CurveRemoveDup"}}},
        {"编号(&N)",
         {{"逐个编号", "SingleLabel", "", true},
          {"智能编号", "AILabel", "", true},
          {"文字转编号", "TransLable"},
          {"粘接编号", "ProductBindLabel"},
          kSeparator,
          {"修改编号…", "MODIFYLABEL"},
          {"删除编号", "DelLabel"},
          kSeparator,
          {"编箱号", "ProductBoxLabel"},
          {"删除箱号", "DelProductBoxLabel"}}},
        {"工艺(&P)", {{"生成工艺线…", "CreateWkProcCurve"}, {"转到工艺层", "Chang2WorkProcLayer"}}},
        {"标注(&D)",
         {{"自动标注…", "AutoDim", "", true},
          {"快速标注", "QuickDim"},
          kSeparator,
          {"插入图框…", "InsertFrame"},
          {"列出图框文字", "GetTextByTK"}}},
        {"大板(&S)",
         {{"插入大板…", "InsertDaBan", "", true},
          {"大板调整…", "XGDB"},
          kSeparator,
          {"排版", "TrimCADImg", "", true},
          {"排版调整…", "ModifyCutCmd"},
          {"删除排版", "DelCut"},
          {"材料渲染", "RenderProduct"},
          kSeparator,
          {"产品轮廓", "GetProductGeomInfo"},
          {"大板轮廓", "GetDabanGeomInfo"},
          {"按坐标排版…", "TrimProductImg"}}},
        {"出单(&B)", {{"生产单…", "EXCEL", "Ctrl+E", true}, {"出材率报表", "DaBanOutturnPercentage", "", true}}},
    };
    return menus;
}

// The item need not come from the table: closing the window passes one made on the spot.
std::optional<QString> WithArguments(QWidget& parent, const MenuItem& item)
{
    QString line = item.command;
    const QString name = line.section(' ', 0, 0);
    // A drawing without a file name cannot simply be saved, so SAVE asks for one too. Everything
    // but OPEN asks for a place to save.
    if (name == "OPEN" || name == "SAVEAS" || (name == "SAVE" && CurrentDocument().fileName().IsEmpty()))
        return AskDrawing(parent, name != "OPEN");
    const std::optional<Form> form = FormFor(name);
    if (!form)
        return line;
    const std::optional<QString> keys = AskKeys(parent, QString(item.text).remove("…"), *form);
    // Empty keys still give a line; only a cancelled dialog gives none.
    return keys ? std::optional(line + *keys) : std::nullopt;
}
