#pragma once

#include <QDateTimeEdit>
#include <QStringList>

// A date or a time field that takes a whole date or time typed in one go. Qt's field edits one
// section at a time: "14.07.1998" typed over a selected date, or into an empty field, lands partly in
// the wrong sections. This field also collects what is typed since it got the focus or the cursor was
// moved (by a key or a click), and once that reads as a complete date ("14.07.1998", "14071998") or time
// ("20.14.00", "20:14:00", "201400"), it becomes the field's value.
class TypedDateTimeEdit : public QDateTimeEdit
{
    Q_OBJECT

public:
    enum class Kind
    {
        Date,
        Time,
    };

    TypedDateTimeEdit(Kind kind, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Sets the typed text as the value when it reads as a whole one.
    void TakeTyped();

    Kind m_Kind;
    QString m_Typed;
};
