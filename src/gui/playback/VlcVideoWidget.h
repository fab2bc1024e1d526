#pragma once

#include <QWidget>

// The black area the player library draws the video into: a native window of its own, so the
// library can be handed its id. While nothing plays it shows a short German note in its middle.
class VlcVideoWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VlcVideoWidget(QWidget* parent);

    // The window id for the library, 0 where the platform has no native windows the library can use.
    quintptr VideoWindow();
    // The note shown (and read to screen readers) while no picture is drawn; empty for none.
    void SetMessage(const QString& message);
    // The same, and the area painted anew whatever it showed: for when nothing plays in it.
    void Clear(const QString& message = {});
    const QString& Message() const { return m_Message; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_Message;
};
