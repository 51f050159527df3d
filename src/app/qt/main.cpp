// Prismvale: builds the platform services and opens the first window.
#include "media/audio_proxy.h"
#include "media/media_files.h"
#include "media/sound_module.h"
#include "platform/game_settings.h"
#include "app/command_line.h"
#include "platform/install_layout.h"
#include "app/qt/program_shell.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/translation.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWindow>

#include <csignal>
#include <memory>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

void onTerminate(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

/* SIGTERM and Ctrl+C end the program at once, like "No" to the play-again question: no window
   gets its close step (which could ask a question). */
void endOnTerminate(QApplication& app, prismvale::Process& process)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [&process] {
        char byte;
        [[maybe_unused]] const auto got = ::read(signalPipe[0], &byte, 1);
        process.endProgram();
    });
    struct sigaction action = {};
    action.sa_handler = onTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

/* The sound module beside the program, or in lib/prismvale beside its bin folder. */
std::string soundModulePath(const std::string& programFolder)
{
    const std::string beside = programFolder + "/" + std::string(prismvale::media::SoundModuleFile);
    if (::access(beside.c_str(), F_OK) == 0)
        return beside;
    return programFolder + "/../lib/prismvale/" + std::string(prismvale::media::SoundModuleFile);
}

/* Loads the real sound output right after the first window is exposed, that is on screen: the
   sound libraries are mapped on a thread of their own, so the window keeps answering (a request to
   leave included) meanwhile, then the output is made on the user-interface thread. */
void loadWhenFirstShown(QApplication& app, prismvale::media::AudioProxy& sound, std::string module)
{
    class FirstExpose final : public QObject {
    public:
        FirstExpose(prismvale::media::AudioProxy& sound, std::string module)
            : sound_(sound), module_(std::move(module))
        {
        }
        bool eventFilter(QObject* object, QEvent* event) override
        {
            if (event->type() == QEvent::Expose && qobject_cast<QWindow*>(object)) {
                std::thread([module = module_, &sound = sound_] {
                    prismvale::media::preloadSoundModule(module);
                    QMetaObject::invokeMethod(qApp, [&sound] { sound.load(); }, Qt::QueuedConnection);
                }).detach();
                deleteLater();
                qApp->removeEventFilter(this);
            }
            return false;
        }

    private:
        prismvale::media::AudioProxy& sound_;
        const std::string module_;
    };
    app.installEventFilter(new FirstExpose(sound, std::move(module)));
}

}  // namespace

int main(int argc, char* argv[])
{
    // The options are read before the toolkit starts, so --help and --version need no display.
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const prismvale::ParsedCommandLine parsed = prismvale::parseCommandLine(arguments);
    if (!parsed.options) {
        std::fprintf(stderr, "%s\n", parsed.error.c_str());
        return 2;
    }
    const prismvale::CommandLine& options = *parsed.options;
    if (options.help) {
        std::fputs(prismvale::usageText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("%.*s\n", static_cast<int>(prismvale::VersionText.size()), prismvale::VersionText.data());
        return 0;
    }

    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("Prismvale"));
    // Desktops match the windows to the menu entry, and so to its icon, by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.prismvale.Prismvale"));

    // A portable program folder, or a system install with the scores in the player's data folder.
    const char* xdgDataHome = std::getenv("XDG_DATA_HOME");
    const prismvale::Layout layout = prismvale::findLayout({
        .programFolder = prismvale::runningProgramFolder(argc > 0 ? argv[0] : ""),
        .dataDir = options.dataDir,
        .xdgDataHome = xdgDataHome != nullptr ? xdgDataHome : "",
        .home = prismvale::homeFolder(),
    });
    // The windows speak the player's language: the one --lang names, else the desktop's.
    prismvale::qt::installTranslations(app, QString::fromStdString(layout.dataFolder),
                                       prismvale::qt::wantedLanguages(QString::fromStdString(options.language)));

    // The sound libraries are loaded once the first window is on screen; until then a stand-in
    // takes what the rules ask for and hands it on, in order.
    const std::string programFolder = prismvale::runningProgramFolder(argc > 0 ? argv[0] : "");
    const prismvale::media::PostToUi postToUi = [](std::function<void()> job) {
        QMetaObject::invokeMethod(qApp, std::move(job), Qt::QueuedConnection);
    };
    auto audio = std::make_unique<prismvale::media::AudioProxy>(
        [programFolder, setup = prismvale::media::SoundSetup{layout.dataFolder, postToUi}] {
            return prismvale::media::loadSoundModule(soundModulePath(programFolder), setup);
        },
        postToUi, std::string(prismvale::media::TimGM6mbSoundFont));
    prismvale::media::AudioProxy& sound = *audio;
    loadWhenFirstShown(app, sound, soundModulePath(programFolder));
    prismvale::qt::QtPlatform platform(layout, std::move(audio));
    // The program ends without waiting for the sound threads or the device: the end of the process
    // closes the device as well (the sound server drops the stream at once), and nothing the player
    // keeps goes through the sound output.
    endOnTerminate(app, platform.process);
    prismvale::GameSettings settings;

    // The navigation ends the program itself when the last game window closes, and a switch
    // leaves no window on screen for a moment.
    QApplication::setQuitOnLastWindowClosed(false);
    prismvale::qt::ProgramShell shell(settings, platform);
    shell.start(options.start);
    return app.exec();
}
