// Message boxes for assistive technology: a box reads as its caption, described by its text.
#include "platform/qt/dialog_accessible.h"

#include <QAccessibleWidget>
#include <QInputDialog>
#include <QMessageBox>

namespace prismvale::qt {

namespace {

/* A box that a screen reader names by its caption and describes by its text. */
template <typename Box>
class BoxAccess final : public QAccessibleWidget {
public:
    BoxAccess(Box* box, QString (Box::*text)() const) : QAccessibleWidget(box, QAccessible::Dialog), text_(text) {}

    QString text(QAccessible::Text t) const override
    {
        const auto* box = static_cast<const Box*>(widget());
        if (t == QAccessible::Name && box->accessibleName().isEmpty())
            return box->windowTitle();
        if (t == QAccessible::Description && box->accessibleDescription().isEmpty())
            return (box->*text_)();
        return QAccessibleWidget::text(t);
    }

private:
    QString (Box::*text_)() const;
};

/* Message boxes and the name box; the name box's field is already named by its prompt. */
QAccessibleInterface* dialogFactory(const QString& key, QObject* object)
{
    if (key == QLatin1String("QMessageBox"))
        return new BoxAccess<QMessageBox>(static_cast<QMessageBox*>(object), &QMessageBox::text);
    if (key == QLatin1String("QInputDialog"))
        return new BoxAccess<QInputDialog>(static_cast<QInputDialog*>(object), &QInputDialog::labelText);
    return nullptr;
}

}  // namespace

void installDialogAccess()
{
    QAccessible::installFactory(dialogFactory);
}

}  // namespace prismvale::qt
