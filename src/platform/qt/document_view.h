// Help pages: the desktop's opener in a process of its own, or the game's own read-only page view.
#pragma once

#include <QPointer>
#include <QString>
#include <QTextBrowser>
#include <QUrl>

namespace prismvale::qt {

/* A read-only view of one HTML page from the data folder, with its pictures (files beside the page
   or data: URLs inside it). It reads only ordinary files of bounded size, follows no link, and
   closes with Esc. */
class DocumentView final : public QTextBrowser {
    Q_OBJECT
public:
    DocumentView();
    /* Shows the page at `file`; false when it cannot be read, and the view is left as it was. */
    bool showPage(const QString& file);
    /* The page shown, as a file URL; empty before the first page. */
    QUrl page() const { return page_; }

protected:
    QVariant loadResource(int type, const QUrl& name) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QUrl page_;
};

/* Opens pages with the desktop's opener, `opener` (xdg-open), which runs on its own while the game
   goes on. Where the opener is missing, fails to start or ends with a failure status, the page is
   shown in the game's own view instead. */
class DocumentOpener final : public QObject {
    Q_OBJECT
public:
    explicit DocumentOpener(QString opener = QStringLiteral("xdg-open"));
    ~DocumentOpener() override;

    /* Hands the ordinary file `file` to the opener and returns at once. */
    void open(const QString& file);
    /* The game's own view, once it has been needed; null before, and after it was closed. */
    DocumentView* view() const { return view_; }

private:
    void showInView(const QString& file);

    QString opener_;
    QPointer<DocumentView> view_;
};

}  // namespace prismvale::qt
