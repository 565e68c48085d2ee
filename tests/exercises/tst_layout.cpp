// Where the controls of a problem stand on every exercise screen, in every
// range it offers, over several pages of generated problems: what each
// control draws (a label its text as fitted and aligned, or beside a sign
// card the widest text it can take; a box, a card or a mark its rectangle) keeps a visible gap to every other control of
// the same problem; a train's mark keeps clear of the train's pictures; a
// sign card stands on the paper's sheet.
#include "ScreenFixtures.h"
#include "TestSupport.h"
#include "exercises/framework/ExerciseScreen.h"
#include "common/Application.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <QtTest>

using namespace numlab;
using namespace numlab::test;

namespace {

// Free pixels at least between what two controls draw.
constexpr int Gap = 2;
// Pages looked at per range, so that the widest texts of a range turn up.
constexpr int Pages = 6;

struct Drawn {
    QString name;
    QRect rect;
    bool round = false; // a mark: a round picture in its square
};

// The rectangle a label's text covers: its height, and across the ink of
// the text (blanks around it left out) in the label's fitted font at the
// label's alignment.
QRect textRect(const TMujLabel* label)
{
    const QString text = label->style().superSub ? TSuperSubLabel::plainText(label->text()) : label->text();
    const QString ink = text.trimmed();
    if (ink.isEmpty())
        return {};
    const QFontMetrics metrics(label->font());
    const QRect g = label->geometry();
    const int width = std::min(metrics.horizontalAdvance(text), g.width());
    int left = g.left();
    if (label->alignment() & Qt::AlignRight)
        left = g.right() + 1 - width;
    else if (label->alignment() & Qt::AlignHCenter)
        left = g.left() + (g.width() - width) / 2;
    left += metrics.horizontalAdvance(text.left(text.indexOf(ink)));
    return QRect(left, g.top(), std::min(metrics.horizontalAdvance(ink), g.right() + 1 - left), g.height());
}

std::vector<Drawn> drawnControls(const ExerciseScreen* screen, int k)
{
    const ProblemControls& c = screen->problemControls(k);
    std::vector<Drawn> drawn;
    const auto add = [&](const QWidget* w, const QRect& r, bool round = false) {
        if (w->isVisibleTo(screen) && !r.isEmpty())
            drawn.push_back({w->objectName(), r, round});
    };
    for (const TMujEdit* e : c.answers)
        add(e, e->geometry());
    for (const TMujLabel* l : c.labels) {
        // A label under the answer box of its slot (the missing number) is
        // covered on purpose.
        // Beside a sign card any side text may fill its label (the label
        // fits the face to it): the widest text is the whole label.
        const QRect text = c.signs.empty() || l->text().isEmpty() ? textRect(l) : l->geometry();
        const bool covered = std::any_of(c.answers.begin(), c.answers.end(), [&](const TMujEdit* e) {
            return e->isVisibleTo(screen) && e->geometry().contains(text);
        });
        if (!covered)
            add(l, text);
    }
    for (const TMujZnamImage* s : c.signs)
        add(s, s->geometry());
    for (const TMujImage* m : c.marks)
        add(m, m->geometry(), true);
    return drawn;
}

// Whether fewer than Gap pixels lie between the two rectangles.
bool tooClose(const QRect& a, const QRect& b)
{
    return a.adjusted(-Gap, -Gap, Gap, Gap).intersects(b);
}

// The same for two drawn controls; two marks (the three marks of a pyramid
// stand on a diagonal) as the circles they show.
bool tooClose(const Drawn& a, const Drawn& b)
{
    if (!a.round || !b.round)
        return tooClose(a.rect, b.rect);
    const QPointF d = QRectF(a.rect).center() - QRectF(b.rect).center();
    return std::hypot(d.x(), d.y()) < (a.rect.width() + b.rect.width()) / 2.0 + Gap;
}

QString describe(const Drawn& d)
{
    return QStringLiteral("%1 (%2,%3 %4x%5)")
        .arg(d.name)
        .arg(d.rect.x())
        .arg(d.rect.y())
        .arg(d.rect.width())
        .arg(d.rect.height());
}

// What is wrong with the page's layout; empty when nothing is.
QStringList layoutFaults(const ExerciseScreen* screen)
{
    QStringList faults;
    for (int k = 1; k <= screen->laidOutCount(); ++k) {
        const std::vector<Drawn> drawn = drawnControls(screen, k);
        for (size_t i = 0; i < drawn.size(); ++i) {
            for (size_t j = i + 1; j < drawn.size(); ++j) {
                if (tooClose(drawn[i], drawn[j]))
                    faults << QStringLiteral("problem %1: %2 touches %3").arg(k).arg(describe(drawn[i]), describe(drawn[j]));
            }
        }
    }
    return faults;
}

// Exercise 10: each train's mark lies off the pictures of the trains.
QStringList markFaults(const ExerciseScreen* screen)
{
    QStringList faults;
    for (int k = 1; k <= screen->laidOutCount(); ++k) {
        for (const TMujImage* mark : screen->problemControls(k).marks) {
            for (const QWidget* w : screen->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^Image\\d+$")))) {
                if (mark->geometry().intersects(w->geometry()))
                    faults << QStringLiteral("mark of train %1 %2 on %3").arg(k).arg(describe({mark->objectName(), mark->geometry()}), describe({w->objectName(), w->geometry()}));
            }
        }
    }
    return faults;
}

// The sheet drawn on a paper picture: the box of its light (paper) pixels,
// without the shadow and the blue around it, in screen coordinates.
QRect sheetOf(const PictureControl* paper)
{
    const QImage image = asImage(paper->picture());
    QRect sheet;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) > 150)
                sheet |= QRect(x, y, 1, 1);
        }
    }
    return sheet.translated(paper->geometry().topLeft());
}

// Sign cards stand wholly on the sheet of the paper under them.
QStringList cardFaults(const ExerciseScreen* screen)
{
    QStringList faults;
    std::vector<QRect> sheets;
    for (const PictureControl* p : screen->findChildren<PictureControl*>()) {
        if ((p->objectName() == QLatin1String("Priklad1") || p->objectName() == QLatin1String("Priklad2")) &&
            p->isVisibleTo(screen) && !p->picture().isNull())
            sheets.push_back(sheetOf(p));
    }
    for (int k = 1; k <= screen->laidOutCount(); ++k) {
        for (const TMujZnamImage* card : screen->problemControls(k).signs) {
            if (!card->isVisibleTo(screen))
                continue;
            bool onSheet = false;
            for (const QRect& sheet : sheets)
                onSheet = onSheet || sheet.contains(card->geometry());
            if (!onSheet)
                faults << QStringLiteral("card of problem %1 %2 is off its paper's sheet")
                              .arg(k)
                              .arg(describe({card->objectName(), card->geometry()}));
        }
    }
    return faults;
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QVERIFY(m_env.install()); }
    void init() { m_env.startTest(20261214); }
    void cleanup() { m_env.endTest(); }
    void controlsKeepApart_data();
    void controlsKeepApart();

private:
    ScreenTestEnvironment m_env;
};

void LayoutTest::controlsKeepApart_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("range");
    for (int exercise = 1; exercise <= 14; ++exercise) {
        for (int range = 1; range <= 6; ++range)
            QTest::addRow("%02d range %d", exercise, range) << exercise << range;
    }
}

void LayoutTest::controlsKeepApart()
{
    QFETCH(int, exercise);
    QFETCH(int, range);
    // A full first page: the largest count.
    auto* screen = qobject_cast<ExerciseScreen*>(openExercise(m_env.program(), exercise, range, 5, QStringLiteral("Eva")));
    if (!screen)
        QSKIP("the exercise does not offer the range");
    QStringList faults;
    for (int page = 1; page <= Pages && faults.isEmpty(); ++page) {
        if (page > 1)
            screen->INoveClick();
        faults << layoutFaults(screen) << cardFaults(screen);
        if (exercise == 10)
            faults << markFaults(screen);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 5).join(QLatin1Char('\n'))));
}

int main(int argc, char** argv)
{
    NumlabApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("numlab"));
    LayoutTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_layout.moc"
