#pragma once

#include <QList>
#include <QWidget>

class RibbonPanel;

// The page of one ribbon category: its panels side by side, a thin line after each. When the panels
// do not fit the width, the rightmost ones collapse one by one into single buttons, and they expand
// again as the page grows.
class RibbonCategory : public QWidget
{
    Q_OBJECT

public:
    RibbonCategory(const QString& label, QWidget* parent = nullptr);

    QString Label() const { return m_Label; }
    void AddPanel(RibbonPanel* panel);
    const QList<RibbonPanel*>& Panels() const { return m_Panels; }

    // Collapses or expands panels to fit the current width; call after a panel changed its elements.
    void UpdateCollapse();

    QSize sizeHint() const override;
    // The page may become narrower than its panels: they collapse then.
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_Label;
    QList<RibbonPanel*> m_Panels;
};
