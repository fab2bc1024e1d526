// Every look keeps its texts readable: a contrast of at least 4.5 : 1 (the WCAG's level AA for normal
// text) between each text colour and the background it is drawn on, disabled texts excepted.
#include "gui/kit/VisualStyles.h"
#include "gui/kit/ribbon/RibbonStyle.h"
#include "gui/list/ListDelegate.h"

#include <cmath>
#include <gtest/gtest.h>
#include <QColor>

namespace {

double Luminance(const QColor& colour)
{
    // Undoes the sRGB curve for a channel between 0 and 1, with a straight piece near black,
    // because luminance adds up linear light. The weights below sum to 1, so white gives 1 and
    // black 0.
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

// The order of the arguments does not matter, as the lighter colour always goes on top. The added
// 0.05 keeps black from dividing by zero: white on black gives 1.05 / 0.05 = 21, equal colours
// give 1.
double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

TEST(VisualStyles, EveryLooksTextsHaveEnoughContrast)
{
    // The looks are numbered without a gap from 210 to 218, and a new look has to be added to this
    // range to be covered.
    for (int look = 210; look <= 218; ++look) {
        const QPalette palette = VisualStyles::PaletteOf(look);
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            const auto colour = [&](QPalette::ColorRole role) {
                return palette.color(group, role);
            };
            const struct
            {
                // Names the pair in the failure message, since the colours alone do not tell where
                // they are used.
                const char* what;
                QColor text;
                QColor background;
            } pairs[] = {
                {"list rows", colour(QPalette::Text), colour(QPalette::Base)},
                {"marked rows", colour(QPalette::HighlightedText), colour(QPalette::Highlight)},
                {"missing rows", Qt::black, ListDelegate::MissingColour()},
                {"window texts, status bar", colour(QPalette::WindowText), colour(QPalette::Window)},
                {"buttons", colour(QPalette::ButtonText), colour(QPalette::Button)},
                {"tool tips", colour(QPalette::ToolTipText), colour(QPalette::ToolTipBase)},
                {"links", colour(QPalette::Link), colour(QPalette::Base)},
                {"ribbon labels", colour(QPalette::WindowText), RibbonStyle::Body(palette)},
                {"ribbon panel captions", RibbonStyle::Caption(palette), RibbonStyle::Body(palette)},
                {"ribbon links", colour(QPalette::Link), RibbonStyle::Body(palette)},
                {"application button, pointed at", colour(QPalette::HighlightedText),
                 RibbonStyle::PointedHighlight(palette)},
            };
            for (const auto& pair : pairs) {
                // A failed EXPECT does not end the loops, so one run lists the unreadable pairs of
                // all looks together.
                EXPECT_GE(Contrast(pair.text, pair.background), 4.5)
                    << "look " << look << ", " << pair.what << ": " << pair.text.name().toStdString()
                    << " on " << pair.background.name().toStdString();
            }
        }
    }
}
