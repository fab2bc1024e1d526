#include "gui/kit/ribbon/RibbonStyle.h"

#include <QAction>
#include <QFontMetrics>
#include <QMenu>
#include <QPalette>
#include <QWidget>

int RibbonStyle::RowHeight(const QFontMetrics& metrics)
{
    return qMax(kSmallIcon + 8, metrics.height() + 8);
}

int RibbonStyle::BodyHeight(const QFontMetrics& metrics)
{
    // A large button: its picture, a gap and two lines of text inside the button's frame.
    const int largeButton = kLargeIcon + 4 + 2 * metrics.lineSpacing() + 10;
    return qMax(kRows * RowHeight(metrics), largeButton);
}

int RibbonStyle::CaptionHeight(const QFontMetrics& metrics)
{
    return metrics.height() + 6;
}

int RibbonStyle::PanelHeight(const QFontMetrics& metrics)
{
    return kPanelTop + BodyHeight(metrics) + CaptionHeight(metrics);
}

QColor RibbonStyle::Body(const QPalette& palette)
{
    return Mix(palette.color(QPalette::Window), palette.color(QPalette::Base), 0.55);
}

QColor RibbonStyle::Line(const QPalette& palette)
{
    return Mix(palette.color(QPalette::Window), palette.color(QPalette::WindowText), 0.2);
}

QColor RibbonStyle::Caption(const QPalette& palette)
{
    return Mix(palette.color(QPalette::WindowText), palette.color(QPalette::Window), 0.3);
}

QColor RibbonStyle::Hover(const QPalette& palette)
{
    return Mix(palette.color(QPalette::Window), palette.color(QPalette::Highlight), 0.18);
}

QColor RibbonStyle::PointedHighlight(const QPalette& palette)
{
    // Away from the text's colour, so that the text stays as readable as on the plain highlight.
    const QColor highlight = palette.color(QPalette::Highlight);
    return palette.color(QPalette::HighlightedText).lightnessF() > 0.5 ? highlight.darker(110)
                                                                       : highlight.lighter(112);
}

QColor RibbonStyle::Mix(const QColor& a, const QColor& b, qreal amount)
{
    const auto mix = [amount](float x, float y) {
        return x + (y - x) * float(amount);
    };
    const QColor from = a.toRgb();
    const QColor to = b.toRgb();
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                            mix(from.blueF(), to.blueF()));
}

void RibbonStyle::FollowVisibility(QWidget* widget, const QAction& action)
{
    // Only undo an explicit hide: a widget not yet shown with its parent is hidden too.
    if (!action.isVisible())
        widget->hide();
    else if (widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide))
        widget->show();
}

QAction* RibbonStyle::AddHeading(QMenu* menu, const QString& text)
{
    QAction* heading = menu->addAction(text);
    QFont font = heading->font();
    font.setBold(true);
    heading->setFont(font);
    heading->setEnabled(false);
    return heading;
}
