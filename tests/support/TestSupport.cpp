/*
 * Test doubles and file helpers for the program's tests. Fakes installs its clock, sound player,
 * message service and display mode as the program's globals for as long as it lives. Installation
 * creates data, results and config directories and points XDG_CONFIG_HOME and XDG_STATE_HOME at
 * them, restoring both when it is destroyed. PrivateRuntimeDir does the same for XDG_RUNTIME_DIR.
 * The remaining functions read and write bytes, run tools, re-encode CP1250 text as UTF-16 and
 * copy print libraries into place.
 */
#include "TestSupport.h"

#include "DataPack.h"
#include "common/Shared.h"
#include "base/TextFile.h"
#include "common/Shared.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace numlab::test {

// Time here is virtual and the loop never sleeps. done is checked before the deadline, so a
// condition that already holds returns even after the deadline. Example: ticks 0, deadline 100,
// waitStep 40: events are processed at 0, 40 and 80, and the wait returns at 120.
void FakeClock::waitUntil(qint64 deadline, const std::function<bool()>& done)
{
    ++waits;
    while (true) {
        if (done && done())
            return;
        if (ticks >= deadline)
            return;
        QCoreApplication::processEvents();
        if (duringWait)
            duringWait();
        ticks += waitStep;
    }
}

Fakes::Fakes()
{
    setClock(&clock);
    setSoundPlayer(&sound);
    setMessageService(&messages);
    setDisplayMode(&display);
}

// Clears every global the constructor set, so none of them is left pointing at the freed fakes.
Fakes::~Fakes()
{
    setClock(nullptr);
    setSoundPlayer(nullptr);
    setMessageService(nullptr);
    setDisplayMode(nullptr);
}

Installation::Installation()
{
    // An unset variable comes back as a null QByteArray, which the destructor tells apart from an
    // empty value.
    m_oldXdg = qgetenv("XDG_CONFIG_HOME");
    QDir().mkpath(dataDir());
    QDir().mkpath(resultsDir());
    QDir().mkpath(configDir());
    qputenv("XDG_CONFIG_HOME", configDir().toLocal8Bit());
    // Sessions kept pending go to this installation's own state folder.
    m_oldState = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", QFile::encodeName(stateDir()));
}

Installation::~Installation()
{
    if (m_oldXdg.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", m_oldXdg);
    if (m_oldState.isNull())
        qunsetenv("XDG_STATE_HOME");
    else
        qputenv("XDG_STATE_HOME", m_oldState);
    // Resets the directory globals, so later code does not reach this installation's directories.
    DataDir = NotConfiguredMarker;
    ResultsDir = NotConfiguredMarker;
}

void Installation::writeFile(const QString& fullPath, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(fullPath).path());
    QFile f(fullPath);
    // qFatal ends the whole test run.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write test file %s", qPrintable(fullPath));
    f.write(bytes);
}

void Installation::writeIni(const QString& text)
{
    QByteArray bytes = text.toLatin1();
    writeFile(configDir() + QStringLiteral("/Zorbeta.ini"), bytes);
}

void Installation::writeStandardIni()
{
    writeIni(QStringLiteral("[MAT]\r\nCD=%1\r\nHD=%2\\\r\n").arg(dataDir(), resultsDir()));
}

void Installation::writeDataPicture(const QString& relative, int width, int height, const QColor& colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QDir().mkpath(QFileInfo(dataDir() + relative).path());
    image.save(dataDir() + relative, "BMP");
}

void Installation::writeStartFiles()
{
    writeDataPicture(QStringLiteral("/Bitmap/Intro/bckgrnd.bmp"));
    writeDataPicture(QStringLiteral("/Bitmap/Mat/ok.bmp"), 30, 30);
    writeDataPicture(QStringLiteral("/Bitmap/Select/konec.bmp"), 91, 75);
    writeDataPicture(QStringLiteral("/Bitmap/Setup/zpet.bmp"), 91, 75);
    writeDataPicture(QStringLiteral("/Bitmap/Tab/table2.bmp"));
    for (const char* name : {"P01des.res", "P04zap.res", "P09do100.res", "P12zl.res", "P15pres.res"})
        writeFile(resultsDir() + QLatin1Char('/') + QLatin1String(name), QByteArray());
    writeFile(resultsDir() + QStringLiteral("/Znamky.dat"), "0|49|5\r\n50|69|4\r\n70|84|3\r\n85|94|2\r\n95|100|1\r\n");
    writeFile(resultsDir() + QStringLiteral("/Vysledky.dat"), QByteArray());
    writeFile(dataDir() + QStringLiteral("/Sound/Click.wav"), "RIFF");
    writeFile(dataDir() + QStringLiteral("/Sound/Enter.wav"), "RIFF");
}

void Installation::writeFullPack()
{
    datapack::writeDataPack(dataDir());
    datapack::writeInitialResults(resultsDir(), true);
}

std::unique_ptr<Installation> installWholePack()
{
    auto inst = std::make_unique<Installation>();
    inst->writeFullPack();
    inst->writeStandardIni();
    return inst;
}

void Installation::load()
{
    loadConfiguration();
}

PrivateRuntimeDir::PrivateRuntimeDir()
{
    // Only the owner may use the directory, as a runtime directory requires.
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir.path()));
}

QString runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // An empty string stands for a failure to finish within 60 s, a crash or a nonzero exit.
    // Output is normalized to NFKC.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

QByteArray asUtf16(const QByteArray& cp1250Bytes)
{
    const QString text = fromCp1250(cp1250Bytes);
    // UTF-16 little-endian with the FF FE byte order mark. Each character is written low byte
    // first, so 'A' becomes 41 00.
    QByteArray out("\xFF\xFE", 2);
    for (const QChar c : text) {
        out += char(c.unicode() & 0xFF);
        out += char(c.unicode() >> 8);
    }
    return out;
}

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    // An unreadable file looks the same as an empty one.
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

QMap<QString, QString> readRecording(const QString& path)
{
    QMap<QString, QString> values;
    for (const QString& line : QString::fromLatin1(readBytes(path)).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // The key ends at the first '=', so "a=b=c" gives key a and value "b=c". Lines with no '='
        // or beginning with one are skipped, and a later duplicate key overwrites an earlier one.
        // Only \n splits lines, so a CR stays at the end of the value.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0)
            values.insert(line.left(eq), line.mid(eq + 1));
    }
    return values;
}

bool installRecordingLibrary(const QString& dataDir, const QString& builtLibrary)
{
    const QString data = dataDir + QStringLiteral("/Data");
    if (!QDir().mkpath(data))
        return false;
    for (const char* library : {"Tisk.so", "Tisk2.so", "Tisk3.so"}) {
        const QString target = data + QLatin1Char('/') + QLatin1String(library);
        // QFile::copy does not overwrite an existing file, so each target is removed first.
        QFile::remove(target);
        if (!QFile::copy(builtLibrary, target))
            return false;
    }
    return true;
}

} // namespace numlab::test
