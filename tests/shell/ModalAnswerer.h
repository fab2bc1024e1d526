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
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        m_Texts.append(box->text());
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == m_Button) {
                button->click();
                return;
            }
        }
        box->reject();
    }

    QString m_Button;
    QTimer m_Timer;
};
