/*
 * Reads, writes and appends text files as lists of lines stored in cp1250, each name passed
 * through nativePath first and every failure thrown as FileError. Reading splits on '\n' and drops
 * one '\r' before it; writing and appending end every line with "\r\n". Writing goes through
 * QSaveFile, so the old file is replaced only on commit; appending cuts the file back to its old
 * size when it fails.
 */
#include "TextFile.h"

#include "Errors.h"
#include "Paths.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace numlab {

namespace {

QByteArray joinLines(const QStringList& lines)
{
    QByteArray out;
    for (const QString& line : lines) {
        out += toCp1250(line);
        out += "\r\n";
    }
    return out;
}

} // namespace

QByteArray toCp1250(const QString& text)
{
    QStringEncoder encoder("windows-1250");
    if (!encoder.isValid())
        return text.toLatin1();
    return encoder.encode(text);
}

QString fromCp1250(const QByteArray& bytes)
{
    QStringDecoder decoder("windows-1250");
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

QStringList readTextLines(const QString& name)
{
    const QString path = nativePath(name);
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("Cannot open file %1").arg(name));
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(QStringLiteral("Cannot read file %1").arg(name));

    QStringList lines;
    qsizetype start = 0;
    // A final '\n' adds no empty line: "a\r\nb\r\n" gives ["a", "b"], "a\n\n" gives ["a", ""], and
    // an empty file gives an empty list.
    while (start < data.size()) {
        qsizetype end = data.indexOf('\n', start);
        if (end < 0)
            end = data.size();
        qsizetype lineEnd = end;
        // The lineEnd > start test keeps an empty line from reading the byte before it.
        if (lineEnd > start && data.at(lineEnd - 1) == '\r')
            --lineEnd;
        lines << fromCp1250(data.mid(start, lineEnd - start));
        start = end + 1;
    }
    return lines;
}

void writeTextLines(const QString& name, const QStringList& lines)
{
    const QString path = nativePath(name);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw FileError(QStringLiteral("Cannot write file %1").arg(name));
    const QByteArray data = joinLines(lines);
    // A short write fails as well as a failed commit; either way the target file is left as it
    // was.
    if (file.write(data) != data.size() || !file.commit())
        throw FileError(QStringLiteral("Cannot write file %1").arg(name));
}

void appendTextLines(const QString& name, const QStringList& lines)
{
    const QString path = nativePath(name);
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadWrite | QIODevice::Append))
        throw FileError(QStringLiteral("Cannot append to file %1").arg(name));
    // The old size is kept so that a partial append can be cut off again.
    const qint64 oldSize = file.size();
    const QByteArray data = joinLines(lines);
    if (file.write(data) != data.size() || !file.flush()) {
        file.resize(oldSize);
        throw FileError(QStringLiteral("Cannot append to file %1").arg(name));
    }
}

} // namespace numlab
