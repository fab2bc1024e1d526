#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

// The key tips of the current level, drawn as small rounded labels in the tool-tip colours over the
// ribbon's elements. It lies over the whole ribbon and lets every click through.
class RibbonKeyTipOverlay : public QWidget
{
    Q_OBJECT

public:
    struct Tip
    {
        QRect m_Anchor; // the element, in this widget's coordinates
        QString m_Text;
        bool m_Below = false; // centred on the element's lower edge; else over its left end
        bool m_Enabled = true;
    };

    explicit RibbonKeyTipOverlay(QWidget* parent);

    void SetTips(const QList<Tip>& tips);
    const QList<Tip>& Tips() const { return m_Tips; }
    // Where a tip is drawn.
    QRect TipRect(const Tip& tip) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<Tip> m_Tips;
};
