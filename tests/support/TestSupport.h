#pragma once
// Shared pieces of the tests: a fake clock, recording sound and message
// services, and a temporary installation (INI file, data and results dirs).
#include "base/Clock.h"
#include "platform/DisplayMode.h"
#include "platform/Messages.h"
#include "platform/Sound.h"

#include <QDateTime>
#include <QImage>
#include <QMap>
#include <QTemporaryDir>
#include <memory>

namespace numlab::test {

// Time moves only when the program waits or sleeps.
class FakeClock : public Clock {
public:
    qint64 tickCount() const override { return ticks; }
    QDateTime now() const override { return wallTime.addMSecs(ticks); }
    void waitUntil(qint64 deadline, const std::function<bool()>& done) override;
    void sleep(int milliseconds) override
    {
        sleeps.push_back(milliseconds);
        ticks += std::max(0, milliseconds);
    }
    void wake() override {}

    qint64 ticks = 1000;
    // Each pass of a wait advances the clock by this much after handling events.
    int waitStep = 10;
    QDateTime wallTime = QDateTime(QDate(2001, 3, 5), QTime(9, 5, 0));
    std::vector<int> sleeps;
    int waits = 0;
    // Runs once in every pass of a wait, after events were handled.
    std::function<void()> duringWait;
};

// Installs fakes for clock, sound, messages and display for one test and
// takes them away again.
class Fakes {
public:
    Fakes();
    ~Fakes();
    FakeClock clock;
    RecordingSoundPlayer sound;
    RecordingMessageService messages;
    FakeDisplayMode display;
};

// A temporary installation: XDG_CONFIG_HOME with Zorbeta.ini, a data
// directory and a results directory. Files are created on request.
class Installation {
public:
    Installation();
    ~Installation();
    QString root() const { return m_dir.path(); }
    QString dataDir() const { return root() + QStringLiteral("/data"); }
    QString resultsDir() const { return root() + QStringLiteral("/results"); }
    QString configDir() const { return root() + QStringLiteral("/config"); }
    // XDG_STATE_HOME while the installation lives: where pending results go.
    QString stateDir() const { return root() + QStringLiteral("/state"); }

    // Writes Zorbeta.ini with the given text (raw, as bytes in cp1250).
    void writeIni(const QString& text);
    // Writes the usual INI naming dataDir() and resultsDir().
    void writeStandardIni();
    // Creates a file under the data or results directory ("/Bitmap/Mat/ok.bmp").
    void writeDataPicture(const QString& relative, int width = 640, int height = 480,
                          const QColor& colour = Qt::white);
    void writeFile(const QString& fullPath, const QByteArray& bytes);
    // Everything program start needs: five pictures, five results files,
    // Znamky.dat, Vysledky.dat, sounds.
    void writeStartFiles();
    // The whole data pack of numlab-datapack and the initial results files.
    void writeFullPack();
    // Loads the shared configuration from this installation.
    void load();

private:
    QTemporaryDir m_dir;
    QByteArray m_oldXdg;
    QByteArray m_oldState;
};

// An installation with the whole data pack and the usual INI file, for a
// test case that shares one among its tests (drawing the pack takes a while).
std::unique_ptr<Installation> installWholePack();

QByteArray readBytes(const QString& path);
// A cp1250 text file's bytes saved again as UTF-16 (little-endian, with a
// byte-order mark), as an editor may save a data file.
QByteArray asUtf16(const QByteArray& cp1250Bytes);

// The stand-in print library of the tests (tests/printing/
// RecordingPrintLibrary.cpp) writes what an entry point received to the file
// that NUMLAB_RECORDING_FILE names, one "key=value" line each: entry, count,
// range, and name, caption, records and extra in hex. These are its values,
// none when there is no such file.
QMap<QString, QString> readRecording(const QString& path);
// Puts the built stand-in library in place of the three print libraries of
// the data directory (Data/Tisk.so, Tisk2.so, Tisk3.so).
bool installRecordingLibrary(const QString& dataDir, const QString& builtLibrary);

// A runtime directory of the test's own (mode 0700) as XDG_RUNTIME_DIR, so the
// instance lock of a test never meets a running numlab or another test.
class PrivateRuntimeDir {
public:
    PrivateRuntimeDir();
    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// Runs a command-line tool and returns its standard output (in Unicode
// compatibility form, so typographic ligatures read as letters), or a null
// text when it cannot run or fails.
QString runTool(const QString& program, const QStringList& arguments);

} // namespace numlab::test
