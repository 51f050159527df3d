// The menu bars of the two game windows, built from tables of entries with their commands.
#include "app/qt/game_menus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace prismvale::qt {

namespace {

void addEntry(QWidget& parent, const MenuEntry& entry)
{
    const QString name = QString::fromLatin1(entry.name);
    const QString caption = QString::fromLatin1(entry.caption);
    if (caption == QLatin1String("-")) {
        QAction* separator = parent.addAction(QString());
        separator->setSeparator(true);
        separator->setObjectName(name);
        return;
    }
    if (!entry.children.empty()) {
        auto* menu = new QMenu(caption, &parent);
        menu->setObjectName(name);
        menu->menuAction()->setObjectName(name);
        for (const MenuEntry& child : entry.children)
            addEntry(*menu, child);
        if (auto* bar = qobject_cast<QMenuBar*>(&parent))
            bar->addMenu(menu);
        else
            static_cast<QMenu&>(parent).addMenu(menu);
        return;
    }
    auto* action = new QAction(caption, &parent);
    action->setObjectName(name);
    // Queued: the command may close the very window whose menu is still finishing its click.
    QObject::connect(action, &QAction::triggered, action, [command = entry.command] {
        if (command)
            command();
    }, Qt::QueuedConnection);
    parent.addAction(action);
}

/* The shortcuts every desktop game has, on the entries of the window's own commands: a new game of
   its mode (the entry `newGame`), its help page and "Exit". Menus show them beside the captions;
   the access keys stay as they are. */
void addStandardShortcuts(QMenuBar& bar, const char* newGame)
{
    const std::pair<const char*, QKeySequence> shortcuts[] = {
        {newGame, QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"mnuhow", QKeySequence(Qt::Key_F1)},
        {"mnuexit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
    };
    for (const auto& [name, keys] : shortcuts) {
        if (auto* action = bar.findChild<QAction*>(QString::fromLatin1(name)); action && !action->menu())
            action->setShortcut(keys);
    }
}

}  // namespace

void buildMenuBar(QMenuBar& bar, const std::vector<MenuEntry>& entries)
{
    for (const MenuEntry& entry : entries)
        addEntry(bar, entry);
}

void buildRideMenu(QMenuBar& bar, const RideMenuCommands& c)
{
    buildMenuBar(bar, {
                          {"mnunew", "New &Game", {}, {{"mnuride", "Vuz Ezer", c.newGame}, {"mnublocks", "Blocks", c.switchToBlocks}}},
                          {"mnuoptions", "&Options", c.options},
                          {"mnuhighscore", "H&ighscore", c.highscore},
                          {"mnuhelp", "&Help", {}, {{"mnuhow", "Ho&w", c.help}, {"mnus", "-", {}}, {"mnuabout", "&About", c.about}}},
                          {"mnuexit", "E&xit", c.exit},
                      });
    addStandardShortcuts(bar, "mnuride");
}

void buildBlocksMenu(QMenuBar& bar, const BlocksMenuCommands& c)
{
    buildMenuBar(bar, {
                          {"mnunew", "&New Game", {}, {{"mnublocks", "Blocks", c.newGame}, {"mnuride", "Vuz Ezer", c.switchToRide}}},
                          {"mnuoptions", "Options", c.options},
                          {"mnuhelp", "&Help", {}, {{"mnuhow", "How?", c.help}, {"f", "-", {}}, {"mnuabout", "&About", c.about}}},
                          {"mnuexit", "&Exit", c.exit},
                      });
    addStandardShortcuts(bar, "mnublocks");
}

}  // namespace prismvale::qt
