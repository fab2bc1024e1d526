#pragma once

#include <optional>
#include <QDate>
#include <QDialog>
#include <QRect>
#include <QString>

class QCalendarWidget;

// The calendar pop-up of the date fields: opened with the field's text and the screen rectangle of
// the field (or its button), it shows that date, or today's when the text is no valid "dd.mm.yyyy",
// and closes with "OK" as soon as the user picks a day. Its text then holds the picked date.
class CalendarPopup : public QDialog
{
    Q_OBJECT

public:
    explicit CalendarPopup(QWidget* parent = nullptr);

    // The date text: set by the caller before exec(), the picked date after "OK".
    QString m_Text;
    // Where the pop-up opens: below this rectangle, or above it near the bottom of the screen.
    QRect m_Anchor;

    // The date of a text of exactly ten characters "dd.mm.yyyy"; none for another length or a day
    // that does not exist (31.02.2014).
    static std::optional<QDate> DateOfText(const QString& text);
    // "dd.mm.yyyy".
    static QString TextOfDate(QDate date);
    // The pop-up's top-left corner: under the anchor, or above it when it would reach below `workArea`.
    static QPoint Placement(const QRect& anchor, QSize size, const QRect& workArea);

    QCalendarWidget* Calendar() const { return m_Calendar; }

    int exec() override;

public Q_SLOTS:
    void accept() override;

private:
    void ShowSelection();

    QCalendarWidget* m_Calendar = nullptr;
};
