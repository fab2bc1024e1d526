#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

// Answers the modal boxes a test provokes: records each box's text and presses the button with the
// given label ("OK", "Ja", "Nein", "Abbrechen"), as a person would.
class CModalAnswerer : public QObject
{
public:
    explicit CModalAnswerer(QString button) : m_Button(std::move(button))
    {
        m_Timer.setInterval(20);
        QObject::connect(&m_Timer, &QTimer::timeout, this, [this] { Answer(); });
        m_Timer.start();
    }

    QStringList m_Texts;

private:
    void Answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            AnswerBox(*box);
        else if (auto* dialog = qobject_cast<QDialog*>(modal))
            AnswerDialog(*dialog);
    }

    void AnswerBox(QMessageBox& box)
    {
        m_Texts.append(box.text());
        for (QAbstractButton* button : box.buttons()) {
            if (button->text() == m_Button) {
                button->click();
                return;
            }
        }
        box.reject();
    }

    // One of the program's own dialogs: its text is what its labels say. Only a dialog with a button
    // of that label is answered, so that a progress dialog runs on undisturbed.
    void AnswerDialog(QDialog& dialog)
    {
        for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
            if (button->text() != m_Button)
                continue;
            QStringList texts;
            for (const QLabel* label : dialog.findChildren<QLabel*>()) {
                if (!label->text().isEmpty())
                    texts.append(label->text());
            }
            m_Texts.append(texts.join(u'\n'));
            button->click();
            return;
        }
    }

    QString m_Button;
    QTimer m_Timer;
};
