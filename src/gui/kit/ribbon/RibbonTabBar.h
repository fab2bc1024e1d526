#pragma once

#include <QTabBar>

// The row of category tabs: flat tabs whose current one is marked by a bar in the accent colour.
// It stays a QTabBar, so keys, mnemonics and screen readers (page tabs) work as with any tab bar.
class RibbonTabBar : public QTabBar
{
    Q_OBJECT

public:
    explicit RibbonTabBar(QWidget* parent = nullptr);

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintTab(QPainter& painter, int index) const;
};
