/*
 * Shows a month calendar as a modal dialog that reads its starting date from m_Text and writes the
 * picked one back there. exec() selects the date and places the window before it enters the dialog
 * loop. accept() stores the text before it closes the dialog, so cancelling leaves m_Text as it
 * was.
 */
#include "gui/kit/CalendarPopup.h"

#include "core/platform/TextForms.h"

#include <QCalendarWidget>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

CalendarPopup::CalendarPopup(QWidget* parent) : QDialog(parent)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_Calendar = new QCalendarWidget(this);
    m_Calendar->setGridVisible(true);
    m_Calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // Room for the German day names ("Mo.") in every column.
    m_Calendar->setMinimumWidth(m_Calendar->sizeHint().width() +
                                7 * m_Calendar->fontMetrics().averageCharWidth());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_Calendar);
    connect(m_Calendar, &QCalendarWidget::selectionChanged, this, &CalendarPopup::ShowSelection);
    // A click on a day or Enter picks it; moving with the arrow keys only selects.
    connect(m_Calendar, &QCalendarWidget::clicked, this, &CalendarPopup::accept);
    connect(m_Calendar, &QCalendarWidget::activated, this, &CalendarPopup::accept);
}

// Reads day, month and year by position: "05.03.2024" is cut at 0, 3 and 6. Any other length, or a
// day the calendar lacks such as 30.02., gives no date.
std::optional<QDate> CalendarPopup::DateOfText(const QString& text)
{
    if (text.size() != 10)
        return std::nullopt;
    const QStringView view(text);
    const int day = int(LeadingInteger(view.mid(0, 2)));
    const int month = int(LeadingInteger(view.mid(3, 2)));
    const int year = int(LeadingInteger(view.mid(6, 4)));
    // The years a stored date can hold.
    if (year < 100 || !QDate::isValid(year, month, day))
        return std::nullopt;
    return QDate(year, month, day);
}

QString CalendarPopup::TextOfDate(QDate date)
{
    return u"%1.%2.%3"_s.arg(date.day(), 2, 10, QChar(u'0'))
        .arg(date.month(), 2, 10, QChar(u'0'))
        .arg(date.year(), 4, 10, QChar(u'0'));
}

QPoint CalendarPopup::Placement(const QRect& anchor, QSize size, const QRect& workArea)
{
    QPoint topLeft(anchor.left(), anchor.bottom() + 1);
    // Opens above the anchor if there is no room below. For an anchor at y 900, 20 high, and a
    // pop-up of 200, the lower edge would be 1120; in a work area ending at 1080 it moves to y
    // 700.
    if (topLeft.y() + size.height() > workArea.bottom() + 1)
        topLeft.setY(anchor.top() - size.height());
    return topLeft;
}

int CalendarPopup::exec()
{
    m_Calendar->setSelectedDate(DateOfText(m_Text).value_or(QDate::currentDate()));
    // Called directly, because selecting the date that is selected already emits no signal and the
    // title would stay unset.
    ShowSelection();
    if (!m_Anchor.isEmpty()) {
        // The size has to be settled first, since Placement decides by it.
        adjustSize();
        // The screen that holds the anchor, so that the pop-up opens beside its field.
        const QScreen* screen = QGuiApplication::screenAt(m_Anchor.center());
        // screenAt() returns null if the anchor's centre lies on no screen.
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (screen)
            move(Placement(m_Anchor, frameGeometry().size(), screen->availableGeometry()));
    }
    return QDialog::exec();
}

void CalendarPopup::accept()
{
    m_Text = TextOfDate(m_Calendar->selectedDate());
    QDialog::accept();
}

void CalendarPopup::ShowSelection()
{
    setWindowTitle(TextOfDate(m_Calendar->selectedDate()));
}
