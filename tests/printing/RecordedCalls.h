#pragma once
// Reads back what the recording stand-in library (RecordingPrintLibrary.cpp)
// wrote: one call, or with NUMLAB_RECORDING_APPEND a series of calls, each a
// block of "key=value" lines ended by an empty line.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QMap>
#include <QString>

namespace numlab::test {

struct RecordedCall {
    QMap<QString, QString> values;
    QString value(const char* key) const { return values.value(QString::fromLatin1(key)); }
    QByteArray bytes(const char* key) const { return QByteArray::fromHex(value(key).toLatin1()); }
};

inline QList<RecordedCall> recordedCalls(const QString& path)
{
    QList<RecordedCall> calls;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return calls;
    RecordedCall call;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const qsizetype eq = line.indexOf('=');
        if (eq > 0) {
            call.values.insert(QString::fromLatin1(line.left(eq)), QString::fromLatin1(line.mid(eq + 1)));
        } else if (!call.values.isEmpty()) {
            calls.append(call);
            call = {};
        }
    }
    if (!call.values.isEmpty())
        calls.append(call);
    return calls;
}

} // namespace numlab::test
