// A driver that runs inside the installed numlab-ucitel: Qt loads it as a
// generic plugin (QT_QPA_GENERIC_PLUGINS=numlabdriver, QT_PLUGIN_PATH naming
// its folder) and, once the program's event loop runs, it works every page of
// the program's own window by control name as a teacher would, as a Qt Test
// whose failures become the program's exit status. It knows nothing of the
// program but its control names: what the window shows is what the
// installed program read from its own configuration.
#include "InstalledScenario.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGenericPlugin>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace numlab::test::installed;

namespace {

QString outputPath(const QString& name)
{
    return QDir(qEnvironmentVariable("NUMLAB_DRIVER_OUTPUT")).filePath(name);
}

// Runs `handle` on the first visible top-level widget of type Dialog once it
// appears (a modal dialog blocks the click that opened it, so it is handled
// from the event loop the dialog runs). Gives up after 60 seconds.
template <typename Dialog>
void whenShown(std::function<void(Dialog*)> handle)
{
    auto* timer = new QTimer;
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(timer, &QTimer::timeout, [timer, started, handle] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<Dialog*>(w);
            if (dialog && dialog->isVisible()) {
                timer->stop();
                timer->deleteLater();
                handle(dialog);
                return;
            }
        }
        if (started->elapsed() > 60000) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(50);
}

// The program's window once it is shown.
QMainWindow* shownWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("teacherWindow") && w->isVisible())
            return qobject_cast<QMainWindow*>(w);
    }
    return nullptr;
}

bool rowHolds(const QAbstractItemModel* model, int row, const QString& text)
{
    for (int column = 0; column < model->columnCount(); ++column) {
        if (model->index(row, column).data().toString() == text)
            return true;
    }
    return false;
}

} // namespace

class InstalledTeacherDriver : public QObject {
    Q_OBJECT
private:
    QMainWindow* m_window = nullptr;
    QString m_setCode;

    template <typename T>
    T* control(const char* name) const
    {
        T* found = m_window->findChild<T*>(QString::fromLatin1(name));
        if (!found)
            qWarning("no control %s", name);
        return found;
    }

    // Clicks the page's tab as a teacher does.
    bool openPage(const QString& title)
    {
        auto* pages = control<QTabWidget>("pages");
        if (!pages)
            return false;
        for (int i = 0; i < pages->count(); ++i) {
            if (pages->tabText(i) == title) {
                QTabBar* bar = pages->tabBar();
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
                return pages->currentIndex() == i;
            }
        }
        qWarning("no page %s", qPrintable(title));
        return false;
    }

    static void typeInto(QWidget* edit, const QString& text)
    {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        if (!text.isEmpty())
            QTest::keyClicks(edit, text);
    }

    // Handles the print preview of a class set: checks its pages, then prints
    // it to a PDF file through the print dialog, the printer "Print to File
    // (PDF)" chosen and the file name typed.
    static void savePreviewAsPdf(const QString& path, int* pages)
    {
        whenShown<QPrintPreviewDialog>([path, pages](QPrintPreviewDialog* preview) {
            auto* widget = preview->findChild<QPrintPreviewWidget*>();
            if (widget && QTest::qWaitFor([&] { return widget->pageCount() > 0; }, 20000))
                *pages = widget->pageCount();
            whenShown<QPrintDialog>([path](QPrintDialog* dialog) {
                auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
                auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
                auto* buttons = dialog->findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
                if (!printers || !file || !buttons || !buttons->button(QDialogButtonBox::Ok)) {
                    qWarning("the print dialog lacks its printer, file name or OK button");
                    dialog->reject();
                    return;
                }
                printers->setCurrentIndex(printers->count() - 1); // "Print to File (PDF)"
                typeInto(file, path);
                QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
            });
            const QString print = QCoreApplication::translate("QPrintPreviewDialog", "Print");
            for (QAction* action : preview->findChildren<QAction*>()) {
                if (action->text() == print) {
                    action->trigger();
                    return;
                }
            }
            qWarning("the print preview has no action %s", qPrintable(print));
            preview->reject();
        });
    }

private Q_SLOTS:
    void initTestCase()
    {
        QTRY_VERIFY_WITH_TIMEOUT((m_window = shownWindow()) != nullptr, 20000);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    // Every session of the configured results folder, then a folded filter.
    void allSessions()
    {
        QVERIFY(openPage(QStringLiteral("Všechna sezení")));
        auto* table = control<QTableView>("sessionsTable");
        auto* filter = control<QLineEdit>("filterPupil");
        auto* count = control<QLabel>("shownCount");
        QVERIFY(table && filter && count);
        QTRY_COMPARE(table->model()->rowCount(), AllSessions);
        typeInto(filter, FilterTyped);
        QTRY_COMPARE(table->model()->rowCount(), FilteredSessions);
        for (int row = 0; row < FilteredSessions; ++row)
            QVERIFY(rowHolds(table->model(), row, FilteredPupil));
        QVERIFY2(count->text().contains(QString::number(AllSessions)), qPrintable(count->text()));
        typeInto(filter, QString());
        QTRY_COMPARE(table->model()->rowCount(), AllSessions);
        QCOMPARE(control<QLabel>("statusLine")->text(), QString());
    }

    void pupilPage()
    {
        QVERIFY(openPage(QStringLiteral("Žák")));
        auto* choice = control<QComboBox>("pupilChoice");
        auto* summary = control<QLabel>("pupilSummary");
        QVERIFY(choice && summary);
        const int at = choice->findText(FilteredPupil);
        QVERIFY(at >= 0);
        choice->setCurrentIndex(at);
        QVERIFY2(summary->text().contains(QStringLiteral("Sezení: <b>%1</b>").arg(FilteredSessions)),
                 qPrintable(summary->text()));
        QVERIFY(control<QTableView>("pupilGroups")->model()->rowCount() >= 1);
        QVERIFY(control<QWidget>("pupilChart")->isVisible());
    }

    void classPage()
    {
        QVERIFY(openPage(QStringLiteral("Třída")));
        auto* groups = control<QTableView>("classGroups");
        auto* help = control<QTableView>("helpTable");
        QVERIFY(groups && help);
        QTRY_VERIFY(groups->model()->rowCount() >= 1);
        bool found = false;
        for (int row = 0; row < help->model()->rowCount(); ++row)
            found = found || rowHolds(help->model(), row, PupilNeedingHelp);
        QVERIFY2(found, "the pupil who needs help is not listed");
        QVERIFY(control<QWidget>("classChart")->isVisible());
    }

    void resultsTables()
    {
        QVERIFY(openPage(QStringLiteral("Tabulky výsledků")));
        auto* choice = control<QComboBox>("tableChoice");
        auto* table = control<QTableView>("resultsTable");
        auto* message = control<QLabel>("tableMessage");
        QVERIFY(choice && table && message);
        int at = -1;
        for (int i = 0; i < choice->count() && at < 0; ++i) {
            if (choice->itemText(i).startsWith(QStringLiteral("01 ")) && choice->itemText(i).contains(QStringLiteral("20")))
                at = i;
        }
        QVERIFY2(at >= 0, "no results table of exercise 01, range do 20");
        choice->setCurrentIndex(at);
        QCOMPARE(table->model()->rowCount(), TableRows);
        QCOMPARE(message->text(), QStringLiteral("Řádků v tabulce: %1").arg(TableRows));
    }

    // A class set, one sheet per pupil of the log, previewed and saved as
    // PDF through the print dialog.
    void classSetPreviewedAndSaved()
    {
        QVERIFY(openPage(QStringLiteral("Pracovní listy")));
        auto* exercise = control<QComboBox>("exercise");
        auto* count = control<QSpinBox>("count");
        auto* pupils = control<QListWidget>("pupils");
        auto* names = control<QPlainTextEdit>("names");
        QVERIFY(exercise && count && pupils && names);
        exercise->setCurrentIndex(exercise->findData(1));
        QCOMPARE(exercise->currentData().toInt(), 1);
        typeInto(count, QString::number(SheetProblems));
        QCOMPARE(count->value(), SheetProblems);
        QTRY_COMPARE(pupils->count(), int(pupilSessions().size()));
        pupils->selectAll();
        QTest::mouseClick(control<QPushButton>("addPupils"), Qt::LeftButton);
        QCOMPARE(names->toPlainText().split(QLatin1Char('\n')).size(), int(pupilSessions().size()));
        QVERIFY(!control<QSpinBox>("variants")->isEnabled());

        int pages = 0;
        savePreviewAsPdf(outputPath(SetPdf), &pages);
        QTest::mouseClick(control<QPushButton>("preview"), Qt::LeftButton);
        QCOMPARE(control<QLabel>("status")->text(), QString());
        // Every pupil's sheet, then every answer key.
        QVERIFY2(pages >= 2 * int(pupilSessions().size()), qPrintable(QString::number(pages)));
        QVERIFY(QFileInfo(outputPath(SetPdf)).size() > 0);
        m_setCode = control<QLabel>("setCode")->text();
        QVERIFY(!m_setCode.isEmpty());
        QFile code(outputPath(SetCodeFile));
        QVERIFY(code.open(QIODevice::WriteOnly));
        code.write(m_setCode.toUtf8());
    }

    // The set printed again from the code on its sheets.
    void classSetPrintedAgainFromItsCode()
    {
        QVERIFY(!m_setCode.isEmpty());
        auto* code = control<QLineEdit>("code");
        QVERIFY(code);
        typeInto(code, m_setCode);
        int pages = 0;
        savePreviewAsPdf(outputPath(AgainPdf), &pages);
        QTest::mouseClick(control<QPushButton>("printCode"), Qt::LeftButton);
        QCOMPARE(control<QLabel>("status")->text(), QString());
        QVERIFY(pages >= 2 * int(pupilSessions().size()));
        QVERIFY(QFileInfo(outputPath(AgainPdf)).size() > 0);
    }
};

// The plugin Qt creates from QT_QPA_GENERIC_PLUGINS while the application
// object is made; the tests start once the event loop runs, and their
// failures end the program.
class DriverPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "ucitel_driver.json")
public:
    QObject* create(const QString& key, const QString&) override
    {
        if (key.compare(QLatin1String("numlabdriver"), Qt::CaseInsensitive) != 0)
            return nullptr;
        auto* holder = new QObject;
        QTimer::singleShot(0, holder, [] {
            InstalledTeacherDriver driver;
            const int failures = QTest::qExec(&driver, QStringList{QStringLiteral("numlab-ucitel")});
            QCoreApplication::exit(failures == 0 ? 0 : 3);
        });
        return holder;
    }
};

#include "ucitel_driver.moc"
