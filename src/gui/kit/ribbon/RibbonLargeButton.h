#pragma once

#include <QToolButton>

// A ribbon button with a 32 px picture above its text, the full height of a panel. A text of several
// words is broken onto two lines where the longer line is shortest; the button's text itself, which
// screen readers read, stays on one line. In a narrow ribbon it becomes compact: a 16 px picture
// beside its text, one row high. A button with a menu shows a drop-down mark after its text and opens
// the menu on click, Space, Enter and Down.
class RibbonLargeButton : public QToolButton
{
    Q_OBJECT

public:
    explicit RibbonLargeButton(QWidget* parent = nullptr);

    // `text` broken onto two lines at the best blank.
    static QString Wrapped(const QString& text, const QFontMetrics& metrics);

    bool IsCompact() const { return m_Compact; }
    void SetCompact(bool compact);

    // The sizes it asks for as a large and as a compact button.
    QSize LargeSizeHint() const;
    QSize CompactSizeHint() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void initStyleOption(QStyleOptionToolButton* option) const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The text as drawn in either form, with the drop-down mark.
    QString DrawnText(bool compact) const;

    bool m_Compact = false;
};
