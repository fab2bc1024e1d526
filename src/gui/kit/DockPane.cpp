/*
 * Builds a dock widget that shows a disabled placeholder text until another widget is set, and
 * tracks the announced entry.
 */
#include "gui/kit/DockPane.h"

#include <QLabel>

using namespace Qt::StringLiterals;

DockPane::DockPane(int id, const QString& caption, QWidget* parent) : QDockWidget(caption, parent), m_Id(id)
{
    setObjectName(u"Pane%1"_s.arg(id));
    setAccessibleName(caption);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    auto* placeholder = new QLabel(u"Dieser Bereich ist noch nicht verfügbar."_s, this);
    placeholder->setAlignment(Qt::AlignCenter);
    placeholder->setWordWrap(true);
    placeholder->setEnabled(false);
    placeholder->setMinimumSize(120, 60);
    setWidget(placeholder);
}

void DockPane::OnPaneMessage(PaneMessage message, PaneMessageArgs& args)
{
    // Only the pointer is kept, so the entry must outlive its use here; messages other than these
    // two leave it unchanged.
    if (message == PaneMessage::ListeToDlg)
        m_Entry = args.entry;
    else if (message == PaneMessage::ResetDlg)
        m_Entry = nullptr;
    // Sent last, so that a receiver calling CurrentEntry already gets the new entry.
    Q_EMIT PaneMessageReceived(message);
}
