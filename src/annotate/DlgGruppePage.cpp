/*
 * Holds the constructor and destructor of the group-texts dialog's page base.
 */
#include "annotate/DlgGruppePage.h"

CDlgGruppePage::CDlgGruppePage(QWidget* parent) : QWidget(parent) {}

CDlgGruppePage::~CDlgGruppePage() = default;
