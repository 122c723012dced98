#include "Fso.h"

#include "Ansi.h"
#include "SkvError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>

namespace skv {
namespace {

QString errorText(int number) {
    switch (number) {
    case err::FileNotFound:
        return QStringLiteral("File not found");
    case err::FileAlreadyExists:
        return QStringLiteral("File already exists");
    case err::PermissionDenied:
        return QStringLiteral("Permission denied");
    case err::PathFileAccess:
        return QStringLiteral("Path/File access error");
    case err::PathNotFound:
        return QStringLiteral("Path not found");
    default:
        return QStringLiteral("File system error");
    }
}

[[noreturn]] void raise(int number, const QString& path = QString()) {
    QString text = errorText(number);
    if (!path.isEmpty())
        text += QStringLiteral(": ") + QDir::toNativeSeparators(path);
    throw SkvError(number, text);
}

QString withoutFinalSlash(const QString& path) {
    QString p = path;
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return p;
}

bool lessIgnoringCase(const FsEntry& a, const FsEntry& b) {
    const int c = a.Name.compare(b.Name, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a.Name < b.Name;
}

QList<FsEntry> listing(const QString& resolved, const QString& spelled, QDir::Filters filters) {
    QList<FsEntry> entries;
    const QString base = withoutFinalSlash(spelled);
    const QStringList names = QDir(resolved).entryList(filters | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString& name : names)
        entries.append({name, base == QLatin1String("/") ? base + name : base + QLatin1Char('/') + name});
    std::sort(entries.begin(), entries.end(), lessIgnoringCase);
    return entries;
}

} // namespace

QString parentPath(const QString& path) {
    const QString p = withoutFinalSlash(path);
    const int slash = p.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QString();
    return slash == 0 ? QStringLiteral("/") : p.left(slash);
}

QString lastName(const QString& path) {
    const QString p = withoutFinalSlash(path);
    return p.mid(p.lastIndexOf(QLatin1Char('/')) + 1);
}

QString Fso::resolve(const QString& path) const {
    if (path.isEmpty())
        return path;
    const bool trailing = path.endsWith(QLatin1Char('/')) && path.size() > 1;
    const QStringList parts = path.split(QLatin1Char('/'));
    QString current = path.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString();
    bool onDisk = true;
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (part.isEmpty())
            continue;
        QString candidate = current.isEmpty() || current.endsWith(QLatin1Char('/')) ? current + part
                                                                                    : current + QLatin1Char('/') + part;
        if (onDisk && part != QLatin1String(".") && part != QLatin1String("..") && !QFileInfo::exists(candidate)) {
            const QString dir = current.isEmpty() ? QStringLiteral(".") : current;
            const QStringList names =
                QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
            auto match = std::find_if(names.begin(), names.end(), [&](const QString& name) {
                return name.compare(part, Qt::CaseInsensitive) == 0;
            });
            if (match != names.end())
                candidate = candidate.left(candidate.size() - part.size()) + *match;
            else
                onDisk = false;
        }
        current = candidate;
    }
    if (trailing)
        current += QLatin1Char('/');
    return current;
}

void Fso::check(Op op) const {
    Fault& fault = faults_[static_cast<size_t>(op)];
    if (fault.remaining > 0 && --fault.remaining == 0)
        raise(fault.number);
}

void Fso::failNth(Op op, int n, int number) {
    faults_[static_cast<size_t>(op)] = {n, number};
}

void Fso::clearFaults() {
    faults_ = {};
}

QString Fso::resolveExisting(const QString& path, int notFoundNumber) const {
    const QString resolved = resolve(path);
    if (!QFileInfo::exists(resolved))
        raise(notFoundNumber, path);
    return resolved;
}

bool Fso::FolderExists(const QString& path) const {
    check(Op::Exists);
    return QFileInfo(resolve(path)).isDir();
}

bool Fso::FileExists(const QString& path) const {
    check(Op::Exists);
    const QFileInfo info(resolve(path));
    return info.exists() && !info.isDir();
}

void Fso::CreateFolder(const QString& path) {
    check(Op::CreateFolder);
    const QString resolved = resolve(withoutFinalSlash(path));
    if (QFileInfo::exists(resolved))
        raise(err::FileAlreadyExists, path);
    if (!QFileInfo(parentPath(resolved)).isDir())
        raise(err::PathNotFound, path);
    if (!QDir().mkdir(resolved))
        raise(err::PermissionDenied, path);
}

void Fso::DeleteFolder(const QString& path) {
    check(Op::DeleteFolder);
    const QString resolved = resolve(withoutFinalSlash(path));
    if (!QFileInfo(resolved).isDir())
        raise(err::PathNotFound, path);
    if (!QDir(resolved).removeRecursively())
        raise(err::PermissionDenied, path);
}

void Fso::MoveFolder(const QString& source, const QString& destination) {
    check(Op::MoveFolder);
    const QString from = resolve(withoutFinalSlash(source));
    if (!QFileInfo(from).isDir())
        raise(err::PathNotFound, source);
    QString to;
    if (destination.endsWith(QLatin1Char('/'))) {
        const QString into = resolve(destination);
        if (!QFileInfo(into).isDir())
            raise(err::PathNotFound, destination);
        to = resolve(into + lastName(from));
    } else {
        to = resolve(destination);
        if (!QFileInfo(parentPath(to)).isDir())
            raise(err::PathNotFound, destination);
    }
    if (QFileInfo::exists(to))
        raise(err::FileAlreadyExists, to);
    if (!QDir().rename(from, to))
        raise(err::PermissionDenied, source);
}

void Fso::CopyFile(const QString& source, const QString& destination) {
    check(Op::CopyFile);
    const QString from = resolveExisting(source, err::FileNotFound);
    const QString to = resolve(destination);
    if (QFileInfo(to).isDir())
        raise(err::PermissionDenied, destination);
    if (QFileInfo::exists(to) && !QFile::remove(to))
        raise(err::PermissionDenied, destination);
    if (!QFile::copy(from, to))
        raise(err::PathNotFound, destination);
}

void Fso::DeleteFile(const QString& path) {
    check(Op::DeleteFile);
    const QString resolved = resolve(path);
    const QFileInfo info(resolved);
    if (!info.exists() || info.isDir())
        raise(err::FileNotFound, path);
    if (!QFile::remove(resolved))
        raise(err::PermissionDenied, path);
}

int Fso::DeleteMatching(const QString& folder, const QString& pattern) {
    const QRegularExpression match(QRegularExpression::wildcardToRegularExpression(pattern),
                                   QRegularExpression::CaseInsensitiveOption);
    int deleted = 0;
    for (const FsEntry& file : Files(folder)) {
        if (match.match(file.Name).hasMatch()) {
            DeleteFile(file.Path);
            ++deleted;
        }
    }
    return deleted;
}

QList<FsEntry> Fso::SubFolders(const QString& folder) const {
    check(Op::List);
    const QString resolved = resolve(folder);
    if (!QFileInfo(resolved).isDir())
        raise(err::PathNotFound, folder);
    return listing(resolved, folder, QDir::Dirs);
}

QList<FsEntry> Fso::Files(const QString& folder) const {
    check(Op::List);
    const QString resolved = resolve(folder);
    if (!QFileInfo(resolved).isDir())
        raise(err::PathNotFound, folder);
    return listing(resolved, folder, QDir::Files);
}

QByteArray Fso::ReadBytes(const QString& path) const {
    check(Op::Read);
    QFile file(resolveExisting(path, err::FileNotFound));
    if (QFileInfo(file.fileName()).isDir() || !file.open(QIODevice::ReadOnly))
        raise(err::PermissionDenied, path);
    return file.readAll();
}

QString Fso::ReadAll(const QString& path) const {
    return ansi::decode(ReadBytes(path));
}

qint64 Fso::FileSize(const QString& path) const {
    check(Op::Exists);
    return QFileInfo(resolveExisting(path, err::FileNotFound)).size();
}

void Fso::WriteBytes(const QString& path, const QByteArray& bytes) {
    check(Op::Write);
    QFile file(resolve(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        raise(QFileInfo(parentPath(file.fileName())).isDir() ? err::PermissionDenied : err::PathNotFound, path);
    if (file.write(bytes) != bytes.size())
        raise(err::PathFileAccess, path);
}

void Fso::WriteBytesAt(const QString& path, qint64 offset, const QByteArray& bytes) {
    check(Op::Write);
    QFile file(resolve(path));
    if (!file.open(QIODevice::ReadWrite))
        raise(QFileInfo(parentPath(file.fileName())).isDir() ? err::PermissionDenied : err::PathNotFound, path);
    if (!file.seek(offset) || file.write(bytes) != bytes.size())
        raise(err::PathFileAccess, path);
}

void Fso::CreateTextFile(const QString& path, const QString& text) {
    WriteBytes(path, ansi::encode(text));
}

void Fso::AppendUtf8(const QString& path, const QString& text) {
    check(Op::Write);
    QFile file(resolve(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        raise(QFileInfo(parentPath(file.fileName())).isDir() ? err::PermissionDenied : err::PathNotFound, path);
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size())
        raise(err::PathFileAccess, path);
}

void Fso::ReplaceFile(const QString& path, const QByteArray& bytes) {
    const QString folder = resolve(parentPath(path));
    if (!QFileInfo(folder).isDir())
        raise(err::PathNotFound, path);
    const QString target = folder + QLatin1Char('/') + lastName(path);
    const QString temporary = target + QStringLiteral(".skvtmp");
    check(Op::Write);
    {
        QFile file(temporary);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            raise(err::PermissionDenied, temporary);
        if (file.write(bytes) != bytes.size() || !file.flush()) {
            file.remove();
            raise(err::PathFileAccess, temporary);
        }
    }
    // The old file, in whatever case the disk spells it.
    const QString old = resolve(path);
    try {
        check(Op::Rename);
    } catch (...) {
        QFile::remove(temporary);
        throw;
    }
    if (::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) != 0) {
        QFile::remove(temporary);
        raise(err::PermissionDenied, path);
    }
    if (old != target && QFileInfo::exists(old) && !QFile::remove(old))
        raise(err::PermissionDenied, old);
}

} // namespace skv
