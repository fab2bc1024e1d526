#pragma once

#include <QToolButton>

// A command shown as a web link: underlined text in the palette's link colour. It is a button to the
// keyboard and to screen readers and triggers its default action.
class RibbonLink : public QToolButton
{
    Q_OBJECT

public:
    explicit RibbonLink(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
