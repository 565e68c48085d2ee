// The register's file Tridy.txt: what is written reads back the same, a
// damaged or hand-edited file is read as far as it goes with the rest
// reported, a change by another computer is seen, and two computers
// changing it at once lose nothing and never tear it.
#include "base/FileLock.h"
#include "teacher/register/RegisterFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>

using namespace numlab;
using namespace numlab::teacher;

namespace {

// Builds a register that exercises escaping: names beginning with "[", "#" and "\", plus an ended
// class that still has a pupil.
Register sample()
{
    Register reg;
    reg.join(QStringLiteral("Žofie Nováková"), QStringLiteral("Zofka Novakova"));
    reg.join(QStringLiteral("[Karel]"), QStringLiteral("#Karel"));
    reg.addClass(QStringLiteral("3.A"));
    reg.addClass(QStringLiteral("4.B"));
    reg.putPupils(QStringLiteral("3.A"), {QStringLiteral("Žofie Nováková"), QStringLiteral("\\Jan")});
    reg.putPupils(QStringLiteral("4.B"), {QStringLiteral("Petr Malý")});
    reg.endClass(QStringLiteral("4.B"));
    return reg;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A missing or unreadable file gives empty bytes, which twoWritersAtOnce treats as a file not yet
// written.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TeacherRegisterFileTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void writtenReadsBack()
    {
        const Register reg = sample();
        const QByteArray bytes = registerBytes(reg);
        const RegisterRead back = parseRegister(bytes);
        QVERIFY(back.problems.isEmpty());
        // What is written parses back without problems into an equal register, and writing that
        // register again gives identical bytes.
        QVERIFY(back.reg == reg);
        QCOMPARE(registerBytes(back.reg), bytes);
        // Human-readable as documented.
        const QString text = QString::fromUtf8(bytes);
        QVERIFY(text.contains(QStringLiteral("numlab-ucitel rejstřík 1\n")));
        QVERIFY(text.contains(QStringLiteral("[spojená jména]\nŽofie Nováková\nZofka Novakova\n")));
        // A name that could be read as a heading or a comment gets a leading backslash in the
        // file, and a backslash of its own is doubled.
        QVERIFY(text.contains(QStringLiteral("[spojená jména]\n\\[Karel]\n\\#Karel\n")));
        QVERIFY(text.contains(QStringLiteral("[třída] 3.A\nŽofie Nováková\n\\\\Jan\n")));
        QVERIFY(text.contains(QStringLiteral("[ukončená třída] 4.B\nPetr Malý\n")));
    }

    void damaged_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("classes");
        QTest::addColumn<int>("joins");
        QTest::addColumn<QString>("report");
        const QByteArray head = "numlab-ucitel rejstřík 1\n";
        // A byte order mark and CR LF line ends are accepted, and 3.A is still read. Only the
        // missing header is reported.
        QTest::newRow("no header, CR LF, BOM")
            << QByteArray("\xEF\xBB\xBF[třída] 3.A\r\nAnna\r\n") << QStringList{QStringLiteral("3.A")} << 0
            << QStringLiteral("řádek 1 (chybí úvodní řádek „numlab-ucitel rejstřík 1“)");
        QTest::newRow("unknown block skipped to the next")
            << head + "[skupina] x\nAnna\nBen\n[třída] 3.A\nAnna\n" << QStringList{QStringLiteral("3.A")} << 0
            << QStringLiteral("řádky 2-4 (neznámý oddíl „[skupina]“)");
        QTest::newRow("name outside a block") << head + "Anna\n[třída] 3.A\n" << QStringList{QStringLiteral("3.A")}
                                              << 0 << QStringLiteral("řádek 2 (jméno mimo oddíl)");
        // Only the line that is not valid UTF-8 is dropped and reported, and the class keeps its
        // other lines.
        QTest::newRow("bad UTF-8 line") << head + "[třída] 3.A\nAnna \xC5\n Ben\n" << QStringList{QStringLiteral("3.A")}
                                        << 0 << QStringLiteral("řádek 3 (text není v kódování UTF-8)");
        // "Anna" and "anna" fold to one key, so the join names one pupil and is refused. The class
        // after it is still read.
        QTest::newRow("join of one name") << head + "[spojená jména]\nAnna\nanna\n[třída] 3.A\n"
                                          << QStringList{QStringLiteral("3.A")} << 0
                                          << QStringLiteral("řádky 2-4 (spojení potřebuje aspoň dvě různá jména)");
        // The class without a name is dropped along with its pupil line, while the join that
        // follows still counts.
        QTest::newRow("class without a name") << head + "[třída]\nAnna\n[spojená jména]\nA\nB\n" << QStringList{}
                                              << 1 << QStringLiteral("řádky 2-3 (Zadejte název třídy, například 3.A.)");
        // A heading without "]" takes its whole block down with it, so no class is read from it.
        QTest::newRow("heading without bracket") << head + "[třída 3.A\nAnna\n" << QStringList{} << 0
                                                 << QStringLiteral("řádky 2-3 (nadpis oddílu bez „]“)");
        // A file cut short in the middle of its last line is read without complaint, and the
        // unfinished name "Be" is taken as it stands.
        QTest::newRow("cut in the middle of a line")
            << head + "[třída] 3.A\nAnna\n[třída] 3.B\nBe" << QStringList{QStringLiteral("3.A"), QStringLiteral("3.B")}
            << 0 << QString();
    }
    void damaged()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, classes);
        QFETCH(int, joins);
        QFETCH(QString, report);
        const RegisterRead read = parseRegister(bytes);
        QStringList names;
        for (const SchoolClass& c : read.reg.classes())
            names << c.name;
        QCOMPARE(names, classes);
        QCOMPARE(read.reg.joins().size(), joins);
        // registerReport wraps all problems in one sentence that names the file. With no problems
        // it gives an empty string.
        const QString text = registerReport(QStringLiteral("Tridy.txt"), read.problems);
        if (report.isEmpty())
            QVERIFY2(text.isEmpty(), qPrintable(text));
        else
            QCOMPARE(text, QStringLiteral("V rejstříku tříd Tridy.txt nelze přečíst: %1.").arg(report));
    }

    // A file of a newer version is read but never written over.
    void newerVersionKept()
    {
        QTemporaryDir dir;
        // The header says version 2 and the file has a block this code does not know.
        const QByteArray bytes = "numlab-ucitel rejstřík 2\n[třída] 3.A\nAnna\n[novinka]\nx\n";
        writeFile(dir.filePath(QStringLiteral("Tridy.txt")), bytes);
        RegisterStore store;
        store.setFolder(dir.path());
        // refresh returns true when it has read new content.
        QVERIFY(store.refresh());
        QCOMPARE(store.reg().classes().size(), 1);
        QVERIFY(store.report().contains(QStringLiteral("novější verze")));
        // The change is refused, and the check below shows the file's bytes are untouched.
        QVERIFY(!store.change([](Register& r) { return r.addClass(QStringLiteral("3.B")); }).isEmpty());
        QCOMPARE(readFile(dir.filePath(QStringLiteral("Tridy.txt"))), bytes);
    }

    // Joins and partings survive a re-read by another program; a damaged
    // file is kept aside before it is first written over.
    void changesSurviveReread()
    {
        QTemporaryDir dir;
        RegisterStore store;
        store.setFolder(dir.path());
        // With no file, refresh reads nothing and the register stays empty. The file is first
        // created by a change.
        QVERIFY(!store.refresh());
        QVERIFY(store.reg().isEmpty());
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("Tridy.txt")))); // nothing written yet
        QCOMPARE(store.change([](Register& r) {
            return r.join(QStringLiteral("Žofie Nováková"), QStringLiteral("Zofka Novakova"));
        }),
                 QString());
        // Žofka joins the existing group through the folded spelling "zofie novakova".
        QCOMPARE(store.change([](Register& r) { return r.join(QStringLiteral("Žofka"), QStringLiteral("zofie novakova")); }),
                 QString());
        // Parting Zofka leaves Žofie and Žofka joined. Parting Jan is refused because he belongs
        // to no join.
        QCOMPARE(store.change([](Register& r) { return r.part(QStringLiteral("Zofka Novakova")); }), QString());
        QVERIFY(!store.change([](Register& r) { return r.part(QStringLiteral("Jan")); }).isEmpty());

        RegisterStore other;
        other.setFolder(dir.path());
        // A second store on the same folder sees the same register, including the join that is
        // left.
        QVERIFY(other.refresh());
        QVERIFY(other.reg() == store.reg());
        QCOMPARE(other.reg().joins(),
                 (QList<QStringList>{{QStringLiteral("Žofie Nováková"), QStringLiteral("Žofka")}}));
        QVERIFY(!other.refresh()); // unchanged: not read again

        // Another computer changes it: seen at the next refresh.
        QCOMPARE(other.change([](Register& r) { return r.addClass(QStringLiteral("3.A")); }), QString());
        // The first store notices the change the second store wrote.
        QVERIFY(store.refresh());
        QCOMPARE(store.reg().classes().size(), 1);

        // A hand edit breaks a line: read as far as it goes, reported, and
        // copied aside before the next change writes the file anew.
        const QString path = dir.filePath(QStringLiteral("Tridy.txt"));
        // The appended heading has no "]", so the block below it is skipped when read.
        QByteArray bytes = readFile(path) + "[třída 3.B\nAnna\n";
        writeFile(path, bytes);
        QVERIFY(store.refresh());
        QVERIFY(store.report().contains(QStringLiteral("nadpis oddílu bez „]“")));
        QCOMPARE(store.reg().classes().size(), 1);
        // Before the change writes the file anew, the hand-edited bytes are copied to
        // Tridy.txt.damaged. The 3.B added now is the only 3.B, since the broken block was never
        // read.
        QCOMPARE(store.change([](Register& r) { return r.addClass(QStringLiteral("3.B")); }), QString());
        QCOMPARE(readFile(path + QStringLiteral(".damaged")), bytes);
        // After the write, the report is empty and the new file parses without problems.
        QVERIFY(store.report().isEmpty());
        QVERIFY(parseRegister(readFile(path)).problems.isEmpty());
    }

    // A change whose lock another computer holds longer than the wait is
    // refused with a message; the file stays as it was.
    void refusedWhileLocked()
    {
        QTemporaryDir dir;
        RegisterStore store;
        store.setFolder(dir.path());
        QCOMPARE(store.change([](Register& r) { return r.addClass(QStringLiteral("3.A")); }), QString());
        const QString path = dir.filePath(QStringLiteral("Tridy.txt"));
        const QByteArray before = readFile(path);
        QString refused;
        {
            // This thread holds the file lock for the whole block. The other store's change may
            // wait up to its second argument, here 200, and is then refused.
            const FileLock held(path);
            std::thread other([&] {
                RegisterStore late;
                late.setFolder(dir.path());
                refused = late.change([](Register& r) { return r.addClass(QStringLiteral("3.B")); }, 200);
            });
            // The thread is joined inside the block, so the lock is held throughout its attempt.
            other.join();
        }
        QVERIFY(refused.contains(QStringLiteral("teď nelze změnit")));
        QCOMPARE(readFile(path), before);
    }

    // Two computers each make 40 changes at the same time: every change of
    // both is in the file, which always reads whole.
    void twoWritersAtOnce()
    {
        QTemporaryDir dir;
        // Each writer has a store of its own, as a separate computer would, and appends only to
        // its own list of failures.
        const auto writer = [&](const QString& prefix, QStringList* failures) {
            RegisterStore store;
            store.setFolder(dir.path());
            for (int i = 0; i < 40; ++i) {
                // The names A0–A39 and B0–B39 are all distinct, so every change adds one class.
                const QString name = QStringLiteral("%1%2").arg(prefix).arg(i);
                const QString why = store.change([&](Register& r) { return r.addClass(name); });
                if (!why.isEmpty())
                    failures->append(why);
            }
        };
        QStringList failuresA, failuresB;
        std::thread a(writer, QStringLiteral("A"), &failuresA);
        std::thread b(writer, QStringLiteral("B"), &failuresB);
        // Meanwhile a reader never meets a torn file.
        const QString path = dir.filePath(QStringLiteral("Tridy.txt"));
        int torn = 0;
        // While both writers run, this thread reads the file 200 times, 1 ms apart. An empty read
        // means the file does not exist yet, and any parse problem counts as a torn file.
        for (int reads = 0; reads < 200; ++reads) {
            const QByteArray bytes = readFile(path);
            if (!bytes.isEmpty() && !parseRegister(bytes).problems.isEmpty())
                ++torn;
            QThread::msleep(1);
        }
        a.join();
        b.join();
        QCOMPARE(torn, 0);
        QVERIFY2(failuresA.isEmpty() && failuresB.isEmpty(), qPrintable((failuresA + failuresB).join('\n')));
        const RegisterRead read = parseRegister(readFile(path));
        QVERIFY(read.problems.isEmpty());
        // 80 classes means no change of either writer was lost.
        QCOMPARE(read.reg.classes().size(), 80);
    }
};

// The test runs without a GUI application object, and the .moc include is needed for the Q_OBJECT
// class in this file.
QTEST_GUILESS_MAIN(TeacherRegisterFileTest)
#include "tst_teacherregisterfile.moc"
