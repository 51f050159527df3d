// The Options dialog frmOptions of Vuz Ezer: its controls as plain data, its opening and every action.
#include "game/ride/options_rules.h"

#include <algorithm>

namespace prismvale::settings {

namespace {

constexpr std::size_t index(int i)
{
    return static_cast<std::size_t>(i);
}

}  // namespace

OptionsForm::OptionsForm(GameSettings& settings, ride::RideGame& form1, Dialogs& dialogs)
    : settings_(settings), form1_(form1), dialogs_(dialogs)
{
    // These settings are in force already; selecting their buttons must not act again (the tune
    // would start over at every opening).
    Option3.Value[settings_.musicOn ? 0 : 1] = true;
    Option4.Value[settings_.soundOn ? 0 : 1] = true;
    if (settings_.cursorStyle >= 1 && settings_.cursorStyle <= 3)
        Option5.Value[settings_.cursorStyle - 1u] = true;
}

template <std::size_t N, typename Action>
void OptionsForm::select(OptionButtons<N>& buttons, int i, Action action)
{
    if (i < 0 || index(i) >= N || buttons.Value[index(i)])
        return;
    buttons.Value.fill(false);
    buttons.Value[index(i)] = true;
    action();
}

void OptionsForm::Form_Load()
{
    if (settings_.colorCount >= 6 && settings_.colorCount <= 9)
        Option1_Click(settings_.colorCount - 6);
    Option2_Click(settings_.backgroundPicture);
    Option3_Click(settings_.musicOn ? 0 : 1);
    Option4_Click(settings_.soundOn ? 0 : 1);
    Option5_Click(settings_.cursorStyle - 1);
    HScroll1_Change(0, OpeningColour.red);
    HScroll1_Change(1, OpeningColour.green);
    HScroll1_Change(2, OpeningColour.blue);
    cmdCancelEnabled = true;
    cmdApplyEnabled = true;
    closed = false;
}

void OptionsForm::Option1_Click(int i)
{
    select(Option1, i, [&] {
        pendingColorIndex = static_cast<std::int16_t>(i);
        cmdCancelEnabled = false;
    });
}

void OptionsForm::Command2_Click()
{
    cmdApplyEnabled = false;
    settings_.colorCount = static_cast<std::int16_t>(6 + pendingColorIndex);
    // A new game even when the number is unchanged.
    form1_.Command1_Click();
}

void OptionsForm::HScroll1_Change(int i, int value)
{
    if (i < 0 || i > 2)
        return;
    value = std::clamp(value, 0, 255);
    if (HScroll1[index(i)] == value)
        return;
    HScroll1[index(i)] = value;
    PreviewColor = sliderColour();
    cmdCancelEnabled = false;
}

void OptionsForm::Command1_Click()
{
    cmdApplyEnabled = false;
    form1_.BackColor = sliderColour();
}

void OptionsForm::Option2_Click(int i)
{
    select(Option2, i, [&] {
        pendingPictureIndex = static_cast<std::int16_t>(i);
        cmdCancelEnabled = false;
        if (i == 0) {
            // "None" acts at once; "Default" waits for the picture "OK".
            settings_.backgroundPicture = 0;
            form1_.Removebackground();
            Command4Visible = true;
        }
    });
}

void OptionsForm::Command3_Click()
{
    cmdApplyEnabled = false;
    if (pendingPictureIndex == 1) {
        settings_.backgroundPicture = 1;
        form1_.Loadbackground();
    }
}

void OptionsForm::Command4_Click()
{
    // The picker opens on the board's colour, so cancelling it leaves the board as it is.
    const Rgb chosen = dialogs_.pickColour(form1_.Picture1BackColor);
    Command4BackColor = chosen;
    form1_.Picture1BackColor = chosen;
}

void OptionsForm::Option3_Click(int i)
{
    select(Option3, i, [&] {
        if (i == 0) {
            settings_.musicOn = true;
            settings_.musicTicks = 0;
            form1_.Playmusic();
        } else {
            settings_.musicOn = false;
            form1_.Stopmusic();
            settings_.musicTicks = 0;
        }
    });
}

void OptionsForm::Option4_Click(int i)
{
    select(Option4, i, [&] { settings_.soundOn = i == 0; });
}

void OptionsForm::Option5_Click(int i)
{
    select(Option5, i, [&] {
        constexpr std::array<std::string_view, 3> icons = {"", ride::HandIcon, ride::BlockIcon};
        settings_.cursorStyle = static_cast<std::uint8_t>(i + 1);
        form1_.Setcursor(icons[index(i)]);
    });
}

void OptionsForm::cmdApply_Click()
{
    // The picture is not applied here, only the colours.
    Command1_Click();
    Command2_Click();
    closed = true;
}

void OptionsForm::cmdCancel_Click()
{
    closed = true;
}

void OptionsForm::cmdOK_Click()
{
    closed = true;
}

Rgb OptionsForm::sliderColour() const
{
    return {HScroll1[0], HScroll1[1], HScroll1[2]};
}

}  // namespace prismvale::settings
