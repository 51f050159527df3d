// Stand-ins for the desktop's opener (xdg-open): a folder put alone on the PATH, holding an opener
// that notes every file it is handed and ends with a chosen status, or holding none at all.
#pragma once

#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <QUrl>
#include <QtGlobal>

namespace prismvale::testing {

class OpenerStandIn final {
public:
    /* An "xdg-open" that ends with `status`; none at all when `present` is false. */
    explicit OpenerStandIn(bool present = true, int status = 0) : path_(qgetenv("PATH"))
    {
        if (present) {
            QFile script(folder_.filePath(QStringLiteral("xdg-open")));
            if (!script.open(QIODevice::WriteOnly))
                qFatal("cannot write the stand-in opener");
            // Only the shell's own commands: nothing else is on this PATH.
            script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"${0%/*}/opened\"\nexit %1\n")
                             .arg(status)
                             .toLatin1());
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", folder_.path().toLocal8Bit());
    }
    ~OpenerStandIn() { qputenv("PATH", path_); }
    OpenerStandIn(const OpenerStandIn&) = delete;
    OpenerStandIn& operator=(const OpenerStandIn&) = delete;

    /* The files the opener was handed so far, in order. */
    QList<QUrl> opened() const
    {
        QList<QUrl> files;
        QFile log(folder_.filePath(QStringLiteral("opened")));
        if (log.open(QIODevice::ReadOnly))
            for (const QByteArray& line : log.readAll().split('\n'))
                if (!line.isEmpty())
                    files.push_back(QUrl::fromLocalFile(QString::fromLocal8Bit(line)));
        return files;
    }

private:
    QTemporaryDir folder_;
    QByteArray path_;
};

}  // namespace prismvale::testing
