#pragma once

#include <QList>
#include <QSlider>

// A horizontal slider that marks some of its values below the groove: a short tick and the number
// centred under it, so the user sees the range and the usual value at a glance.
class CMySliderCtrlText : public QSlider
{
    Q_OBJECT

public:
    explicit CMySliderCtrlText(QWidget* parent = nullptr);

    // The range, the step of the ticks and of the page keys, and the values marked below the groove.
    void SetUp(int minimum, int maximum, int step, const QList<int>& valueLabels);
    const QList<int>& ValueLabels() const { return m_ValueLabels; }
    // Where the mark of `value` stands, in the slider's coordinates.
    int MarkX(int value) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int LabelsHeight() const;

    QList<int> m_ValueLabels;
};
