// What both game windows do alike: the services their rules get, the client area, and the runner of
// the rules' handlers that brings the window up to date after each one.
#include "game/common/qt/game_window_frame.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QTimer>

namespace prismvale::common::qt {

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
}

GameWindowFrame::~GameWindowFrame() = default;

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

void GameWindowFrame::follow(QTimer* timer, const TimerState& wanted, bool keepRunningInterval)
{
    if (!wanted.enabled) {
        timer->stop();
        return;
    }
    if (!timer->isActive()) {
        timer->setInterval(wanted.interval);
        timer->start();
    } else if (timer->interval() != wanted.interval && !keepRunningInterval) {
        timer->setInterval(wanted.interval);
    }
}

void GameWindowFrame::closeEvent(QCloseEvent* event)
{
    if (!closed_) {
        run([this] { unloadRules(); });
        stopTimers();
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
