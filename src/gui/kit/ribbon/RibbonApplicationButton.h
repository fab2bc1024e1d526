#pragma once

#include <QToolButton>

// The application button at the ribbon's top left: a filled button in the palette's accent colour
// with the program's picture and its text. It opens its menu on click, Space, Enter and Down.
class RibbonApplicationButton : public QToolButton
{
    Q_OBJECT

public:
    explicit RibbonApplicationButton(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
