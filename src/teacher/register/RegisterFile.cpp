/*
 * Reads and writes the register text file and keeps one folder's copy up to date. parseRegister
 * cuts the bytes into lines, decodes each as UTF-8 and passes it to RegisterParser, which builds
 * join groups and classes block by block and records unreadable lines with their line ranges.
 * registerBytes writes the same layout back, escaping names with nameLine. RegisterStore ties
 * these to one path: refresh() reloads when the file's stat stamp changes, report() joins open
 * errors, line problems and the newer-version note, and change() re-reads under a FileLock,
 * applies an edit, copies a damaged file aside and writes the whole file through QSaveFile.
 */
#include "RegisterFile.h"

#include "PupilNames.h"
#include "base/Errors.h"
#include "base/FileLock.h"
#include "base/Paths.h"
#include "teacher/LogParser.h"

#include <QFile>
#include <QSaveFile>
#include <QSet>
#include <QStringDecoder>

#include <sys/stat.h>

#include <algorithm>

namespace numlab::teacher {

namespace {

// The header line carries the format version after this text. The three headings are the words
// written inside "[ ]".
const QString Header = QStringLiteral("numlab-ucitel rejstřík");
const QString JoinHeading = QStringLiteral("spojená jména");
const QString ClassHeading = QStringLiteral("třída");
const QString EndedClassHeading = QStringLiteral("ukončená třída");

QString nameLine(const QString& name)
{
    // Unescaped, such a name would read back as a heading, a note or an escape. name() strips
    // exactly one leading backslash, so "[x" is written as "\[x" and read back as "[x".
    if (name.startsWith(QLatin1Char('[')) || name.startsWith(QLatin1Char('#')) || name.startsWith(QLatin1Char('\\')))
        return QLatin1Char('\\') + name;
    return name;
}

// Reads the lines of a register into out, block by block.
class RegisterParser {
public:
    explicit RegisterParser(RegisterRead& out) : m_out(out) {}

    void line(int number, const QString& text)
    {
        // The caller has already trimmed the text, so indented notes are skipped too. Blank lines
        // never close a block.
        if (text.isEmpty() || text.startsWith(QLatin1Char('#')))
            return;
        // Only the first meaningful line is checked for the header. A header line found later goes
        // through name() like any other text.
        if (!m_started && text.startsWith(Header)) {
            m_started = true;
            bool ok = false;
            // For "numlab-ucitel rejstřík 1", the text after the header is " 1", which gives 1. A
            // higher version only sets newer, and the rest of the file is still read.
            const int version = text.mid(Header.size()).trimmed().toInt(&ok);
            if (!ok || version < 1)
                problem(number, number, QStringLiteral("neznámá verze souboru"));
            else if (version > RegisterVersion)
                m_out.newer = true;
            return;
        }
        if (!m_started) {
            m_started = true;
            // A missing header is reported once, on the first meaningful line, and that line is
            // still read as content.
            problem(number, number, QStringLiteral("chybí úvodní řádek „%1 %2“").arg(Header).arg(RegisterVersion));
        }
        if (text.startsWith(QLatin1Char('[')))
            heading(number, text);
        else
            name(number, text);
    }

    void finish() { closeBlock(); }

private:
    enum class Block { None, Join, Class, Skipped };

    void problem(int first, int last, const QString& reason)
    {
        m_out.problems.append({first, last, reason});
    }

    void heading(int number, const QString& text)
    {
        // The block before this heading is closed first, so a join group or class joins the
        // register only when the next heading arrives or at finish().
        closeBlock();
        m_blockLine = number;
        const qsizetype close = text.indexOf(QLatin1Char(']'));
        if (close < 0) {
            skip(number, QStringLiteral("nadpis oddílu bez „]“"));
            return;
        }
        // For "[třída] 3.A", kind is "třída" and rest is "3.A". simplified() also allows spaces
        // inside the brackets.
        const QString kind = text.mid(1, close - 1).simplified();
        const QString rest = text.mid(close + 1).simplified();
        // A join heading must have nothing after "]". With text there, it falls through to the
        // unknown-section case.
        if (kind == JoinHeading && rest.isEmpty()) {
            m_block = Block::Join;
            m_names.clear();
        } else if (kind == ClassHeading || kind == EndedClassHeading) {
            // A class name that classNameFault rejects skips the whole block, pupils included.
            if (const QString fault = Register::classNameFault(rest); !fault.isEmpty()) {
                skip(number, fault);
                return;
            }
            m_block = Block::Class;
            m_class = SchoolClass{rest, kind == EndedClassHeading, {}};
        } else {
            skip(number, QStringLiteral("neznámý oddíl „%1“").arg(text.left(close + 1)));
        }
    }

    // A block that cannot be read: its heading and every line up to the
    // next heading are one problem.
    void skip(int number, const QString& reason)
    {
        // The block stays Skipped until the next heading; closeBlock() then adds nothing for it.
        m_block = Block::Skipped;
        problem(number, number, reason);
    }

    void name(int number, const QString& text)
    {
        if (m_block == Block::Skipped) {
            // Each line of a skipped block stretches the range of the last problem recorded, so
            // the heading and its lines are reported as one range.
            m_out.problems.last().lastLine = number;
            return;
        }
        // One leading backslash is dropped before simplified() collapses inner whitespace.
        const QString name = (text.startsWith(QLatin1Char('\\')) ? text.mid(1) : text).simplified();
        if (m_block == Block::None) {
            problem(number, number, QStringLiteral("jméno mimo oddíl"));
            return;
        }
        if (!Register::validName(name)) {
            problem(number, number, QStringLiteral("neplatné jméno"));
            return;
        }
        // Join names keep exact duplicates, which the key count in closeBlock() handles. Class
        // pupils drop exact repeats.
        if (m_block == Block::Join) {
            m_names << name;
            m_lastName = number;
        } else if (!m_class.pupils.contains(name)) {
            m_class.pupils << name;
        }
    }

    void closeBlock()
    {
        if (m_block == Block::Join) {
            QSet<QString> keys;
            for (const QString& n : std::as_const(m_names))
                keys.insert(pupilKey(n));
            // Names with the same pupilKey count once, so a group of one name, or of one name
            // repeated, is refused. max() keeps the range valid when the group has no names,
            // because m_lastName is then 0.
            if (keys.size() < 2)
                problem(m_blockLine, std::max(m_blockLine, m_lastName),
                        QStringLiteral("spojení potřebuje aspoň dvě různá jména"));
            else
                m_out.reg.addJoinGroup(m_names);
        } else if (m_block == Block::Class) {
            // A class is added even when it has no pupils.
            m_out.reg.addReadClass(m_class);
        }
        m_block = Block::None;
        m_names.clear();
        // Clearing the names and last line here keeps a later block from inheriting them.
        m_lastName = 0;
    }

    RegisterRead& m_out;
    bool m_started = false;
    Block m_block = Block::None;
    int m_blockLine = 0;
    int m_lastName = 0;
    QStringList m_names;
    SchoolClass m_class;
};

// Returns 0 when stat fails and leaves size and modified unchanged. modified is in nanoseconds, so
// two writes within one second still give different stamps.
quint64 inodeOf(const QString& path, qint64* size, qint64* modified)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    *size = qint64(st.st_size);
    *modified = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return quint64(st.st_ino);
}

} // namespace

RegisterRead parseRegister(const QByteArray& input)
{
    RegisterRead out;
    // load() reads one byte more than the cap, so cut is true exactly when bytes were dropped.
    QByteArray bytes = input.left(MaxRegisterBytes);
    const bool cut = input.size() > MaxRegisterBytes;
    // A leading UTF-8 byte-order mark is dropped so it cannot spoil the header check.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    RegisterParser parser(out);
    int number = 0;
    qsizetype start = 0;
    // A last line without a newline is still read. A trailing newline adds no empty line, because
    // the loop ends when start reaches the size.
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        ++number;
        QByteArray raw = bytes.mid(start, end - start);
        start = end + 1;
        if (raw.endsWith('\r'))
            raw.chop(1);
        // A new stateless decoder per line keeps a bad sequence from spoiling the lines after it.
        // NUL bytes are refused as well, even though they decode.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = decoder.decode(raw);
        if (decoder.hasError() || raw.contains('\0')) {
            out.problems.append({number, number, QStringLiteral("text není v kódování UTF-8")});
            continue;
        }
        parser.line(number, text.trimmed());
    }
    parser.finish();
    // Problems of a join group are added when the block closes, after problems of later lines. The
    // sort puts them back in file order, and stable_sort keeps the order of problems that start on
    // the same line.
    std::stable_sort(out.problems.begin(), out.problems.end(),
                     [](const RegisterProblem& a, const RegisterProblem& b) { return a.firstLine < b.firstLine; });
    // Added after the sort so it stays last. number is the last line read. For 4 MiB, the shift
    // gives 4.
    if (cut)
        out.problems.append({number, number,
                             QStringLiteral("soubor je delší než %1 MB, zbytek nebyl přečten").arg(MaxRegisterBytes >> 20)});
    return out;
}

// Writes two note lines, the header and version, then every join group and every class. Each
// heading has a blank line before it, and the file ends with a newline.
QByteArray registerBytes(const Register& reg)
{
    QStringList lines;
    lines << QStringLiteral("# numlab-ucitel: spojená jména žáků a třídy této složky s výsledky.")
          << QStringLiteral("# Soubor zapisuje numlab-ucitel; jeho popis je v README programu.")
          << QStringLiteral("%1 %2").arg(Header).arg(RegisterVersion);
    for (const QStringList& group : reg.joins()) {
        lines << QString() << QStringLiteral("[%1]").arg(JoinHeading);
        for (const QString& name : group)
            lines << nameLine(name);
    }
    for (const SchoolClass& c : reg.classes()) {
        lines << QString() << QStringLiteral("[%1] %2").arg(c.ended ? EndedClassHeading : ClassHeading, c.name);
        for (const QString& name : c.pupils)
            lines << nameLine(name);
    }
    return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

QString registerReport(const QString& file, const QList<RegisterProblem>& problems)
{
    if (problems.isEmpty())
        return {};
    QStringList parts;
    for (const RegisterProblem& p : problems) {
        const QString lines = p.firstLine == p.lastLine
                                  ? QStringLiteral("řádek %1").arg(p.firstLine)
                                  : QStringLiteral("řádky %1-%2").arg(p.firstLine).arg(p.lastLine);
        parts << QStringLiteral("%1 (%2)").arg(lines, p.reason);
        // Past six problems only five are listed, plus a count of the rest: with 8 problems, 5
        // entries and "a 3 další místa". Exactly six are all listed.
        if (parts.size() == 5 && problems.size() > 6) {
            parts << QStringLiteral("a %1").arg(czechCount(int(problems.size()) - 5, QStringLiteral("další místo"),
                                                          QStringLiteral("další místa"),
                                                          QStringLiteral("dalších míst")));
            break;
        }
    }
    return QStringLiteral("V rejstříku tříd %1 nelze přečíst: %2.").arg(file, parts.join(QStringLiteral("; ")));
}

QString registerFile(const QString& folder)
{
    return findIgnoringCase(folder, QStringLiteral("Tridy.txt"));
}

void RegisterStore::setFolder(const QString& folder)
{
    m_folder = folder;
    // An empty folder leaves m_path empty, and then refresh() and change() do nothing.
    m_path = folder.isEmpty() ? QString() : registerFile(folder);
    m_reg = Register();
    m_problems.clear();
    m_newer = false;
    m_error.clear();
    m_stamp = Stamp();
    // m_loaded false makes the next refresh() read the file whatever its stamp.
    m_loaded = false;
}

RegisterStore::Stamp RegisterStore::stamp() const
{
    Stamp s;
    // For a missing file the stamp is inode 0 with size and modified -1. A file that appears later
    // therefore always gives a different stamp.
    s.inode = inodeOf(m_path, &s.size, &s.modified);
    return s;
}

void RegisterStore::load()
{
    // The stamp is taken before the read. A write that lands in between leaves the stored stamp
    // old, so the next refresh() reads the file again.
    m_stamp = stamp();
    m_problems.clear();
    m_newer = false;
    QFile file(m_path);
    // A missing file is an empty register with no error.
    if (!file.exists()) {
        m_reg = Register();
        return;
    }
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("Rejstřík tříd %1 nelze otevřít: %2").arg(m_path, file.errorString()), {m_path});
    const QByteArray bytes = file.read(MaxRegisterBytes + 1);
    if (file.error() != QFileDevice::NoError)
        throw FileError(QStringLiteral("Rejstřík tříd %1 nelze přečíst: %2").arg(m_path, file.errorString()), {m_path});
    // When opening or reading throws, m_reg keeps its old content, while problems and newer are
    // already cleared.
    RegisterRead read = parseRegister(bytes);
    m_reg = std::move(read.reg);
    m_problems = std::move(read.problems);
    m_newer = read.newer;
}

bool RegisterStore::refresh()
{
    if (m_path.isEmpty())
        return false;
    // m_loaded is set even after a failed read, so a failing file is tried again only when its
    // stamp changes.
    if (m_loaded && stamp() == m_stamp)
        return false;
    const Register before = m_reg;
    const QString reportBefore = report();
    try {
        load();
        m_error.clear();
    } catch (const NumlabError& e) {
        m_error = e.message();
    }
    m_loaded = true;
    // A new error or new problems count as a change even when the register itself is the same.
    return !(before == m_reg) || report() != reportBefore;
}

QString RegisterStore::report() const
{
    QStringList parts;
    if (!m_error.isEmpty())
        parts << m_error;
    if (const QString problems = registerReport(m_path, m_problems); !problems.isEmpty())
        parts << problems;
    if (m_newer)
        parts << QStringLiteral("Rejstřík tříd %1 zapsala novější verze programu numlab-ucitel; tato verze do "
                                "něj změny neukládá.")
                     .arg(m_path);
    return parts.join(QLatin1Char(' '));
}

QString RegisterStore::change(const std::function<QString(Register&)>& edit, int lockWaitMs)
{
    if (m_path.isEmpty())
        return QStringLiteral("Není vybrána složka s výsledky.");
    std::unique_ptr<FileLock> lock;
    try {
        // A negative wait means FileLock's default. FileWriteError means the lock could not be
        // taken.
        lock = std::make_unique<FileLock>(m_path, lockWaitMs < 0 ? FileLock::WaitMs : lockWaitMs);
    } catch (const FileWriteError&) {
        return QStringLiteral("Rejstřík tříd %1 teď nelze změnit: zapisuje ho jiný počítač, nebo do složky nelze "
                              "zapisovat. Zkuste to prosím znovu.")
            .arg(m_path);
    }
    try {
        // Reading again under the lock keeps changes another computer wrote since the last
        // refresh().
        load();
        m_error.clear();
        m_loaded = true;
    } catch (const NumlabError& e) {
        m_error = e.message();
        return e.message();
    }
    // A file from a newer version is never written over. The report explains why.
    if (m_newer)
        return report();
    // edit works on a copy, so a refusal or a no-op leaves both m_reg and the file as they were.
    Register edited = m_reg;
    if (const QString why = edit(edited); !why.isEmpty())
        return why;
    if (edited == m_reg)
        return {};
    // Lines that could not be read would be gone: the file is kept aside.
    if (!m_problems.isEmpty()) {
        const QString aside = m_path + QStringLiteral(".damaged");
        // QFile::copy does not overwrite, so an old copy is removed first.
        QFile::remove(aside);
        if (!QFile::copy(m_path, aside))
            return QStringLiteral("Poškozený rejstřík tříd %1 nelze uschovat jako %2, proto se nemění.")
                .arg(m_path, aside);
    }
    // QSaveFile writes to a temporary file and replaces the real one only on commit(), so a
    // failure leaves the old file whole.
    QSaveFile file(m_path);
    const QByteArray bytes = registerBytes(edited);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return QStringLiteral("Rejstřík tříd %1 nelze zapsat: %2").arg(m_path, file.errorString());
    m_reg = std::move(edited);
    m_problems.clear();
    // The written file has no unreadable lines. The new stamp keeps the next refresh() from
    // reading this same write back. The lock is released when the function returns.
    m_stamp = stamp();
    return {};
}

} // namespace numlab::teacher
