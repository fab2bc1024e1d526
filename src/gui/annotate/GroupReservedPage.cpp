/*
 * Shows two fixed labels at the top of the page; the stretch below them takes up the remaining
 * height.
 */
#include "gui/annotate/GroupReservedPage.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

GroupReservedPage::GroupReservedPage(QWidget* parent) : GroupTextsPage(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(u"Diese Seite ist für später reserviert."_s, this));
    layout->addWidget(new QLabel(u"Seite 3"_s, this));
    layout->addStretch();
}
