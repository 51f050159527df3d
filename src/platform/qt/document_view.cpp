// Help pages: the desktop's opener in a process of its own, or the game's own read-only page view.
#include "platform/qt/document_view.h"

#include "platform/picture_check.h"
#include "platform/qt/qt_platform.h"
#include "platform/regular_file.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QProcess>
#include <QScreen>
#include <QTextDocument>

#include <cstdint>
#include <vector>

namespace prismvale::qt {

namespace {

/* A help page with its pictures inside stays well below this. */
constexpr std::size_t MaxPageBytes = 8u << 20;

/* The bytes of an ordinary file of at most `limit` bytes; empty when it cannot be read. */
QByteArray fileBytes(const QString& path, std::size_t limit)
{
    std::vector<std::uint8_t> bytes;
    if (!readRegularFile(path.toStdString(), limit + 1, bytes).empty() || bytes.size() > limit)
        return {};
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

/* The payload of a data: URL ("data:image/png;base64,..."); empty when it is none. */
QByteArray dataUrlBytes(const QUrl& url)
{
    const QString text = url.path(QUrl::FullyDecoded);
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma < 0)
        return {};
    const QStringView header = QStringView(text).left(comma);
    const QByteArray payload = text.mid(comma + 1).toLatin1();
    return header.endsWith(QLatin1String(";base64")) ? QByteArray::fromBase64(payload) : payload;
}

}  // namespace

DocumentView::DocumentView()
{
    setObjectName(QStringLiteral("DocumentView"));
    setWindowIcon(programIcon());
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_DeleteOnClose);
    setReadOnly(true);
    setOpenLinks(false);
    // Room for the page's 780-pixel column, within the screen.
    QSize size(860, 680);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize());
    resize(size);
}

bool DocumentView::showPage(const QString& file)
{
    const QByteArray bytes = fileBytes(file, MaxPageBytes);
    if (bytes.isEmpty())
        return false;
    page_ = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
    document()->setBaseUrl(page_);
    setHtml(QString::fromUtf8(bytes));
    const QString title = documentTitle();
    setWindowTitle(title.isEmpty() ? QStringLiteral("Prismvale") : title + QStringLiteral(" - Prismvale"));
    return true;
}

QVariant DocumentView::loadResource(int type, const QUrl& name)
{
    // Pictures only, from the page itself or from ordinary files beside it; nothing from the network.
    if (type != QTextDocument::ImageResource)
        return {};
    QByteArray bytes;
    if (name.scheme() == QLatin1String("data"))
        bytes = dataUrlBytes(name);
    else if (const QUrl url = page_.resolved(name); url.isLocalFile())
        bytes = fileBytes(url.toLocalFile(), MaxPictureBytes);
    QImage image;
    if (bytes.isEmpty() || bytes.size() > static_cast<qsizetype>(MaxPictureBytes) || !image.loadFromData(bytes))
        return {};
    return image;
}

void DocumentView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QTextBrowser::keyPressEvent(event);
}

DocumentOpener::DocumentOpener(QString opener) : opener_(std::move(opener)) {}

DocumentOpener::~DocumentOpener()
{
    delete view_;
}

void DocumentOpener::open(const QString& file)
{
    // The opener is watched, not waited for: the game goes on, and its status decides afterwards.
    auto* process = new QProcess(this);
    process->setProgram(opener_);
    process->setArguments({file});
    // No pipes: a viewer that outlives the opener never writes into a closed one.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    connect(process, &QProcess::errorOccurred, this, [this, process, file](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return; // the end of a crashed opener comes with finished()
        showInView(file);
        process->deleteLater();
    });
    connect(process, &QProcess::finished, this, [this, process, file](int status, QProcess::ExitStatus how) {
        if (how != QProcess::NormalExit || status != 0)
            showInView(file);
        process->deleteLater();
    });
    process->start();
}

void DocumentOpener::showInView(const QString& file)
{
    if (!view_)
        view_ = new DocumentView;
    if (!view_->showPage(file))
        return;
    view_->show();
    view_->raise();
    view_->activateWindow();
}

}  // namespace prismvale::qt
