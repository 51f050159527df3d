// The start-up launcher Form3: a small borderless window with the two games, "Exit" and "About".
#pragma once

#include <QWidget>

#include <array>

class QAbstractButton;

namespace prismvale::qt {

class Launcher final : public QWidget {
    Q_OBJECT
public:
    explicit Launcher(QWidget* parent = nullptr);

    /* Command1(0) "Vuz Ezer" and Command1(1) "Blocks". */
    QAbstractButton* gameButton(int index) const { return command1_[static_cast<std::size_t>(index)]; }

    /* The start-up placement on the screen the launcher is on: centred from its outer size, then
       20 twips up and to the left. */
    void placeOnScreen();

signals:
    /* Command1 with its index: 0 Vuz Ezer, 1 Blocks. */
    void gameChosen(int index);
    /* Command2 "Exit". */
    void exitChosen();
    /* Command3 "About". */
    void aboutChosen();
    /* The launcher was closed by other means than its buttons. */
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::array<QAbstractButton*, 2> command1_{};
    bool focusGiven_ = false;
};

}  // namespace prismvale::qt
