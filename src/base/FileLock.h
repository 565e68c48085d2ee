#pragma once
// A lock beside a file that several programs write, for example a results
// folder that the computers of a classroom share: "Vysledky.dat.lock" beside
// "Vysledky.dat". Whoever holds it may read, change and write the file; the
// others wait.
//
// The lock is a QLockFile. A lock left behind by a program that crashed on
// this computer is taken over at once; one left by another computer counts as
// stale once it is older than StaleMs (its process cannot be asked). The wait
// is bounded and pauses between looks: when the lock cannot be taken within
// the wait, the file counts as one that cannot be written.
//
// In a program with a window the wait never freezes it: between looks the
// window's events are handled (it keeps painting) except user input, which
// is held back until the wait ends, and the busy cursor shows meanwhile (the
// window's side installs it: setLockWaitIndicator). A program without a
// window sleeps between looks. Time is the program's clock
// (Clock.h), so tests with a fake clock run through a whole wait at once.
#include <QString>
#include <memory>

class QLockFile;

namespace numlab {

// What a program with a window shows while it waits for a lock: begin() when
// a wait starts, end() when it is over. The platform installs the busy cursor
// (platform/Cursors.h); without one nothing is shown.
struct LockWaitIndicator {
    void (*begin)() = nullptr;
    void (*end)() = nullptr;
};
void setLockWaitIndicator(LockWaitIndicator indicator);

class FileLock {
public:
    // A save holds the lock for milliseconds; a lock this old is left over.
    static constexpr int StaleMs = 5000;
    // Long enough to outlast a stale lock of a crashed computer.
    static constexpr int WaitMs = 8000;

    // Takes the lock of the file at filePath (a native path). Throws
    // FileWriteError naming the file when the lock cannot be taken within
    // waitMs, or at once when the folder does not let it be created.
    explicit FileLock(const QString& filePath, int waitMs = WaitMs);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // The lock file of a file: filePath + ".lock".
    static QString lockFilePath(const QString& filePath);

    // True while some FileLock waits for its lock (for the window's tests).
    static bool waiting();

private:
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace numlab
