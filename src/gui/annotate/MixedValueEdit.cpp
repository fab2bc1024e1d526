#include "gui/annotate/MixedValueEdit.h"

#include <QAbstractScrollArea>
#include <QPalette>
#include <QTextDocument>
#include <type_traits>

using namespace Qt::StringLiterals;

void PaintRot(QWidget& widget)
{
    // Roles set on the widget itself outlive every later change of the application's look.
    QPalette palette = widget.palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button})
        palette.setColor(role, QColor::fromRgb(kRotColour));
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(QPalette::Active, role, Qt::black);
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(QPalette::Inactive, role, Qt::black);
    widget.setPalette(palette);
    // Edits fill their text area from the base; anything else, a radio button say, fills its face.
    if (!qobject_cast<QLineEdit*>(&widget) && !qobject_cast<QAbstractScrollArea*>(&widget))
        widget.setAutoFillBackground(true);
}

template <class Edit> MixedValueEdit<Edit>::MixedValueEdit(QWidget* parent) : Edit(parent)
{
    if constexpr (std::is_base_of_v<QPlainTextEdit, Edit>)
        this->setTabChangesFocus(true);
}

template <class Edit> void MixedValueEdit<Edit>::SetRot()
{
    PaintRot(*this);
    m_Rot = true;
}

template <class Edit> QString MixedValueEdit<Edit>::Text() const
{
    if constexpr (std::is_base_of_v<QPlainTextEdit, Edit>) {
        // The entries keep line breaks as "\r\n".
        return this->toPlainText().replace(u'\n', u"\r\n"_s);
    } else {
        return this->text();
    }
}

template <class Edit> void MixedValueEdit<Edit>::SetText(const QString& text)
{
    if constexpr (std::is_base_of_v<QPlainTextEdit, Edit>) {
        // "\r\n" and a lone "\r" both make one line break in the document.
        this->setPlainText(text);
        this->document()->setModified(false);
    } else {
        this->setText(text);
        this->setModified(false);
    }
}

template <class Edit> bool MixedValueEdit<Edit>::IsModified() const
{
    if constexpr (std::is_base_of_v<QPlainTextEdit, Edit>)
        return this->document()->isModified();
    else
        return this->isModified();
}

template <class Edit> void MixedValueEdit<Edit>::SetModified(bool modified)
{
    if constexpr (std::is_base_of_v<QPlainTextEdit, Edit>)
        this->document()->setModified(modified);
    else
        this->setModified(modified);
}

template class MixedValueEdit<QLineEdit>;
template class MixedValueEdit<QPlainTextEdit>;
