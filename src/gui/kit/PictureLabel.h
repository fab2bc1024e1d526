#pragma once

#include <QImage>
#include <QLabel>
#include <QRect>
#include <QSize>

// A picture from the program's resources (":/pictures/NUMBER.png"), drawn at the top edge, at the
// left or the right, scaled with the screen's pixels per inch. A picture that is a horizontal strip
// of square frames can show one frame.
class PictureLabel : public QLabel
{
    Q_OBJECT

public:
    static constexpr int kWholePicture = -1;
    enum Alignment
    {
        AlignLeft = 1,
        AlignRight = 2,
    };

    explicit PictureLabel(QWidget* parent = nullptr);

    // Set before the picture is loaded.
    void SetFrame(int frame);
    void SetAlignment(int alignment);
    int Frame() const { return m_Frame; }
    int PictureAlignment() const { return m_Alignment; }

    // Replaces the picture by the resource of that number; a missing one leaves the control empty.
    void LoadPicture(int number);
    // Replaces the picture by the given one.
    void SetPicture(const QImage& picture);
    bool IsEmpty() const { return m_Picture.isNull(); }

    // The part of a picture of `pictureSize` that is shown: the whole picture, or square frame
    // `frame` of the strip.
    static QRect SourceRect(const QSize& pictureSize, int frame);
    // Where the source is drawn in a client area of `clientWidth`: scaled by pixels per inch / 96,
    // rounded down, at the top, at the left or the right edge.
    static QRect TargetRect(const QSize& sourceSize, int clientWidth, int alignment, int dpiX, int dpiY);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_Picture;
    int m_Frame = kWholePicture;
    int m_Alignment = AlignLeft;
};
