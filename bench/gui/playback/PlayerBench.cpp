// The player with the real library and the dummy outputs: the time from "play" to the first picture
// of a fixture (library loaded, player made), and the user-interface thread's longest stall while
// the transport controls play, pause, seek and stop.
#include "core/platform/Profile.h"
#include "core/player/VlcLibrary.h"
#include "gui/kit/StringTable.h"
#include "gui/playback/PlayerButton.h"
#include "gui/playback/VlcPlayerControls.h"
#include "support/StallProbe.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWidget>

#include <chrono>
#include <condition_variable>
#include <mutex>

using namespace Qt::StringLiterals;

namespace {

// LUMIKAT_MEDIA_FOLDER must expand to a plain string literal, because the compiler joins it with
// the file name.
const QString kFixture = QStringLiteral(LUMIKAT_MEDIA_FOLDER "/Überraschung äöü.mp4");

// Members are built in the order of their declaration: the folder, the settings file in it, then
// the library that takes the settings. They go away in reverse, so the folder outlives both.
struct BenchPlayer
{
    BenchPlayer()
    {
        // Replaces a value set from outside, and comes before Load so that the arguments are in
        // place first. The dummy outputs need neither a window nor a sound device.
        qputenv("LUMIKAT_VLC_ARGS", "--vout=dummy --aout=dummy --quiet");
        m_Library.Load();
        m_Library.CreateContexts();
    }

    QTemporaryDir m_Dir;
    Profile m_Profile{m_Dir.filePath(u"Lumikat.ini"_s)};
    VlcLibrary m_Library{m_Profile};
};

// Told by the library, on its own thread, that the video output exists: the first picture is decoded.
struct FirstPicture
{
    static void OnVout(const libvlc_event_t*, void* data)
    {
        auto* self = static_cast<FirstPicture*>(data);
        const std::lock_guard lock(self->m_Mutex);
        self->m_Seen = true;
        self->m_Changed.notify_all();
    }

    // Returns false when no picture came within 5 seconds. The predicate is tested before
    // sleeping, so an event that arrives before the wait begins still counts, while a spurious
    // wake-up does not.
    bool Wait()
    {
        std::unique_lock lock(m_Mutex);
        return m_Changed.wait_for(lock, std::chrono::seconds(5), [this] { return m_Seen; });
    }

    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    bool m_Seen = false;
};

// The clock is read by hand around Open, play and the wait, so stopping the player between rounds
// does not count.
void BM_PlayToFirstPicture(benchmark::State& state)
{
    BenchPlayer player;
    VlcContext& context = player.m_Library.PageContext();
    const VlcFunctions& fn = context.Fn();
    FirstPicture first;
    libvlc_event_manager_t* events = fn.libvlc_media_player_event_manager(context.Player());
    fn.libvlc_event_attach(events, libvlc_MediaPlayerVout, &FirstPicture::OnVout, &first);
    for (auto _ : state) {
        // Left at true from the round before, it would end the next wait at once.
        first.m_Seen = false;
        const auto start = std::chrono::steady_clock::now();
        context.Open(kFixture);
        fn.libvlc_media_player_play(context.Player());
        if (!first.Wait()) {
            state.SkipWithError("no picture");
            break;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        fn.libvlc_media_player_stop(context.Player());
    }
    // Also reached after a failed round. The library holds a pointer to first, which is destroyed
    // before player, so the callback has to be detached here.
    fn.libvlc_event_detach(events, libvlc_MediaPlayerVout, &FirstPicture::OnVout, &first);
}
BENCHMARK(BM_PlayToFirstPicture)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_UiStallDuringTransport(benchmark::State& state)
{
    BenchPlayer player;
    StringTable strings;
    QWidget host;
    const PlayerServices services{player.m_Library,
                                  strings,
                                  player.m_Profile,
                                  nullptr,
                                  nullptr,
                                  nullptr,
                                  [] { return qsizetype(1); },
                                  [](const QString&) {
                                  }};
    // Declared after host and player, so it is destroyed before the parent widget and the context
    // it was given.
    VlcPlayerControls controls(services, player.m_Library.PageContext(), false, &host);
    VlcContext& context = player.m_Library.PageContext();
    // The player changes state on its own time, so this handles events until the wanted state is
    // there. After 5 seconds it gives up silently and the next step runs.
    const auto stateIs = [&](libvlc_state_t wanted) {
        const QDeadlineTimer deadline(5000);
        while (context.Fn().libvlc_media_player_get_state(context.Player()) != wanted &&
               !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    };
    StallProbe probe;
    for (auto _ : state) {
        probe.Start();
        // PLAYER_BENCH_STEPS=1 prints how long each step held the user-interface thread.
        const auto timed = [&](const char* what, const auto& step) {
            QElapsedTimer t;
            t.start();
            step();
            if (qEnvironmentVariableIsSet("PLAYER_BENCH_STEPS"))
                qInfo("%s %.1f ms", what, double(t.nsecsElapsed()) / 1e6);
        };
        timed("play", [&] { controls.PlayFile(nullptr, kFixture); });
        stateIs(libvlc_Playing);
        timed("pause", [&] { controls.m_PlayPause->click(); });
        stateIs(libvlc_Paused);
        // The seek is made while paused; nothing waits for it before resuming.
        PositionRequest seek{PositionRequest::setPosition, 1000};
        timed("seek", [&] { controls.OnPositionRequest(seek); });
        timed("resume", [&] { controls.m_PlayPause->click(); });
        stateIs(libvlc_Playing);
        timed("stop", [&] { controls.m_Stop->click(); });
        stateIs(libvlc_Stopped);
        QCoreApplication::processEvents();
        probe.Stop();
    }
    state.counters["longest_stall_ms"] = probe.LongestMs();
}
// The time per iteration includes waiting for the player's states, so the stall is read from the
// counter instead.
BENCHMARK(BM_UiStallDuringTransport)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
