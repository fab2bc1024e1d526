#pragma once

#include <functional>
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

// Answers the modal boxes a test provokes while it lives, as a person would: notes what each one
// showed and presses the button with the given label ("OK", "Ja", "Nein", "Abbrechen"). A message box
// without that button is closed; one of the program's own dialogs is answered only when it has that
// button, so that a progress dialog runs on undisturbed.
class BoxAnswerer : public QObject
{
public:
    struct Seen
    {
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QStringList buttons;
        QString defaultButton;
        QWidget* parent = nullptr;
        Qt::TextFormat format = Qt::AutoText;
    };

    explicit BoxAnswerer(QString button, std::function<void()> afterAnswer = {})
        : m_Button(std::move(button)), m_AfterAnswer(std::move(afterAnswer))
    {
        m_Timer.setInterval(10);
        connect(&m_Timer, &QTimer::timeout, this, [this] { Answer(); });
        m_Timer.start();
    }

    // The texts of the boxes answered, in order.
    QStringList Texts() const
    {
        QStringList texts;
        for (const Seen& seen : m_Seen)
            texts.append(seen.text);
        return texts;
    }

    QList<Seen> m_Seen;
    // Runs after a box was noted and before its button is pressed.
    std::function<void()> m_BeforeClick;

private:
    void Answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            AnswerBox(*box);
        else if (auto* dialog = qobject_cast<QDialog*>(modal))
            AnswerDialog(*dialog);
    }

    void AnswerBox(QMessageBox& box)
    {
        Seen seen{box.windowTitle(), box.text(), box.icon(), {}, {}, box.parentWidget(), box.textFormat()};
        if (box.defaultButton())
            seen.defaultButton = box.defaultButton()->text();
        QAbstractButton* answer = nullptr;
        for (QAbstractButton* button : box.buttons()) {
            seen.buttons.append(button->text());
            if (button->text() == m_Button)
                answer = button;
        }
        Press(seen, answer, box);
    }

    void AnswerDialog(QDialog& dialog)
    {
        QAbstractButton* answer = nullptr;
        for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
            if (button->text() == m_Button)
                answer = button;
        }
        if (!answer)
            return;
        // A dialog's text is what its labels say.
        QStringList texts;
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            if (!label->text().isEmpty())
                texts.append(label->text());
        }
        Press(
            Seen{dialog.windowTitle(), texts.join(u'\n'), QMessageBox::NoIcon, {}, {}, dialog.parentWidget()},
            answer, dialog);
    }

    void Press(const Seen& seen, QAbstractButton* answer, QDialog& dialog)
    {
        m_Seen.append(seen);
        if (m_BeforeClick)
            m_BeforeClick();
        if (answer)
            answer->click();
        else
            dialog.close();
        if (m_AfterAnswer)
            m_AfterAnswer();
    }

    QString m_Button;
    std::function<void()> m_AfterAnswer;
    QTimer m_Timer;
};
