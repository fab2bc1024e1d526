#include "gui/kit/BusyProgress.h"

#include <QApplication>
#include <QLabel>
#include <QProgressDialog>

using namespace Qt::StringLiterals;

namespace {

// How often the windows get to paint while the window is up.
constexpr int kEventsEveryMs = 50;

} // namespace

BusyProgress::BusyProgress(QWidget* parent, QString caption) : m_Parent(parent), m_Caption(std::move(caption))
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_Clock.start();
}

BusyProgress::~BusyProgress()
{
    m_Window.reset();
    QApplication::restoreOverrideCursor();
}

bool BusyProgress::Tick(const QString& text)
{
    if (!m_Window) {
        if (m_Clock.elapsed() < kShowAfterMs)
            return true;
        ShowWindow();
    } else if (m_SinceEvents.elapsed() < kEventsEveryMs) {
        return !m_Window->wasCanceled();
    }
    m_Window->setLabelText(text);
    QCoreApplication::processEvents();
    m_SinceEvents.restart();
    return !m_Window->wasCanceled();
}

void BusyProgress::ShowWindow()
{
    m_Window = std::make_unique<QProgressDialog>(m_Parent);
    m_Window->setWindowTitle(m_Caption);
    // The texts name files and folders: shown as they are, never as markup.
    auto* label = new QLabel(m_Window.get());
    label->setTextFormat(Qt::PlainText);
    m_Window->setLabel(label);
    m_Window->setCancelButtonText(u"Abbrechen"_s);
    m_Window->setRange(0, 0); // no end known: a running bar
    m_Window->setMinimumDuration(0);
    m_Window->setAutoReset(false);
    m_Window->setWindowModality(Qt::WindowModal);
    m_Window->setMinimumWidth(420);
    m_Window->show();
    // "Abbrechen" is meant to be clicked: the pointer says busy, not blocked.
    QApplication::changeOverrideCursor(Qt::BusyCursor);
    m_SinceEvents.start();
}
