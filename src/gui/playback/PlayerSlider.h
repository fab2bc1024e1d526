#pragma once

#include <QSlider>

// The player's horizontal slider, drawn in its own colours: a red channel with a grey outline, blue
// left of the thumb, and a green ellipse as the thumb. It stays a QSlider for the keyboard and for
// screen readers, which read its value.
class PlayerSlider : public QSlider
{
    Q_OBJECT

public:
    PlayerSlider(int maximum, const QString& toolTip, QWidget* parent);

    // Where the thumb's centre is drawn for the current value.
    int ThumbCenter() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect ChannelRect() const;
    int ThumbWidth() const;
};
