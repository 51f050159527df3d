// Buttons that Enter presses too, as Space does, when they have the keyboard focus.
#pragma once

#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

namespace prismvale::qt {

template <typename Button>
class KeyButton final : public Button {
public:
    using Button::Button;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier
            && !event->isAutoRepeat()) {
            this->click();
            return;
        }
        Button::keyPressEvent(event);
    }
};

using PushButton = KeyButton<QPushButton>;
using PictureButton = KeyButton<QToolButton>;

}  // namespace prismvale::qt
