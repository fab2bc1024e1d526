#pragma once

#include "gui/annotate/GroupTextsPage.h"
#include "gui/annotate/MixedValueEdit.h"

#include <optional>

class ProjectDocument;
class StringTable;
class QPushButton;

// The page "Allgemein" of the group-texts dialog: description, date, persons and places of the marked
// entries. A field shows the value all entries share, or stays empty and light red when they differ;
// only the fields the user changed are written.
class GroupGeneralPage : public GroupTextsPage
{
    Q_OBJECT

public:
    using Field = GroupTexts::Field;

    GroupGeneralPage(GroupTexts& texts, ProjectDocument& doc, const StringTable& strings,
                     QWidget* parent = nullptr);

    void Fill() override;
    // A changed date that is neither empty nor a date: message 388, the focus into the date field.
    bool CheckInput() override;
    bool Write(GroupTexts::Mode mode) override;

    // The label of a field: "Beschreibung", "Datum", "Personen", "Orte".
    static QString FieldName(Field field);

    // The field that last had the focus; none before any had it.
    std::optional<Field> LastFocused() const { return m_LastFocused; }
    // Puts a chosen value into the field, as if typed, and gives it the focus.
    void TakeValue(Field field, const QString& value);

    QWidget* FieldWidget(Field field) const;
    QPushButton* KalenderButton() const { return m_Kalender; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void CreateLayout();
    void OnKalender();

    // Runs `action` on the field's edit, whichever flavour it is.
    template <class Action> auto ForField(Field field, Action&& action) const;

    GroupTexts& m_Texts;
    ProjectDocument& m_Doc;
    const StringTable& m_Strings;
    std::optional<Field> m_LastFocused;

    MixedValueEdit<QLineEdit>* m_Beschreibung = nullptr;
    MixedValueEdit<QLineEdit>* m_Datum = nullptr;
    QPushButton* m_Kalender = nullptr;
    MixedValueEdit<QPlainTextEdit>* m_Personen = nullptr;
    MixedValueEdit<QPlainTextEdit>* m_Orte = nullptr;
};
