#pragma once

#include <QList>
#include <QSlider>

// A horizontal slider that marks some of its values below the groove: a short tick and the number
// centred under it, so the user sees the range and the usual value at a glance.
class TickLabelSlider : public QSlider
{
    Q_OBJECT

public:
    explicit TickLabelSlider(QWidget* parent = nullptr);

    // The range, the step of the ticks and of the page keys, and the values marked below the groove.
    void SetUp(int minimum, int maximum, int step, const QList<int>& valueLabels);
    const QList<int>& ValueLabels() const { return m_ValueLabels; }
    // Where the mark of `value` stands, in the slider's coordinates: under the handle's centre when
    // the slider holds that value.
    int MarkX(int value) const;
    // The height of the slider above the strip of marks.
    int SliderHeight() const;
    // Where the style draws the handle now.
    QRect HandleRect() const;

    QSize sizeHint() const override;

protected:
    // The slider itself keeps to the top; the strip below it holds the marks.
    void initStyleOption(QStyleOptionSlider* option) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    int LabelsHeight() const;

    QList<int> m_ValueLabels;
};
