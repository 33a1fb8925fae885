// A form whose rows are the key=value arguments of a command. Each widget bears its key as its object name.
#pragma once

#include <QFormLayout>

#include <functional>
#include <optional>
#include <vector>

struct KeyField {
    enum class Kind { Text, Integer, Number, Choice, NumberedChoice };

    QString key;
    QString label;
    Kind kind = Kind::Text;
    // A Choice gives its text as the value, a NumberedChoice its index.
    QStringList choices;
    // The least that a number may be.
    std::optional<double> least;
};

class KeyForm {
public:
    // Called when the user has finished with a field.
    explicit KeyForm(std::function<void()> onEdited = [] {}) : m_onEdited(std::move(onEdited)) {}

    void add(QFormLayout& rows, const KeyField& field);
    // Leaves the field alone while the value stays the same, for the user may be typing in it.
    void show(const QString& key, const QString& value);
    // Keeps the value.
    void setChoices(const QString& key, const QStringList& choices);
    // ` key="value"` for each field that differs from what was shown or taken last. An emptied number does not count.
    // With `refused`, a number field that holds anything else than its kind of number, or less than its least, is not
    // taken either: it shows its value again, and a message that names it by its caption goes into `refused`.
    QString takeChanges(QStringList* refused = nullptr);

private:
    struct Row {
        KeyField field;
        QWidget* widget;
        QString known;

        QString value() const;
        void setValue(const QString& text);
        QString fault(const QString& value) const;
    };

    Row& row(const QString& key);

    std::function<void()> m_onEdited;
    std::vector<Row> m_rows;
};
