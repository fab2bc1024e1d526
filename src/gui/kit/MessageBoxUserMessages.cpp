#include "gui/kit/MessageBoxUserMessages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>

using namespace Qt::StringLiterals;

MessageBoxUserMessages::MessageBoxUserMessages(QWidget* parent) : m_Parent(parent) {}

QString MessageBoxUserMessages::Title()
{
    return u"Lumikat"_s;
}

void MessageBoxUserMessages::ShowMessage(const QString& text)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) {
        ShowBox(text);
        return;
    }
    // Widgets live on the user-interface thread only. The worker blocks until the user closed the
    // box, as it did when it showed the box itself; the user-interface thread must therefore never
    // wait for a worker that may report something.
    QMetaObject::invokeMethod(
        app, [this, text] { ShowBox(text); }, Qt::BlockingQueuedConnection);
}

void MessageBoxUserMessages::ShowBox(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, Title(), text, QMessageBox::Ok, m_Parent);
    box.setTextFormat(Qt::PlainText); // texts name files and projects
    box.button(QMessageBox::Ok)->setText(u"OK"_s);
    box.exec();
}
