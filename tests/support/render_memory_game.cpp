// numlab-render's pictures of the memory game: for the range, every board
// size fresh (MainForm15-<range>-<N>x<N>.png), during an attempt with its
// mark and one more card face up (-attempt), and cleared with continue
// available (-cleared); after the last board, the second results table with
// the game just recorded (Tabulka2Form-<range>.png).
#include "RenderMemoryGame.h"

#include "TestSupport.h"
#include "exercises/ex15/Main15.h"
#include "menus/ExerciseFactory.h"
#include "menus/SessionSettings.h"
#include "base/Clock.h"
#include "base/Errors.h"
#include "results/TableForms.h"

#include <QPointer>

namespace numlab::test {

void renderMemoryGame(int range, const std::function<void(QWidget*, const QString&)>& save)
{
    auto* fakeClock = dynamic_cast<FakeClock*>(&clock());
    if (!fakeClock)
        return;
    for (int n = ex15::MinBoardSize; n <= ex15::MaxBoardSize; ++n) {
        session().ExerciseNumber = 15;
        session().NumberRange = range;
        session().ProblemCount = n;
        session().PupilName = QStringLiteral("Eva");
        session().PrintMode = false;
        QPointer<ex15::TMainForm15> form;
        try {
            form = qobject_cast<ex15::TMainForm15*>(createExercise(15).data());
        } catch (const NumlabError& e) {
            // A data pack without the game's card files.
            qWarning("exercise 15, range %d: %s", range, qPrintable(e.message()));
            return;
        }
        if (!form)
            return;
        const QString name = QStringLiteral("MainForm15-%1-%2x%2").arg(range).arg(n);
        form->showScreen();
        save(form, name);

        // A pair removed, then an attempt shown with a third card turned
        // in the attempt before.
        const QList<std::pair<int, int>> pairs = ex15::pairsOnBoard(form->game().deal());
        form->cardPressed(pairs[1].first);
        form->cardPressed(pairs[1].second);
        bool saved = false;
        fakeClock->duringWait = [&] {
            if (!saved && form) {
                saved = true;
                save(form, name + QStringLiteral("-attempt"));
            }
        };
        form->cardPressed(pairs[0].first);
        form->cardPressed(pairs[2].second);
        fakeClock->duringWait = nullptr;

        for (int i = 0; i < int(pairs.size()) && form; ++i) {
            if (i != 1) {
                form->cardPressed(pairs[i].first);
                form->cardPressed(pairs[i].second);
            }
        }
        if (!form)
            return;
        save(form, name + QStringLiteral("-cleared"));
        if (n == ex15::MaxBoardSize) {
            form->IPokracujClick();
            if (Tabulka2Form)
                save(Tabulka2Form, QStringLiteral("Tabulka2Form-%1").arg(range));
            if (Tabulka2Form)
                Tabulka2Form->hideScreen();
        }
        if (form)
            form->closeScreen();
    }
}

} // namespace numlab::test
