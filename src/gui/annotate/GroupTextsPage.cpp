/*
 * Defines the constructor and destructor of the abstract page base.
 */
#include "gui/annotate/GroupTextsPage.h"

GroupTextsPage::GroupTextsPage(QWidget* parent) : QWidget(parent) {}

GroupTextsPage::~GroupTextsPage() = default;
