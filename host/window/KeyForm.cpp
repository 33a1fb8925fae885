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
        auto* edit = new QLineEdit;
        if (field.kind != Kind::Text) {
            // A whole number is typed as any other, so that a point typed by mistake is seen and refused, not dropped.
            const QRegularExpression number(R"(-?\d*\.?\d*)");
            edit->setValidator(new QRegularExpressionValidator(number, edit));
        }
        QObject::connect(edit, &QLineEdit::editingFinished, m_onEdited);
        widget = edit;
    }
    widget->setObjectName(field.key);
    rows.addRow(field.label, widget);
    m_rows.push_back({field, widget});
}

KeyForm::Row& KeyForm::row(const QString& key)
{
    return *std::ranges::find_if(m_rows, [&](const Row& row) { return row.field.key == key; });
}

void KeyForm::show(const QString& key, const QString& value)
{
    if (Row& shown = row(key); shown.known != value) {
        shown.setValue(value);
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
    changed.setValue(changed.known);
    changed.known = changed.value();
}

QString KeyForm::takeChanges(QStringList* refused)
{
    static const QRegularExpression whole(QRegularExpression::anchoredPattern(R"(-?\d{1,9})"));
    QString arguments;
    for (Row& row : m_rows) {
        QString value = row.value();
        const bool isNumber = row.field.kind == Kind::Integer || row.field.kind == Kind::Number;
        if (isNumber && value.isEmpty()) {
            row.setValue(row.known);
        } else if (refused && row.field.kind == Kind::Integer && value != row.known && !whole.match(value).hasMatch()) {
            *refused << QString("%1 应为整数, 而不是 \"%2\"").arg(row.field.label, value);
            row.setValue(row.known);
        } else if (std::exchange(row.known, value) != value) {
            if (value.isEmpty() || value.contains(QRegularExpression(R"([\s"\x{3000}])")))
                value = '"' + value.replace('"', "\"\"") + '"';
            arguments += ' ' + row.field.key + '=' + value;
        }
    }
    return arguments;
}
