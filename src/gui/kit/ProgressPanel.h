#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

// What the progress dialogs show: two lines of text, a bar, the percentage and "Abbrechen".
class ProgressPanel : public QWidget
{
    Q_OBJECT

public:
    explicit ProgressPanel(QWidget* parent = nullptr);

    // Shows the texts and the position of `done` out of `total`.
    void Show(const QString& line1, const QString& line2, qsizetype done, qsizetype total,
              const QString& percent);
    QPushButton* CancelButton() const { return m_CancelButton; }

private:
    QLabel* m_Line1;
    QLabel* m_Line2;
    QProgressBar* m_Bar;
    QLabel* m_Percent;
    QPushButton* m_CancelButton;
};
