// The high-score list windows Scoreform and ScFrmb: the lines drawn once into a kept picture, shown modally.
#pragma once

#include "scores/score_entry.h"

#include <QFont>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>

class QPushButton;

namespace prismvale::scores::qt {

/* A list window: a fixed client area whose lines are drawn into a kept picture before it is shown;
   the window repaints from that picture. */
class ScoreListWindow : public QWidget {
    Q_OBJECT
public:
    /* The lines as drawn. */
    const ListLines& lines() const { return lines_; }
    /* The kept picture of the client area, the lines drawn on it. */
    const QImage& canvas() const { return canvas_; }
    /* The font the lines are drawn in. */
    const QFont& textFont() const { return textFont_; }
    QPushButton* closeButton() const { return command1_; }

signals:
    /* The window has closed, by its button or by its frame. */
    void closed();

protected:
    ScoreListWindow(const QString& name, const QString& caption, QSize client, const QFont& textFont,
                    const ListLines& lines);
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) final;
    /* Runs once while the window closes, before it disappears. */
    virtual void closing() {}

    QPushButton* command1_ = nullptr;

private:
    ListLines lines_;
    QFont textFont_;
    QImage canvas_;
    bool closed_ = false;
};

/* Vuz Ezer's list, "Highscore Vuz Ezer": closing it, by its " Close" button or by its frame, runs
   `closing` before the window disappears. */
class Scoreform final : public ScoreListWindow {
    Q_OBJECT
public:
    Scoreform(const ListLines& lines, std::function<void()> closing);

protected:
    void closing() override;

private:
    std::function<void()> whileClosing_;
};

/* Blocks' list, "Highscore Blocks": its "CLOSE" button closes it; `closedByButton()` tells the two
   ways of closing apart. */
class ScFrmb final : public ScoreListWindow {
    Q_OBJECT
public:
    explicit ScFrmb(const ListLines& lines);
    bool closedByButton() const { return closedByButton_; }

private:
    bool closedByButton_ = false;
};

/* The list windows of one game window, placed 100 twips right of and below its top-left corner.
   Each window is built for one showing and released when it has closed. */
class QtScoreLists final : public ScoreLists {
public:
    explicit QtScoreLists(QWidget* gameWindow = nullptr) : gameWindow_(gameWindow) {}

    void showScoreform(const ListLines& lines, const std::function<void()>& closing) override;
    void showScFrmb(const ListLines& lines, const std::function<void()>& closedByButton) override;

private:
    /* Places and shows the window modally, with no owner, and returns when it has closed. */
    void showModally(ScoreListWindow& window);

    QPointer<QWidget> gameWindow_;
};

}  // namespace prismvale::scores::qt
