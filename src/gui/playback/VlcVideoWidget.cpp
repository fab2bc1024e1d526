#include "gui/playback/VlcVideoWidget.h"

#include <QGuiApplication>
#include <QPainter>

using namespace Qt::StringLiterals;

VlcVideoWidget::VlcVideoWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_NativeWindow);
    // The library paints the window; Qt must not paint over it on each update.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    setAccessibleName(u"Video"_s);
}

quintptr VlcVideoWidget::VideoWindow()
{
    if (QGuiApplication::platformName() != u"xcb"_s)
        return 0;
    return quintptr(winId());
}

void VlcVideoWidget::SetMessage(const QString& message)
{
    if (message == m_Message)
        return;
    m_Message = message;
    setAccessibleDescription(message);
    update();
}

void VlcVideoWidget::Clear(const QString& message)
{
    SetMessage(message);
    // The library leaves its last picture in the window when it stops or plays sound only.
    update();
}

void VlcVideoWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (m_Message.isEmpty())
        return;
    painter.setPen(Qt::white);
    painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, m_Message);
}
