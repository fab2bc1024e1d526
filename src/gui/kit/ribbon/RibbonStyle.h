#pragma once

#include <QColor>
#include <QString>

class QAction;
class QFontMetrics;
class QMenu;
class QPalette;
class QWidget;

// Sizes and shades shared by the ribbon's parts. Every colour is derived from the current palette, so
// the ribbon follows a change of look without being told.
class RibbonStyle
{
public:
    static constexpr int kLargeIcon = 32;
    static constexpr int kSmallIcon = 16;
    static constexpr int kRows = 3;     // small elements stacked in a column
    static constexpr int kPanelTop = 2; // the gap above a panel's elements

    // The height of one stacked row, of a panel's element area, of its caption band and of the
    // whole panel.
    static int RowHeight(const QFontMetrics& metrics);
    static int BodyHeight(const QFontMetrics& metrics);
    static int CaptionHeight(const QFontMetrics& metrics);
    static int PanelHeight(const QFontMetrics& metrics);

    // The background of the panel area, the thin lines, the captions, and the hover shade.
    static QColor Body(const QPalette& palette);
    static QColor Line(const QPalette& palette);
    static QColor Caption(const QPalette& palette);
    // The application button's colour under the mouse.
    static QColor PointedHighlight(const QPalette& palette);
    static QColor Hover(const QPalette& palette);

    // Hides an element whose action was made invisible and shows it again when the action is.
    static void FollowVisibility(QWidget* widget, const QAction& action);

    // A heading inside a menu: a disabled entry in bold.
    static QAction* AddHeading(QMenu* menu, const QString& text);

    // `a` moved toward `b` by `amount` (0..1).
    static QColor Mix(const QColor& a, const QColor& b, qreal amount);
};
