#include "gui/kit/TypedDateTimeEdit.h"

#include <QKeyEvent>

using namespace Qt::StringLiterals;

namespace {

// The forms a whole typed value may take; a two-digit year is not taken.
const QStringList kDateForms{u"d.M.yyyy"_s, u"ddMMyyyy"_s};
const QStringList kTimeForms{u"H.m.s"_s, u"H:m:s"_s, u"HHmmss"_s};

bool IsValueCharacter(const QString& text)
{
    return text.size() == 1 && (text[0].isDigit() || text[0] == u'.' || text[0] == u':');
}

} // namespace

TypedDateTimeEdit::TypedDateTimeEdit(Kind kind, QWidget* parent)
    : QDateTimeEdit(kind == Kind::Date ? QVariant(QDate(2000, 1, 1)) : QVariant(QTime(0, 0)),
                    kind == Kind::Date ? QMetaType::QDate : QMetaType::QTime, parent),
      m_Kind(kind)
{}

void TypedDateTimeEdit::focusInEvent(QFocusEvent* event)
{
    m_Typed.clear();
    QDateTimeEdit::focusInEvent(event);
}

void TypedDateTimeEdit::mousePressEvent(QMouseEvent* event)
{
    m_Typed.clear();
    QDateTimeEdit::mousePressEvent(event);
}

void TypedDateTimeEdit::keyPressEvent(QKeyEvent* event)
{
    if (!IsValueCharacter(event->text())) {
        // Moving, deleting, stepping: what is typed next starts anew.
        m_Typed.clear();
        QDateTimeEdit::keyPressEvent(event);
        return;
    }
    m_Typed += event->text();
    QDateTimeEdit::keyPressEvent(event);
    // Kept after a match: the next character ("20.14.0" then "20.14.00") is read with it.
    TakeTyped();
}

void TypedDateTimeEdit::TakeTyped()
{
    if (m_Kind == Kind::Time) {
        for (const QString& form : kTimeForms) {
            if (const QTime time = QTime::fromString(m_Typed, form); time.isValid()) {
                setTime(time);
                return;
            }
        }
        return;
    }
    for (const QString& form : kDateForms) {
        const QDate date = QDate::fromString(m_Typed, form);
        if (date.isValid() && date >= minimumDate() && date <= maximumDate()) {
            setDate(date);
            return;
        }
    }
}
