#pragma once

#include <functional>
#include <QObject>

// Which of the two player panes plays the entry the list announces: the one the user used last, or
// the VLC pane while neither was used. The other one shows the entry paused, so that two sound
// tracks never play at once. A pane alone on the screen always plays.
class PlayerChoice : public QObject
{
    Q_OBJECT

public:
    enum class Pane
    {
        Vlc,
        System,
    };

    // `isShown` tells whether a pane is on the screen.
    explicit PlayerChoice(std::function<bool(Pane)> isShown, QObject* parent = nullptr)
        : QObject(parent), m_IsShown(std::move(isShown))
    {}

    // Whether `pane` plays an announced entry, or shows it paused.
    bool Plays(Pane pane) const { return m_Last == pane || !m_IsShown(Other(pane)); }
    // The user played, paused, stopped or moved `pane`: it plays from now on, the other one pauses.
    void Used(Pane pane)
    {
        m_Last = pane;
        Q_EMIT Chosen(pane);
    }

    static Pane Other(Pane pane) { return pane == Pane::Vlc ? Pane::System : Pane::Vlc; }

Q_SIGNALS:
    // `pane` was used; the other one is to pause.
    void Chosen(PlayerChoice::Pane pane);

private:
    std::function<bool(Pane)> m_IsShown;
    Pane m_Last = Pane::Vlc;
};
