#pragma once
// What every page of the teacher's window shows: the records of one results
// folder's session log, kept up to date while pupils finish sessions. The
// log is watched (and, for shared folders whose server sends no change
// notes, looked at once a second); only appended bytes are read. While a
// folder's log is read from the start, the settings say so, so a read that
// fails or ends the program is not repeated at the next start unasked.
#include "../LogReader.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

namespace numlab::teacher {

class RegisterState;
class SessionModel;

class TeacherData : public QObject {
    Q_OBJECT
public:
    explicit TeacherData(QObject* parent = nullptr);
    ~TeacherData() override;

    // Reads the log of folder from the start. False, with error() set, when
    // the folder or its log cannot be read (the data are then empty).
    bool openFolder(const QString& folder);
    // Whether folder may be opened at start: yes, unless reading its log
    // failed last time (or ended the program); then the teacher is asked
    // first, and on "no" the data stay empty with error() saying why.
    bool mayOpenAtStart(const QString& folder);
    QString folder() const { return m_folder; }
    const SessionData& data() const { return m_data; }
    SessionModel* model() const { return m_model; }
    // The register of the folder: pupils folded, classes, the pages' scope.
    RegisterState& registry() const { return *m_register; }
    // The Czech error of the last read, or empty.
    QString error() const { return m_error; }
    // The Czech report of skipped pieces, or empty.
    QString report() const { return m_reader.report(); }

public Q_SLOTS:
    // Reads what was appended to the log since the last read.
    void refresh();

Q_SIGNALS:
    void folderOpened();                  // every record read anew
    void recordsAdded(int first, int count);
    void statusChanged();                 // error() or report() changed

private:
    void watch();
    void scheduleRefresh();

    SessionData m_data;
    SessionLogReader m_reader{m_data};
    SessionModel* m_model = nullptr;
    RegisterState* m_register = nullptr;
    QString m_folder;
    QString m_error;
    QString m_lastReport;
    QFileSystemWatcher m_watcher;
    QTimer m_poll;    // a look once a second, for shared folders
    QTimer m_settle;  // change notes in a burst lead to one read
    qint64 m_seenSize = -1;
    qint64 m_seenModified = -1;
};

} // namespace numlab::teacher
