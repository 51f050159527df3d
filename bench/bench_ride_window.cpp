// Speed of the Vuz Ezer window offscreen: a new game from the Start button to the repainted board.
#include "game/ride/qt/ride_window.h"
#include "media/silent_audio.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>

#include <benchmark/benchmark.h>

namespace {

using namespace prismvale;

/* One window over the build folder, silent, shared by the benchmarks of this program. */
struct Fixture {
    GameSettings settings;
    qt::QtPlatform platform{PRISMVALE_DATA_DIR, std::make_unique<media::SilentAudio>()};
    ride::qt::RideWindow window{settings, platform};
    Fixture()
    {
        settings.musicOn = false;
        settings.soundOn = false;
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the window was not shown");
    }
};

Fixture* shared = nullptr; /* lives between QApplication's creation and its end */

Fixture& fixture()
{
    return *shared;
}

/* Start pressed: the rules deal 520 cells (pictures looked up, not decoded again), then one repaint. */
void RideWindowNewGame(benchmark::State& state)
{
    Fixture& f = fixture();
    auto* start = f.window.findChild<QPushButton*>(QStringLiteral("Command1"));
    for (auto _ : state) {
        start->click();
        f.window.board()->repaint();
    }
}
BENCHMARK(RideWindowNewGame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Fixture window;
    shared = &window;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
