// What both game windows do alike: the services their rules get, the client area, and the runner of
// the rules' handlers that brings the window up to date after each one.
#pragma once

#include "platform/qt/qt_platform.h"
#include "platform/services.h"
#include "platform/timer_follower.h"
#include "scores/qt/score_windows.h"

#include <QFont>
#include <QMainWindow>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <set>
#include <vector>

class QCloseEvent;
class QLabel;
class QTimer;

namespace prismvale::common::qt {

/* A game window: a main window with the program icon and a client area, whose rules reach the
   services through it. Every event of the window runs one handler of the rules through `run` or
   `runInput`, after which the window shows the rules' state. */
class GameWindowFrame : public QMainWindow {
    Q_OBJECT
public:
    ~GameWindowFrame() override;

protected:
    /* `name` is the window's design name, `title` its caption. */
    GameWindowFrame(prismvale::qt::QtPlatform& platform, const char* name, const QString& title, QWidget* parent);

    /* The services for this window's rules: a wave or a box first brings the window's screen up to date. */
    Services services();
    /* The high-score lists, shown over this window. */
    scores::qt::QtScoreLists& scoreLists() { return scoreLists_; }
    prismvale::qt::QtPlatform& platform() const { return platform_; }
    /* True while a handler of the rules runs (a box it opened is up, or a sound plays). */
    bool running() const { return running_ > 0; }

    /* Runs one handler of the rules, then shows what it changed. Nothing runs once the window closed. */
    template <typename Handler>
    void run(Handler handler)
    {
        if (closed_)
            return;
        prismvale::qt::runRules(running_, platform_.process, handler);
        showState();
    }
    /* Runs the handler of the player's input or of a game timer, unless a handler is still running:
       input that slips in while a handler waits for a box must not touch its half-finished work. */
    template <typename Handler>
    void runInput(Handler handler)
    {
        if (running_ == 0)
            run(handler);
    }

    /* Brings every control, the timers and the board up to date with the rules. */
    virtual void showState() = 0;
    /* The window's unload handler of the rules, run once as the window closes; then its timers stop,
       so no tick runs the rules before the window is released. */
    virtual void unloadRules() = 0;
    /* Shows the rules' state painted at once: for a sound or a box that is about to block. */
    void paintNow();
    /* A timer of the window, with its design name, that keeps in step with a wanted state of the
       rules through `follow`; `tick` runs at each of its ticks. */
    QTimer* addTimer(const char* name, TimerFollower::NewInterval rule, std::function<void()> tick);
    /* Keeps `timer` (made by addTimer) in step with the rules' `wanted` state. */
    void follow(QTimer* timer, const TimerState& wanted);
    /* Holds every timer of the window with the time it has left (a paused game), or lets the held
       ones run out what they had left. */
    void holdTimers(bool held);

    void closeEvent(QCloseEvent* event) override;
    /* Watches every key of the program (installed on the application): a key pressed in this
       window and still held down types nothing into another window, such as a box that opened
       meanwhile, nor do its auto-repeats; keys pressed anew there work as usual. Returns true for
       a key event it kept out. */
    bool eventFilter(QObject* watched, QEvent* event) override;

    QWidget* client_ = nullptr; /* the client area, the window's central widget */
    std::set<int> heldKeys_;    /* keys pressed in this window and not yet released */

private:
    struct Timer;
    Timer& timerOf(QTimer* timer);

    std::vector<std::unique_ptr<Timer>> timers_;
    prismvale::qt::QtPlatform& platform_;
    prismvale::qt::ScreenFirst screenFirst_;
    scores::qt::QtScoreLists scoreLists_;
    int running_ = 0; /* handlers of the rules running, nested ones included */
    bool closed_ = false;
};

/* A font of the windows' design ("MS Sans Serif" shows as the system's sans serif). */
QFont designFont(const char* family, double points, bool bold, bool italic = false);

/* A label of a game window with its design name, place, text and font; its background is the
   window's own. */
QLabel* makeLabel(QWidget* parent, const char* name, QRect geometry, const QString& text, const QFont& font);

}  // namespace prismvale::common::qt
