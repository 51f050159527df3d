// The menu bars of the two game windows, built from tables of entries with their commands.
#include "app/qt/game_menus.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <string_view>

namespace prismvale::qt {

namespace {

void addEntry(QWidget& parent, const MenuEntry& entry, const char* context)
{
    const QString name = QString::fromLatin1(entry.name);
    if (entry.caption == std::string_view("-")) {
        QAction* separator = parent.addAction(QString());
        separator->setSeparator(true);
        separator->setObjectName(name);
        return;
    }
    // The caption in the player's language, with its own access key.
    const QString caption = QCoreApplication::translate(context, entry.caption);
    if (!entry.children.empty()) {
        auto* menu = new QMenu(caption, &parent);
        menu->setObjectName(name);
        menu->setAccessibleName(QString(caption).remove(QLatin1Char('&'))); /* what a screen reader calls it */
        menu->menuAction()->setObjectName(name);
        for (const MenuEntry& child : entry.children)
            addEntry(*menu, child, context);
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

void buildMenuBar(QMenuBar& bar, const std::vector<MenuEntry>& entries, const char* context)
{
    for (const MenuEntry& entry : entries)
        addEntry(bar, entry, context);
}

void buildRideMenu(QMenuBar& bar, const RideMenuCommands& c)
{
    buildMenuBar(bar, {
                          {"mnunew", QT_TRANSLATE_NOOP("Form1", "New &Game"), {},
                           {{"mnuride", QT_TRANSLATE_NOOP("Form1", "Vuz Ezer"), c.newGame},
                            {"mnublocks", QT_TRANSLATE_NOOP("Form1", "Blocks"), c.switchToBlocks}}},
                          {"mnuoptions", QT_TRANSLATE_NOOP("Form1", "&Options"), c.options},
                          {"mnuhighscore", QT_TRANSLATE_NOOP("Form1", "H&ighscore"), c.highscore},
                          {"mnuhelp", QT_TRANSLATE_NOOP("Form1", "&Help"), {},
                           {{"mnuhow", QT_TRANSLATE_NOOP("Form1", "Ho&w"), c.help},
                            {"mnus", "-", {}},
                            {"mnuabout", QT_TRANSLATE_NOOP("Form1", "&About"), c.about}}},
                          {"mnuexit", QT_TRANSLATE_NOOP("Form1", "E&xit"), c.exit},
                      },
                 "Form1");
    addStandardShortcuts(bar, "mnuride");
}

void buildBlocksMenu(QMenuBar& bar, const BlocksMenuCommands& c)
{
    buildMenuBar(bar, {
                          {"mnunew", QT_TRANSLATE_NOOP("Frmblocks", "&New Game"), {},
                           {{"mnublocks", QT_TRANSLATE_NOOP("Frmblocks", "Blocks"), c.newGame},
                            {"mnuride", QT_TRANSLATE_NOOP("Frmblocks", "Vuz Ezer"), c.switchToRide}}},
                          {"mnuoptions", QT_TRANSLATE_NOOP("Frmblocks", "Options"), c.options},
                          {"mnuhelp", QT_TRANSLATE_NOOP("Frmblocks", "&Help"), {},
                           {{"mnuhow", QT_TRANSLATE_NOOP("Frmblocks", "How?"), c.help},
                            {"f", "-", {}},
                            {"mnuabout", QT_TRANSLATE_NOOP("Frmblocks", "&About"), c.about}}},
                          {"mnuexit", QT_TRANSLATE_NOOP("Frmblocks", "&Exit"), c.exit},
                      },
                 "Frmblocks");
    addStandardShortcuts(bar, "mnublocks");
}

}  // namespace prismvale::qt
