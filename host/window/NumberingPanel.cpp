/*
 * Shows the numbering settings and sends the user's edits back as a LabelSet line. The panel does
 * not change the settings itself: commit hands the edits to the command runner, and refresh reads
 * the settings anew and shows them. The form's known values keep the two apart, so that a shown
 * value is not sent back and a field being typed in is not overwritten while its setting stays the
 * same.
 */
#include "host/window/NumberingPanel.h"

#include "bridge/Common.h"
#include "frame/QuillmarkDlg.h"
#include "host/NumberingSettings.h"
#include "host/dravik/Catalogs.h"
#include "host/window/Dialogs.h"
#include "platform/editor/Editor.h"
#include "platform/ui/Toolkit.h"

#include <QtWidgets>

namespace {

using Kind = KeyField::Kind;

// The longest labels, such as 排版方式, have four characters.
constexpr int kLabelCharacters = 4;

// The name may be a pointer to a member, as for the catalogs; without one, the record itself is
// the text.
template <class Name = std::identity>
QStringList Names(const auto& records, Name name = {})
{
    QStringList names;
    for (const auto& record : records)
        names << ToQt(std::invoke(name, record));
    return names;
}

} // namespace

// The fields sit in a widget of their own, so that refresh can disable them during a command while
// the buttons stay usable.
NumberingPanel::NumberingPanel(std::function<void(const QString&)> runCommand)
    : m_runCommand(std::move(runCommand)), m_form([this] { commit(); }), m_fields(new QWidget), m_nextCode(new QLabel)
{
    setStyleSheet("#heading { color: #2f6fbf; font-weight: bold; padding-top: 4px; }"
                  "#card { background: white; border: 1px solid #d5d9e0; border-radius: 6px; }"
                  "#nextCode { color: #174a8c; font-size: 22px; font-weight: bold; }");

    addFields();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 10, 12, 10);
    column->addWidget(makeCard());
    column->addLayout(makeButtons());
    column->addWidget(m_fields);
    column->addStretch();
}

QWidget* NumberingPanel::makeCard()
{
    auto* card = new QFrame;
    card->setObjectName("card");
    m_nextCode->setObjectName("nextCode");
    // A prefix or postfix may contain characters such as < that would otherwise be read as markup.
    m_nextCode->setTextFormat(Qt::PlainText);
    m_nextCode->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The width of the text is ignored, so that a long code does not widen the panel.
    m_nextCode->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* cardRow = new QHBoxLayout(card);
    cardRow->addWidget(new QLabel("下一个编号"));
    cardRow->addWidget(m_nextCode, 1);
    return card;
}

QLayout* NumberingPanel::makeButtons()
{
    auto* buttons = new QHBoxLayout;
    for (const auto& [text, command] : {std::pair("逐个编号", "SingleLabel"), std::pair("智能编号", "AILabel")}) {
        auto* button = new QPushButton(text);
        button->setObjectName(command);
        // A click leaves the focus in the field being edited. Its value is still sent first,
        // because the window commits the panel before it runs a line.
        button->setFocusPolicy(Qt::NoFocus);
        button->setMinimumHeight(2 * fontMetrics().height());
        connect(button, &QPushButton::clicked, [this, command = command] { m_runCommand(command); });
        buttons->addWidget(button);
    }
    return buttons;
}

void NumberingPanel::addFields()
{
    // The catalogs are read once, when the panel is built. Of the lists, only the text styles are
    // renewed later.
    const Dravik::Catalogs& catalogs = Dravik::CurrentCatalogs();
    auto* groups = new QVBoxLayout(m_fields);
    groups->setContentsMargins({});
    // The keys are both the arguments of LabelSet and the names that refresh uses, so the two
    // lists have to agree. SortMode is sent as an index, so the order of kSortModeNames matters.
    addGroup(*groups, "编号",
             {{"Position", "部位"},
              {"CodePrefix", "前缀"},
              {"CodeIndex", "序号", Kind::Integer},
              {"CodePostfix", "后缀"},
              {"SortMode", "排版方式", Kind::NumberedChoice, Names(kSortModeNames)},
              {"DwgRotation", "图纸角度", Kind::Number}});
    // A thickness has to be a whole number of at least 0: 0 is taken, while -1 and 2.5 are
    // refused.
    addGroup(*groups, "产品",
             {{"ItemNM", "品种", Kind::Choice, Names(catalogs.kinds, &Dravik::v_bas_item_stone::ItemNM)},
              {"MaterialNM", "材料", Kind::Choice, Names(catalogs.materials, &Dravik::v_bas_material::MaterialNM)},
              {"SurfaceNM", "表面", Kind::Choice, Names(catalogs.surfaces, &Dravik::v_bas_surface::SurfaceNM)},
              {"Thickness", "厚度", Kind::Integer, {}, 0},
              {"Width", "宽度", Kind::Number}});
    addGroup(*groups, "文字",
             {{"TextStyle", "样式", Kind::Choice},
              {"TextHeight", "高度", Kind::Number},
              {"TextOblique", "倾斜", Kind::Number}});
}

// At least one field is needed, for the first row's label sets the width of the label column.
void NumberingPanel::addGroup(QBoxLayout& column, const QString& title, const std::vector<KeyField>& fields)
{
    auto* heading = new QLabel(title);
    heading->setObjectName("heading");
    auto* rows = new QFormLayout;
    column.addWidget(heading);
    column.addLayout(rows);
    for (const KeyField& field : fields)
        m_form.add(*rows, field);
    // So that the fields of all groups line up.
    rows->itemAt(0, QFormLayout::LabelRole)->widget()->setMinimumWidth(kLabelCharacters * font().pixelSize());
}

void NumberingPanel::refresh()
{
    const Dravik::LableSet settings = NumberingSettings();
    // Without a product, the fields show the values of an empty one.
    const Dravik::ProductDefine product = settings.ProductDef.value_or(Dravik::ProductDefine());
    // Whole numbers come out without a point, 3 as "3", which the integer fields and the index of
    // SortMode need. A width of 25.50 shows as 25.5.
    const auto number = [](double value) { return Format(L"%.15g", value); };
    const std::pair<const char*, CString> values[] = {
        {"Position", settings.Position},
        {"CodePrefix", settings.CodePrefix},
        {"CodeIndex", number(settings.CodeIndex)},
        {"CodePostfix", settings.CodePostfix},
        {"SortMode", number(settings.SortMode)},
        {"DwgRotation", number(settings.DwgRotation)},
        {"ItemNM", product.ItemNM},
        {"MaterialNM", product.MaterialNM},
        {"SurfaceNM", product.SurfaceNM},
        {"Thickness", number(product.Thickness)},
        {"Width", number(product.Width)},
        {"TextStyle", settings.TextStyle},
        {"TextHeight", number(settings.TextHeight)},
        {"TextOblique", number(settings.TextOblique)},
    };
    // The choices come before the values, since a style can only be selected once it is in the
    // list. The blank entry at the top stands for settings that name no style.
    m_form.setChoices("TextStyle", QStringList(QString()) + Names(Tolvex::TextUtilCLR::GetAllTextStyleName()));
    for (const auto& [key, value] : values)
        m_form.show(key, ToQt(value));
    // Prefix A, index 7 and postfix B show as A7B.
    m_nextCode->setText(ToQt(Format(L"%s%d%s", settings.CodePrefix, settings.CodeIndex, settings.CodePostfix)));
    // A running command has read its settings, and would have to be cancelled for new ones.
    m_fields->setEnabled(!IsCommandActive());
}

// Runs when a field is finished, and also before a command is sent, since a field may still have
// the focus then.
void NumberingPanel::commit()
{
    QStringList refused;
    // Good edits are sent even when others are refused. They already count as taken at this point,
    // so the commit that the window makes while running the line does not send them twice.
    if (const QString changes = m_form.takeChanges(&refused); !changes.isEmpty())
        m_runCommand("LabelSet" + changes);
    // The refused fields have their old values back before the box opens. It takes the focus from
    // the field, which may call commit again, and that call then finds nothing to refuse.
    if (!refused.isEmpty())
        Ask(*window(), QMessageBox::Warning, "错误", refused.join('\n'), {"确定"});
}
