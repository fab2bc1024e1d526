#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

// One line in the status bar for work that runs beside the window: "Projekt wird geladen … 42 %",
// a bar and "Abbrechen". The text's "%1" is replaced by the percentage.
class ProgressLine : public QWidget
{
    Q_OBJECT

public:
    explicit ProgressLine(QWidget* parent = nullptr);

    // Shows the line with `text` at 0 %; `cancellable` shows "Abbrechen".
    void Begin(const QString& text, bool cancellable);
    void SetPercent(int percent);
    // Hides the line again.
    void End();

    QString Text() const;
    QPushButton* CancelButton() const { return m_Cancel; }

Q_SIGNALS:
    void Cancelled();

private:
    QString m_Pattern;
    QLabel* m_Text;
    QProgressBar* m_Bar;
    QPushButton* m_Cancel;
};
