#pragma once

#include <QDateTime>
#include <QtGlobal>

// A point in time as the project file stores it: days since 30.12.1899 00:00 with the time of day as
// fraction, plus a status. Wall-clock time without a time zone.
struct OleDate
{
    enum Status : qint32
    {
        valid = 0,
        invalid = 1,
        null = 2
    };

    double m_dt = 0.0;
    qint32 m_status = valid;

    // A date of 0.0 or with a status other than valid counts as no date and shows as empty text.
    bool IsEmpty() const { return m_status != valid || m_dt == 0.0; }

    static OleDate FromDateTime(const QDateTime& local);
    static OleDate FromDateAndTime(QDate date, QTime time);
    static OleDate Invalid() { return OleDate{0.0, invalid}; }

    // Wall-clock date and time, rounded to the second; false for a non-valid status or a number outside
    // the years 100 to 9999. Formatting uses these parts, so a time in a daylight-saving gap stays as
    // it was stored.
    bool ToDateAndTime(QDate& date, QTime& time) const;
    // The same as local time; invalid where ToDateAndTime fails.
    QDateTime ToDateTime() const;

    // Reads a date typed in the German forms the program meets: "dd.mm.yyyy", "d.m.yy", each with an
    // optional " hh:mm[:ss]", "yyyy-mm-dd[ hh:mm:ss]", or a time alone. Two-digit years 00-29 are
    // 2000-2029, 30-99 are 1930-1999. Anything else gives status invalid.
    static OleDate Parse(QStringView text);

    friend bool operator==(const OleDate&, const OleDate&) = default;
};
