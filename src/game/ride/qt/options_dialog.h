// The Options dialog frmOptions of Vuz Ezer: its controls, forwarding every action to the rules.
#pragma once

#include "game/ride/qt/ride_window.h"
#include "platform/game_settings.h"
#include "game/ride/options_rules.h"
#include "platform/qt/qt_platform.h"

#include <QDialog>

#include <array>

class QButtonGroup;
class QFrame;
class QPushButton;
class QScrollBar;

namespace prismvale::settings::qt {

class OptionsDialog final : public QDialog {
    Q_OBJECT
public:
    OptionsDialog(GameSettings& settings, ride::qt::RideWindow& form1);
    ~OptionsDialog() override;

    /* The opening: centred on the screen, the buttons of the settings, every button enabled. */
    void load();
    const OptionsForm& rules() const { return rules_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    /* Runs one action of the rules on Form1, then shows the dialog's state; closes when asked. */
    template <typename Action>
    void act(Action action);
    void showState();
    void buildControls();
    /* Centres the dialog, frame and all, on Form1's screen. */
    void centre();

    ride::qt::RideWindow& form1_;
    prismvale::qt::QtDialogs dialogs_;
    OptionsForm rules_;
    bool showing_ = false; /* controls are being set from the rules: their signals are no clicks */

    std::array<QButtonGroup*, 5> optionGroups_{}; /* Option1 .. Option5 */
    std::array<QScrollBar*, 3> hScroll1_{};
    QFrame* preview_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command4_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    QPushButton* cmdApply_ = nullptr;
};

/* Shows the Options dialog modally over Form1, centred on the screen, and returns when it has
   closed. Every change it makes reaches Form1 at once. */
void showOptionsDialog(GameSettings& settings, ride::qt::RideWindow& form1);

}  // namespace prismvale::settings::qt
