#pragma once
// The register's file in the results folder, "Tridy.txt" beside the session
// log: UTF-8 text a teacher can read and mend by hand (the README describes
// it), shared by every teacher's computer that opens the folder.
//
//   numlab-ucitel rejstřík 1
//   [spojená jména]
//   Žofie Nováková
//   Zofka Novakova
//   [třída] 3.A
//   Žofie Nováková
//   [ukončená třída] 4.B
//   Petr Malý
//
// Lines starting with "#" are notes; a name starting with "[", "#" or "\"
// is written with a "\" in front. The file is written whole (a new file
// renamed over the old one) under its lock file, after reading it again, so
// two computers changing it at once both keep their changes, or the later
// one is refused with a message; never a torn file. A damaged or hand-edited
// file is read as far as it goes; what cannot be read is reported in Czech
// with its line numbers, and the file is copied aside (".damaged") before it
// is first written over.
#include "Register.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

namespace numlab::teacher {

inline constexpr int RegisterVersion = 1;
// A register of a school is a few kilobytes; bytes beyond this are not read.
inline constexpr qsizetype MaxRegisterBytes = 4 * 1024 * 1024;

// Lines of the file that could not be read, and why (Czech).
struct RegisterProblem {
    int firstLine = 0; // from 1
    int lastLine = 0;
    QString reason;
};

struct RegisterRead {
    Register reg;
    QList<RegisterProblem> problems;
    // The file names a newer version: it is read as far as understood and
    // never written over.
    bool newer = false;
};

RegisterRead parseRegister(const QByteArray& bytes);
QByteArray registerBytes(const Register& reg);
// "Soubor … : řádek 7 (…); řádky 9-11 (…)", empty with no problems.
QString registerReport(const QString& file, const QList<RegisterProblem>& problems);

// <folder>/Tridy.txt, the name matched ignoring letter case.
QString registerFile(const QString& folder);

// The register of one folder as this program holds it.
class RegisterStore {
public:
    // The register of this folder (read at the next refresh()); an empty
    // folder name holds an empty register that cannot be changed.
    void setFolder(const QString& folder);
    QString path() const { return m_path; }
    const Register& reg() const { return m_reg; }

    // Reads the file again when it changed since the last read (another
    // computer wrote it). True when the register changed.
    bool refresh();
    // Czech: what could not be read, or why the file cannot be read; empty
    // when all is well.
    QString report() const;

    // Changes the register: under the file's lock the file is read as it is
    // now, edit is applied to it and the file is written whole. edit
    // returns the Czech reason when the change cannot be made. Returns
    // empty on success, else the Czech reason (the register is then as
    // the file holds it).
    QString change(const std::function<QString(Register&)>& edit, int lockWaitMs = -1);

private:
    struct Stamp {
        qint64 size = -1, modified = -1;
        quint64 inode = 0;
        bool operator==(const Stamp&) const = default;
    };
    Stamp stamp() const;
    // Reads the file (throws FileError).
    void load();

    QString m_folder;
    QString m_path;
    Register m_reg;
    QList<RegisterProblem> m_problems;
    bool m_newer = false;
    QString m_error;
    Stamp m_stamp;
    bool m_loaded = false;
};

} // namespace numlab::teacher
