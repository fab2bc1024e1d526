#pragma once

#include "core/platform/UserMessages.h"

#include <QPointer>
#include <QString>

class QWidget;

// Shows the core's messages to the user in a message box. Callable from any thread: a worker's
// message is handed to the user-interface thread, and the worker waits until the box was closed.
class MessageBoxUserMessages : public UserMessages
{
public:
    // `parent` owns the boxes; it may be null or go away before this object.
    explicit MessageBoxUserMessages(QWidget* parent = nullptr);

    void ShowMessage(const QString& text) override;

    static QString Title();

private:
    void ShowBox(const QString& text);

    QPointer<QWidget> m_Parent;
};
