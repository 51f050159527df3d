// The About box Form2: the product name in nine coloured letters, the version and a short note.
#pragma once

#include <QDialog>

namespace prismvale::qt {

class AboutBox final : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

private:
    /* The load step: fills Text1. */
    void Form_Load();
};

/* Builds the About box afresh, shows it modally over `over` at its own place on the screen and
   returns when it has closed; the box is gone afterwards. */
void showAboutBox(QWidget* over);

}  // namespace prismvale::qt
