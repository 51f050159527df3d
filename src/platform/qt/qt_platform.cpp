// The real platform services of the program, built once by main and shared by every window.
#include "platform/qt/qt_platform.h"

#include "platform/picture_check.h"
#include "platform/regular_file.h"
#include "platform/qt/dialog_accessible.h"
#include "platform/qt/translation.h"

#include <QApplication>
#include <QColorDialog>
#include <QFont>
#include <QFileInfo>
#include <QImage>
#include <QInputDialog>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

// The window pictures are compiled into the static UI library; the linker keeps them only when asked.
static void initWindowPictures()
{
    Q_INIT_RESOURCE(window);
}

namespace prismvale::qt {

namespace {

/* The @2x companion at `path` of a picture of `baseSize`, drawn at half its pixels; a null pixmap
   when it is missing, not an ordinary file, or not twice the size of the picture it goes with. */
QPixmap loadCompanion(const QString& path, QSize baseSize)
{
    std::vector<std::uint8_t> bytes;
    constexpr std::size_t Limit = 64u << 20;
    if (!readRegularFile(path.toStdString(), Limit, bytes).empty())
        return {};
    QImage image = QImage::fromData(bytes.data(), static_cast<int>(bytes.size()));
    if (image.isNull() || image.size() != baseSize * 2)
        return {};
    image.setDevicePixelRatio(2.0);
    return QPixmap::fromImage(std::move(image));
}

}  // namespace

QtPictures::Decoded QtPictures::decode(const QString& path)
{
    Decoded decoded;
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > static_cast<qint64>(MaxPictureBytes))
        return decoded;
    decoded.modified = info.lastModified();
    decoded.size = info.size();
    // Read as bytes first: a FIFO or a device put in the file's place is never waited on, and a
    // bitmap cut short is refused rather than shown half black.
    std::vector<std::uint8_t> bytes;
    if (!readRegularFile(path.toStdString(), MaxPictureBytes + 1, bytes).empty() || bytes.size() > MaxPictureBytes
        || !pictureProblem(bytes).empty())
        return decoded;
    decoded.image.loadFromData(bytes.data(), static_cast<int>(bytes.size()));
    return decoded;
}

void QtPictures::preload(std::vector<std::string> names)
{
    // Pictures already kept are only checked for changes by their load.
    std::erase_if(names, [this](const std::string& name) { return ids_.contains(name) || preloaded_.contains(name); });
    std::vector<QString> paths;
    for (std::size_t i = 0; i < names.size(); ++i) {
        preloadedAt_[names[i]] = i;
        paths.push_back(QString::fromStdString(dataPath(folder_, names[i])));
    }
    if (paths.empty())
        return;
    // Qt's image plugins are loaded on that thread: the application object must exist by then.
    const std::shared_future<std::vector<Decoded>> batch = std::async(std::launch::async, [paths] {
        std::vector<Decoded> decoded;
        for (const QString& path : paths)
            decoded.push_back(decode(path));
        return decoded;
    }).share();
    for (const std::string& name : names)
        preloaded_[name] = batch;
}

PictureId QtPictures::load(std::string_view name)
{
    const QString path = QString::fromStdString(dataPath(folder_, name));
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > static_cast<qint64>(MaxPictureBytes))
        return NoPicture;
    const std::string key(name);
    auto found = ids_.find(key);
    if (found != ids_.end()) {
        const Entry& entry = entries_[static_cast<std::size_t>(found->second - 1)];
        if (entry.modified == info.lastModified() && entry.size == info.size())
            return found->second;
    }
    // A picture read ahead counts while its file is as it was then.
    Decoded decoded;
    if (const auto early = preloaded_.find(key); early != preloaded_.end()) {
        decoded = early->second.get()[preloadedAt_.at(key)];
        preloaded_.erase(early);
    }
    if (decoded.modified != info.lastModified() || decoded.size != info.size())
        decoded = decode(path);
    if (decoded.image.isNull())
        return NoPicture;
    const QImage& image = decoded.image;
    Entry entry{decoded.modified, decoded.size, QPixmap::fromImage(image), {}};
    if (qGuiApp != nullptr && qGuiApp->devicePixelRatio() > 1.0)
        entry.pixmap2x = loadCompanion(companionName(path), image.size());
    if (found != ids_.end()) {
        entries_[static_cast<std::size_t>(found->second - 1)] = std::move(entry);
        return found->second;
    }
    entries_.push_back(std::move(entry));
    const auto id = static_cast<PictureId>(entries_.size());
    ids_.emplace(key, id);
    return id;
}

const QPixmap& QtPictures::pixmap(PictureId id) const
{
    return pixmap(id, qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0);
}

const QPixmap& QtPictures::pixmap(PictureId id, qreal ratio) const
{
    if (id < 1 || id > static_cast<PictureId>(entries_.size()))
        return none_;
    const Entry& entry = entries_[static_cast<std::size_t>(id - 1)];
    return ratio > 1.0 && !entry.pixmap2x.isNull() ? entry.pixmap2x : entry.pixmap;
}

QString companionName(const QString& name)
{
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const qsizetype at = dot > slash ? dot : name.size();
    return name.left(at) + QStringLiteral("@2x") + name.mid(at);
}

QPixmap windowPicture(const QString& resource)
{
    if (qGuiApp != nullptr && qGuiApp->devicePixelRatio() > 1.0) {
        QImage image(companionName(resource));
        if (!image.isNull()) {
            image.setDevicePixelRatio(2.0);
            return QPixmap::fromImage(std::move(image));
        }
    }
    return QPixmap(resource);
}

bool QtDialogs::askYesNo(const std::string& text, const std::string& title)
{
    installDialogAccess();
    QMessageBox box(QMessageBox::NoIcon, rulesText(title), rulesText(text), QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    return box.exec() == QMessageBox::Yes;
}

void QtDialogs::message(const std::string& text, const std::string& title)
{
    installDialogAccess();
    QMessageBox box(QMessageBox::Warning, rulesText(title), rulesText(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

std::string QtDialogs::inputBox(const std::string& prompt, const std::string& title)
{
    installDialogAccess();
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), rulesText(title), rulesText(prompt),
                                               QLineEdit::Normal, QString(), &ok);
    return ok ? text.toStdString() : std::string();
}

Rgb QtDialogs::pickColour(Rgb current)
{
    const QColor chosen = QColorDialog::getColor(toQColor(current), QApplication::activeWindow());
    if (!chosen.isValid())
        return current;
    return {chosen.red(), chosen.green(), chosen.blue()};
}

void QtDocuments::open(const std::string& path)
{
    // Only an ordinary file goes to the viewer: a missing page opens nothing and says nothing. A page
    // in the windows' language, beside the English one, goes in its place.
    const QString file = localizedDocument(QString::fromStdString(path));
    if (!QFileInfo(file).isFile())
        return;
    opener_.open(file);
}

void QtProcess::endProgram()
{
    // Ended while the fatal-error box is up (SIGTERM, say): the program still failed.
    exitNow(failing_ ? EXIT_FAILURE : EXIT_SUCCESS);
}

void QtProcess::fatalError(const std::string& message)
{
    failing_ = true;
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Prismvale"), rulesText(message), QMessageBox::Ok);
    box.exec();
    exitNow(EXIT_FAILURE);
}

void QtProcess::exitNow(int status)
{
    // At once: no window gets its close step and no further event runs.
    for (auto& cleanup : cleanups_)
        cleanup();
    std::fflush(nullptr);
    std::_Exit(status);
}

QtPlatform::QtPlatform(const std::string& folder, std::unique_ptr<Audio> audio)
    : QtPlatform(Layout{LayoutKind::Portable, folder, folder}, std::move(audio))
{
}

QtPlatform::QtPlatform(const Layout& layout, std::unique_ptr<Audio> audio)
    : pictures(layout.dataFolder), files(layout), audio(std::move(audio))
{
    initWindowPictures();
    // The windows name the fonts of their design; Liberation Sans has the metrics they were laid out for.
    const QStringList sansSerif = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sansSerif);
    QFont::insertSubstitutions(QStringLiteral("Arial Black"), sansSerif);
}

QtPlatform::~QtPlatform() = default;

Services QtPlatform::services()
{
    return {pictures, files, *audio, dialogs, random, documents, process};
}

void ScreenFirst::playSync(const std::string& path)
{
    update_();
    audio_.playSync(path);
}

bool ScreenFirst::askYesNo(const std::string& text, const std::string& title)
{
    update_();
    return dialogs_.askYesNo(text, title);
}

void ScreenFirst::message(const std::string& text, const std::string& title)
{
    update_();
    dialogs_.message(text, title);
}

std::string ScreenFirst::inputBox(const std::string& prompt, const std::string& title)
{
    update_();
    return dialogs_.inputBox(prompt, title);
}

Rgb ScreenFirst::pickColour(Rgb current)
{
    update_();
    return dialogs_.pickColour(current);
}

QColor toQColor(Rgb rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

}  // namespace prismvale::qt
