#pragma once

#include <QObject>
#include <QString>

class QAction;
class QLabel;
class QToolButton;
class QStatusBar;

// The status bar's texts: the prompt of the element under the mouse ("Bereit" otherwise), the full
// path of the current entry, and the three counters (rows shown, marked rows, missing files), each
// set only when its number changed.
class StatusIndicators : public QObject
{
    Q_OBJECT

public:
    StatusIndicators(QStatusBar& bar, const QString& idlePrompt);

    void SetPrompt(const QString& prompt);
    // True when the path differs (ignoring case) from the one shown and was set.
    bool SetPath(const QString& path);
    void SetCounts(qsizetype rows, qsizetype marked, qsizetype missing);
    // While fewer entries are shown than the project holds: "Suche: 11 von 300 Einträgen" and the
    // button `showAll` ("Alle wieder anzeigen") beside it; hidden otherwise.
    void SetShown(qsizetype shown, qsizetype total, const QString& shownBy);
    void SetShowAllAction(QAction* showAll);
    QString Shown() const;

    QString Prompt() const;
    QString Path() const;
    QString Rows() const;
    QString Marked() const;
    QString Missing() const;

private:
    static void SetCounter(QLabel* label, qsizetype& cached, qsizetype value);
    QLabel* AddCounter(QStatusBar& bar, const QString& name, const QString& toolTip);

    QString m_IdlePrompt;
    QLabel* m_Prompt;
    QLabel* m_Path;
    QLabel* m_Rows;
    QLabel* m_Marked;
    QLabel* m_Missing;
    QLabel* m_Shown;
    QToolButton* m_ShowAll;
    qsizetype m_RowsShown = -1;
    qsizetype m_MarkedShown = -1;
    qsizetype m_MissingShown = -1;
};
