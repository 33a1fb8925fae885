/*
 * Keeps a row for each field, made of its widget and the value last shown or taken, and turns the
 * differences into command arguments. The program writes through show and setChoices, which move
 * the known value along, so that what it puts in does not come back as an edit. takeChanges
 * compares each widget with its known value and then moves that value forward, so a change is
 * reported once. A field has to be added before it can be shown or given choices.
 */
#include "host/window/KeyForm.h"

#include <QtWidgets>
#include <algorithm>
#include <utility>

using Kind = KeyField::Kind;

QString KeyForm::Row::value() const
{
    if (const auto* combo = qobject_cast<QComboBox*>(widget))
        return field.kind == Kind::Choice ? combo->currentText() : QString::number(combo->currentIndex());
    return static_cast<QLineEdit*>(widget)->text().trimmed();
}

// A text that is not among the choices selects nothing, for findText then gives -1. Upper and
// lower case count as the same.
void KeyForm::Row::setValue(const QString& text)
{
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        combo->setCurrentIndex(field.kind == Kind::Choice ? combo->findText(text, Qt::MatchFixedString) : text.toInt());
    else
        static_cast<QLineEdit*>(widget)->setText(text);
}

void KeyForm::add(QFormLayout& rows, const KeyField& field)
{
    QWidget* widget = nullptr;
    if (field.kind == Kind::Choice || field.kind == Kind::NumberedChoice) {
        auto* combo = new QComboBox;
        combo->addItems(field.choices);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        QObject::connect(combo, &QComboBox::activated, m_onEdited);
        widget = combo;
    } else {
        // A number is not filtered as it is typed: a point, comma or exponent that were dropped would make 25,5 into
        // 255. What is typed is seen, and refused when it is taken.
        auto* edit = new QLineEdit;
        QObject::connect(edit, &QLineEdit::editingFinished, m_onEdited);
        widget = edit;
    }
    widget->setObjectName(field.key);
    rows.addRow(field.label, widget);
    m_rows.push_back({field, widget});
}

// The key must be one that was added. The reference holds until the next add, which may move the
// rows.
KeyForm::Row& KeyForm::row(const QString& key)
{
    return *std::ranges::find_if(m_rows, [&](const Row& row) { return row.field.key == key; });
}

void KeyForm::show(const QString& key, const QString& value)
{
    if (Row& shown = row(key); shown.known != value) {
        shown.setValue(value);
        // The known value is what the widget gives back, not what was passed: a choice that is not
        // in the list reads back as empty, and takeChanges must not take that for an edit.
        shown.known = shown.value();
    }
}

void KeyForm::setChoices(const QString& key, const QStringList& choices)
{
    Row& changed = row(key);
    if (std::exchange(changed.field.choices, choices) == choices)
        return;
    auto* combo = static_cast<QComboBox*>(changed.widget);
    combo->clear();
    combo->addItems(choices);
    // Clearing the list has lost the selection. If the known value is no longer in the list, the
    // field ends up empty, and so does the known value.
    changed.setValue(changed.known);
    changed.known = changed.value();
}

// Why a number field cannot take what it holds; empty when it can.
QString KeyForm::Row::fault(const QString& value) const
{
    // Nine digits at most, so that the number fits a 32-bit integer.
    static const QRegularExpression whole(QRegularExpression::anchoredPattern(R"([-+]?\d{1,9})"));
    // Takes 25, 25. and .5, but neither 25,5 nor 1e3.
    static const QRegularExpression decimal(QRegularExpression::anchoredPattern(R"([-+]?(\d+\.?\d*|\.\d+))"));
    const bool isWhole = field.kind == Kind::Integer;
    if (!(isWhole ? whole : decimal).match(value).hasMatch())
        return QString("%1 应为%2, 而不是 \"%3\"").arg(field.label, isWhole ? "整数" : "数字", value);
    if (field.least && value.toDouble() < *field.least)
        return QString("%1 不能小于 %2").arg(field.label).arg(*field.least);
    return {};
}

QString KeyForm::takeChanges(QStringList* refused)
{
    QString arguments;
    for (Row& row : m_rows) {
        QString value = row.value();
        const bool isNumber = row.field.kind == Kind::Integer || row.field.kind == Kind::Number;
        if (isNumber && value.isEmpty()) {
            row.setValue(row.known);
        } else if (const QString fault = isNumber && refused && value != row.known ? row.fault(value) : QString();
                   !fault.isEmpty()) {
            *refused << fault;
            row.setValue(row.known);
        } else if (std::exchange(row.known, value) != value) {
            // Quotes inside are doubled, so 5" A goes out as "5"" A". An empty text goes out as
            // "", which is how a field is cleared.
            if (value.isEmpty() || value.contains(QRegularExpression(R"([\s"\x{3000}])")))
                value = '"' + value.replace('"', "\"\"") + '"';
            arguments += ' ' + row.field.key + '=' + value;
        }
    }
    return arguments;
}
