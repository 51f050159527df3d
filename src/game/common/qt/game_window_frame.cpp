// What both game windows do alike: the services their rules get, the client area, and the runner of
// the rules' handlers that brings the window up to date after each one.
#include "game/common/qt/game_window_frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QIcon>
#include <QLabel>
#include <QTimer>

#include <stdexcept>

namespace prismvale::common::qt {

namespace {

/* A Qt timer as the followers of the rules' timers see it. */
class QtRealTimer final : public RealTimer {
public:
    explicit QtRealTimer(QTimer& timer) : timer_(timer) {}
    bool isActive() const override { return timer_.isActive(); }
    int interval() const override { return timer_.interval(); }
    int remainingTime() const override { return timer_.remainingTime(); }
    void start(int interval) override { timer_.start(interval); }
    void stop() override { timer_.stop(); }

private:
    QTimer& timer_;
};

}  // namespace

struct GameWindowFrame::Timer {
    Timer(QTimer* qtTimer, TimerFollower::NewInterval rule) : timer(qtTimer), real(*qtTimer), follower(real, rule) {}
    QTimer* timer;
    QtRealTimer real;
    TimerFollower follower;
};

GameWindowFrame::GameWindowFrame(prismvale::qt::QtPlatform& platform, const char* name, const QString& title,
                                 QWidget* parent)
    : QMainWindow(parent),
      platform_(platform),
      screenFirst_(*platform.audio, platform.dialogs, [this] { paintNow(); }),
      scoreLists_(this)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(title);
    setWindowIcon(QIcon(QStringLiteral(":/window/program_icon.png")));

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setAutoFillBackground(true);
    setCentralWidget(client_);
    qApp->installEventFilter(this);
}

GameWindowFrame::~GameWindowFrame()
{
    qApp->removeEventFilter(this);
}

Services GameWindowFrame::services()
{
    return Services{platform_.pictures, platform_.files,     screenFirst_,     screenFirst_,
                    platform_.random,   platform_.documents, platform_.process};
}

void GameWindowFrame::paintNow()
{
    if (closed_)
        return;
    showState();
    // A control shown just now (the undo button) asks for its paint by a posted event, which the
    // repaint below does not wait for.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    repaint();
}

QTimer* GameWindowFrame::addTimer(const char* name, TimerFollower::NewInterval rule, std::function<void()> tick)
{
    auto* timer = new QTimer(this);
    timer->setObjectName(QString::fromLatin1(name));
    timers_.push_back(std::make_unique<Timer>(timer, rule));
    TimerFollower& follower = timers_.back()->follower;
    connect(timer, &QTimer::timeout, this, [&follower, tick = std::move(tick)] {
        follower.tick();
        tick();
    });
    return timer;
}

GameWindowFrame::Timer& GameWindowFrame::timerOf(QTimer* timer)
{
    for (const auto& followed : timers_)
        if (followed->timer == timer)
            return *followed;
    throw std::logic_error("a timer the window did not make");
}

void GameWindowFrame::follow(QTimer* timer, const TimerState& wanted)
{
    timerOf(timer).follower.follow(wanted);
}

void GameWindowFrame::holdTimers(bool held)
{
    for (const auto& followed : timers_) {
        if (held)
            followed->follower.pause();
        else
            followed->follower.resume();
    }
}

bool GameWindowFrame::eventFilter(QObject* watched, QEvent* event)
{
    // Keys held while the program was in the background may have been let go there.
    if (event->type() == QEvent::ApplicationDeactivate)
        heldKeys_.clear();
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool pressed = event->type() == QEvent::KeyPress;
    if (widget->window() == this) {
        if (!key->isAutoRepeat()) {
            if (pressed)
                heldKeys_.insert(key->key());
            else
                heldKeys_.erase(key->key());
        }
        return false;
    }
    // A Space that was turning the Playline as the game ended must not land in the name box.
    if (!heldKeys_.contains(key->key()))
        return false;
    if (!pressed && !key->isAutoRepeat())
        heldKeys_.erase(key->key());
    return true;
}

void GameWindowFrame::closeEvent(QCloseEvent* event)
{
    if (!closed_) {
        run([this] { unloadRules(); });
        for (const auto& followed : timers_)
            followed->timer->stop();
        closed_ = true;
    }
    event->accept();
}

QFont designFont(const char* family, double points, bool bold, bool italic)
{
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QLabel* makeLabel(QWidget* parent, const char* name, QRect geometry, const QString& text, const QFont& font)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAutoFillBackground(false);
    return label;
}

}  // namespace prismvale::common::qt
