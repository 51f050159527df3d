// The menu bars of the two game windows, built from tables of entries with their commands.
#include "shell/qt/game_menus.h"

#include <QAction>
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
}

void buildBlocksMenu(QMenuBar& bar, const BlocksMenuCommands& c)
{
    buildMenuBar(bar, {
                          {"mnunew", "&New Game", {}, {{"mnublocks", "Blocks", c.newGame}, {"mnuride", "Vuz Ezer", c.switchToRide}}},
                          {"mnuoptions", "Options", c.options},
                          {"mnuhelp", "&Help", {}, {{"mnuhow", "How?", c.help}, {"f", "-", {}}, {"mnuabout", "&About", c.about}}},
                          {"mnuexit", "&Exit", c.exit},
                      });
}

}  // namespace prismvale::qt
