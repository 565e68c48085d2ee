/*
 * Keeps one SessionData filled from a results folder's session log and tells the pages when it
 * changes. openFolder first drops everything from the previous folder, then reads the log from the
 * start and calls watch. watch registers the folder and the log with the file watcher, notes the
 * log's size and modification time, and starts the one-second poll. The watcher's change notes
 * pass through scheduleRefresh to the 50 ms settle timer. Both that timer and the poll end in
 * refresh, which reads the reader's update and emits folderOpened, recordsAdded or statusChanged.
 */
#include "TeacherData.h"

#include "RegisterState.h"
#include "SessionModel.h"
#include "../TeacherFolder.h"
#include "base/Errors.h"
#include "platform/Messages.h"

#include <QDir>
#include <QFileInfo>

namespace numlab::teacher {

TeacherData::TeacherData(QObject* parent) : QObject(parent)
{
    m_model = new SessionModel(m_data, this);
    m_register = new RegisterState(*this);
    // Single-shot, so a burst of change notes arriving within 50 ms leads to one read.
    m_settle.setSingleShot(true);
    m_settle.setInterval(50);
    connect(&m_settle, &QTimer::timeout, this, &TeacherData::refresh);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &TeacherData::scheduleRefresh);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &TeacherData::scheduleRefresh);
    m_poll.setInterval(1000);
    // A missing log counts as size and time -1, so a log that vanishes or reappears differs from
    // the seen values and is read again.
    connect(&m_poll, &QTimer::timeout, this, [this] {
        const QFileInfo info(m_reader.path());
        const qint64 size = info.exists() ? info.size() : -1;
        const qint64 modified = info.exists() ? info.lastModified().toMSecsSinceEpoch() : -1;
        if (size != m_seenSize || modified != m_seenModified)
            refresh();
    });
}

TeacherData::~TeacherData() = default;

bool TeacherData::openFolder(const QString& folder)
{
    m_folder = folder;
    m_error.clear();
    // The old folder's timer, watches, records and reader path go first, so a failed open leaves
    // empty data instead of the previous folder's records.
    m_poll.stop();
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    m_data.clear();
    m_reader.setPath(QString());
    bool ok = false;
    if (folder.isEmpty()) {
        m_error = QStringLiteral("Složka s výsledky není nastavena: vyberte ji.");
    } else if (const QString problem = folderLogProblem(folder); !problem.isEmpty()) {
        m_error = problem;
    } else {
        m_reader.setPath(sessionLogFile(folder));
        // Marked unread before the read and cleared only after it succeeds, so a read that throws
        // or ends the program leaves the mark for mayOpenAtStart.
        setUnreadFolder(folder);
        try {
            m_reader.read();
            ok = true;
            setUnreadFolder(QString());
        } catch (const NumlabError& e) {
            m_error = e.message();
            // The failed read may have filled part of the data; clearing it keeps the documented
            // empty result.
            m_data.clear();
        }
        // Watching starts even after a failed read, so a log that becomes readable later is read
        // by refresh.
        watch();
    }
    m_model->reload();
    // Taken now so that refresh emits statusChanged only when the report differs from this one.
    m_lastReport = report();
    emit folderOpened();
    emit statusChanged();
    return ok;
}

bool TeacherData::mayOpenAtStart(const QString& folder)
{
    // An empty folder goes on to openFolder, which sets the "not set" error.
    if (folder.isEmpty() || unreadFolder() != folder)
        return true;
    const MessageAnswer answer =
        messages().show(QStringLiteral("Výsledky žáků"),
                        QStringLiteral("Při minulém spuštění se nepodařilo přečíst výsledky ze složky:\r%1\r"
                                       "Zkusit je přečíst znovu?")
                            .arg(QDir::toNativeSeparators(folder)),
                        MessageIcon::Question, MessageButtons::YesNo);
    if (answer == MessageAnswer::Yes)
        return true;
    m_folder.clear();
    m_error = QStringLiteral("Výsledky ze složky %1 se minule nepodařilo přečíst. Vyberte složku tlačítkem "
                             "„Otevřít složku…“.")
                  .arg(QDir::toNativeSeparators(folder));
    emit statusChanged();
    return false;
}

void TeacherData::watch()
{
    m_watcher.addPath(m_folder);
    m_watcher.addPath(m_reader.path());
    const QFileInfo info(m_reader.path());
    m_seenSize = info.size();
    m_seenModified = info.lastModified().toMSecsSinceEpoch();
    m_poll.start();
}

void TeacherData::scheduleRefresh()
{
    // Starting only when idle keeps later notes from pushing the read back.
    if (!m_settle.isActive())
        m_settle.start();
}

void TeacherData::refresh()
{
    // Empty when no folder was opened or the folder was refused, so there is nothing to read.
    if (m_reader.path().isEmpty())
        return;
    // A log replaced by a new file (renamed over) drops out of the watcher.
    if (!m_watcher.files().contains(m_reader.path()) && QFileInfo(m_reader.path()).isFile())
        m_watcher.addPath(m_reader.path());
    // The seen values follow each read so the poll compares against the state this read saw.
    const QFileInfo info(m_reader.path());
    m_seenSize = info.exists() ? info.size() : -1;
    m_seenModified = info.exists() ? info.lastModified().toMSecsSinceEpoch() : -1;
    const QString oldError = m_error;
    // The count before the read gives the index of the first appended record, and shows in the
    // catch whether the reader dropped records.
    const int before = int(m_data.records.size());
    try {
        const SessionLogReader::Update update = m_reader.read();
        m_error.clear();
        if (update.reset) {
            m_model->reload();
            emit folderOpened();
        } else if (update.added > 0) {
            m_model->recordsAppended(before, update.added);
            emit recordsAdded(before, update.added);
        }
    } catch (const NumlabError& e) {
        // The log is gone or unreadable for now; what was read stays shown,
        // unless the reader gave it up on the way.
        m_error = e.message();
        if (int(m_data.records.size()) != before) {
            m_model->reload();
            emit folderOpened();
        }
    }
    const QString nowReport = report();
    // Emitted only on a change, e.g. an error that repeats on each poll does not re-emit.
    if (m_error != oldError || nowReport != m_lastReport) {
        m_lastReport = nowReport;
        emit statusChanged();
    }
}

} // namespace numlab::teacher
