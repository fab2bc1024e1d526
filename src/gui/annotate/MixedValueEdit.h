#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRgb>
#include <QString>

// The light red, RGB(255, 128, 128), of fields and buttons whose marked entries differ.
inline constexpr QRgb kRotColour = 0xFFFF8080;

// Paints any widget light red for the rest of its life: the background of an edit, the face of a
// button. Its text turns black so that it stays readable in the dark looks.
void PaintRot(QWidget& widget);

// An edit field that can be switched to a light-red background for the rest of its life, the mark of
// a field whose marked entries hold different values. `Edit` is QLineEdit for a single line or
// QPlainTextEdit for several lines (Enter makes a new line, Tab moves on). Both flavours offer the
// same text and "modified" interface: filling a field leaves it unmodified; typing modifies it.
template <class Edit> class MixedValueEdit : public Edit
{
public:
    explicit MixedValueEdit(QWidget* parent = nullptr);

    // Paints the background light red; there is no way back.
    void SetRot();
    bool IsRot() const { return m_Rot; }

    QString Text() const;
    // Shows `text` with the "modified" state cleared.
    void SetText(const QString& text);
    bool IsModified() const;
    void SetModified(bool modified);

private:
    bool m_Rot = false;
};

extern template class MixedValueEdit<QLineEdit>;
extern template class MixedValueEdit<QPlainTextEdit>;
