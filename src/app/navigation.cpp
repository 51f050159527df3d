// Which window opens which: the launcher, the two game windows, switching between them and leaving.
#include "app/navigation.h"

namespace prismvale {

namespace {

/* Marks a step list under way: the closes it causes itself are not the player's. */
struct Busy {
    bool& flag;
    explicit Busy(bool& f) : flag(f) { flag = true; }
    ~Busy() { flag = false; }
};

}  // namespace

void launcherStartup(GameSettings& settings)
{
    settings.musicOn = true;
    settings.soundOn = true;
}

void Navigation::start()
{
    if (screen_ != Screen::Starting)
        return;
    screen_ = Screen::Launcher;
    launcherStartup(settings_);
    host_.showLauncher();
}

void Navigation::startGame(Screen game)
{
    if (screen_ != Screen::Starting || (game != Screen::VuzEzer && game != Screen::Blocks))
        return;
    launcherStartup(settings_);
    openGame(game);
}

void Navigation::Command1_Click(int index)
{
    if (screen_ != Screen::Launcher || (index != 0 && index != 1) || busy_)
        return;
    const Busy busy(busy_);
    host_.closeLauncher();
    openGame(index == 0 ? Screen::VuzEzer : Screen::Blocks);
}

void Navigation::Command2_Click()
{
    if (screen_ != Screen::Launcher || busy_)
        return;
    const Busy busy(busy_);
    host_.closeLauncher();
    end();
}

void Navigation::launcherClosed()
{
    if (screen_ == Screen::Launcher && !busy_)
        end();
}

void Navigation::switchGame()
{
    if ((screen_ != Screen::VuzEzer && screen_ != Screen::Blocks) || busy_)
        return;
    const Busy busy(busy_);
    const Screen from = screen_;
    host_.closeGame(from);
    openGame(from == Screen::VuzEzer ? Screen::Blocks : Screen::VuzEzer);
}

void Navigation::exitGame()
{
    if ((screen_ != Screen::VuzEzer && screen_ != Screen::Blocks) || busy_)
        return;
    const Busy busy(busy_);
    const Screen from = screen_;
    // Closing first, so the window's close step (its music) runs before the program ends.
    screen_ = Screen::Ended;
    host_.closeGame(from);
    host_.endProgram();
}

void Navigation::gameClosed()
{
    if ((screen_ == Screen::VuzEzer || screen_ == Screen::Blocks) && !busy_)
        end();
}

void Navigation::openGame(Screen game)
{
    screen_ = game;
    host_.showGame(game);
}

void Navigation::end()
{
    screen_ = Screen::Ended;
    host_.endProgram();
}

void openHelpPage(ProgramFiles& files, Documents& documents, std::string_view name)
{
    documents.open(dataPath(files.dataFolder(), name));
}

}  // namespace prismvale
