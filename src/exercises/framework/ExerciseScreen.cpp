/*
 * Runs one exercise page: two paper sheets, two sliding scratch pads, and per-problem lists of
 * marks, labels, answers, signs and extras, which the add* calls fill at 1-based index k.
 * practicePath opens the page session, loads and checks the range's data, then clears, generates
 * and shows the first page. ZobrazSestavu then places the answers, shows the sheets and names the
 * answers from their sentences. The sentences are built from the controls' on-screen rectangles,
 * so they depend on the placing. Check, continue and new-set handlers go through m_session; check
 * writes marks and disables inputs, and continue either finishes the session or re-enables inputs
 * for the next page.
 */
#include "ExerciseScreen.h"

#include "ProblemSentence.h"

#include "PrintProblems.h"
#include "controls/ScreenFont.h"
#include "menus/SessionSettings.h"
#include "platform/Bitmaps.h"
#include "platform/Cursors.h"
#include "platform/Speech.h"
#include "common/Shared.h"

#include <QFileInfo>
#include <QLabel>
#include <QPalette>
#include <algorithm>

namespace numlab {

namespace {

QString matPicture(const char* name)
{
    // Returns a path without the data directory: the check handler prefixes DataDir itself, while
    // the loadPicture calls here pass it as it is.
    return QStringLiteral("\\Bitmap\\Mat\\") + QString::fromLatin1(name);
}

// The object name of a problem's control in one of the unit tables: the
// first of problem k is "<table>k", the further ones "<table>k_2", ...
QString controlName(const char* table, int k, size_t existing)
{
    const QString first = QString::fromLatin1(table) + QString::number(k);
    // For table "AnswerEdits" and k 3, the first control is "AnswerEdits3" and the second
    // (existing 1) is "AnswerEdits3_2".
    return existing == 0 ? first : first + QStringLiteral("_%1").arg(existing + 1);
}

} // namespace

// ---------------------------------------------------------------------------

ScratchPad::ScratchPad(QWidget* screen, Side side) : QWidget(screen), m_side(side)
{
    const bool left = side == Side::Left;
    setObjectName(left ? QStringLiteral("Stitek") : QStringLiteral("PStitek"));
    // Each pad starts at its closed position; slidePad moves it between closedLeft and openLeft.
    setGeometry(closedLeft(), Top, Width, Height);

    // The left pad has its paper at 0 and its tab to the right of it; the right pad has the tab at
    // 0 and the paper after it.
    const int paperX = left ? 0 : TabWidth;
    paper = new PictureControl(this, left ? QStringLiteral("Stitek1") : QStringLiteral("PStitek1"));
    paper->place(paperX, 0, PaperWidth, Height);
    tab = new PictureControl(this, left ? QStringLiteral("Stitek2") : QStringLiteral("PStitek2"));
    tab->place(left ? PaperWidth : 0, 0, TabWidth, Height);
    tab->setKeyboardReachable(true);

    // Three fractions side by side: a box over a bar over a box, "=" between.
    const int barWidth = 86;
    const int gap = 28;
    // Three bars and two gaps take 3·86 + 2·28 = 314 pixels; the rest of the paper's width is
    // split evenly on both sides.
    const int firstBar = paperX + (PaperWidth - 3 * barWidth - 2 * gap) / 2;
    const int barY = 58;
    for (int i = 0; i < 3; ++i) {
        const int barX = firstBar + i * (barWidth + gap);
        auto* bar = new QWidget(this);
        bar->setObjectName(QStringLiteral("%1Bar%2").arg(objectName()).arg(i + 1));
        bar->setGeometry(barX, barY, barWidth, 3);
        bar->setAutoFillBackground(true);
        QPalette pal = bar->palette();
        pal.setColor(QPalette::Window, Qt::black);
        bar->setPalette(pal);
        for (int row = 0; row < 2; ++row) {
            // Boxes are numbered across rows: the top row is 1 to 3, the bottom row 4 to 6, and
            // boxes[] uses the same order from 0.
            auto* box = new TGRAlignEdit(this, QStringLiteral("%1Edit%2").arg(objectName()).arg(row * 3 + i + 1));
            box->setAlignment(TAlignment::taCenter);
            box->setFont(screenFont(16));
            // An 81-wide box is centred on the 86-wide bar (2-pixel inset). The top box spans y 27
            // to 55, 3 pixels above the bar; the bottom box starts at 64, 3 pixels under the bar's
            // end at 61.
            box->setGeometry(barX + (barWidth - 81) / 2, row == 0 ? barY - 31 : barY + 6, 81, 28);
            boxes[size_t(row * 3 + i)] = box;
        }
        // An equals sign stands only between two fractions, so there are two of them.
        if (i < 2) {
            auto* equals = new QLabel(QStringLiteral("="), this);
            equals->setObjectName(QStringLiteral("%1Rovno%2").arg(objectName()).arg(i + 1));
            equals->setFont(screenFont(23));
            equals->setAlignment(Qt::AlignCenter);
            equals->setAttribute(Qt::WA_TransparentForMouseEvents);
            QPalette pal = equals->palette();
            pal.setColor(QPalette::WindowText, Qt::black);
            equals->setPalette(pal);
            equals->setGeometry(barX + barWidth, barY - 11, gap, 25);
        }
    }
    // Pads stay hidden until practicePath shows the ones the range uses.
    hide();
}

std::vector<int> padSlidePositions(int from, int to, int stopAt)
{
    std::vector<int> positions;
    // Steps are 6 pixels toward to. After the first position at or past stopAt the list jumps to
    // to, so it may overshoot before the last step. For from 0, to 50 and stopAt 20 the list is 0,
    // 6, 12, 18, 24, 50.
    const int step = to >= from ? 6 : -6;
    for (int x = from;; x += step) {
        positions.push_back(x);
        if (step > 0 ? x >= stopAt : x <= stopAt)
            break;
    }
    positions.push_back(to);
    return positions;
}

// ---------------------------------------------------------------------------

ExerciseScreen::ExerciseScreen(const QString& objectName, const ExerciseInfo& info,
                               const DataFileLayout& dataLayout, QWidget* parent)
    : ExerciseScreenBase(objectName, info, CheckButton::Yes, parent), m_templates(dataLayout)
{
    Priklad1 = new PictureControl(this, QStringLiteral("Priklad1"));
    Priklad1->place(70, 104, 231, 350);
    // The sheets are hidden until practicePath gives them the range's geometry and picture.
    Priklad1->hide();
    Priklad2 = new PictureControl(this, QStringLiteral("Priklad2"));
    Priklad2->place(360, 104, 231, 350);
    Priklad2->hide();

    Stitek = new ScratchPad(this, ScratchPad::Side::Left);
    PStitek = new ScratchPad(this, ScratchPad::Side::Right);
    // Both the paper and the tab toggle their own pad, and both give hover feedback.
    for (ScratchPad* pad : {Stitek, PStitek}) {
        for (PictureControl* picture : {pad->paper, pad->tab}) {
            connect(picture, &PictureControl::clicked, this,
                    pad == Stitek ? &ExerciseScreen::Stitek2Click : &ExerciseScreen::PStitek2Click);
            connect(picture, &PictureControl::mouseEnter, this, [picture] { feedback::enterClickable(picture); });
            connect(picture, &PictureControl::mouseLeave, this, [] { feedback::leave(); });
        }
    }
}

ExerciseScreen::~ExerciseScreen() = default;

// --- creation -----------------------------------------------------------

void ExerciseScreen::printPath()
{
    // The entry is read before the range check, but nothing is printed without an offered range or
    // an entry.
    const char* entryPoint = exerciseInfo().printEntry(numberRange());
    if (!rangeIsOffered() || !entryPoint)
        return;
    // Without its print library nothing is generated and nothing said.
    if (!QFileInfo(printLibraryPath(exerciseInfo().printLibrary())).isFile())
        return;
    RangeTitle = rangeCaption(numberRange());
    // The print session is limited to MaxProblems per page.
    m_session.emplace(session().ProblemCount, PageRules{MaxProblems, 0});
    // The print function reads and checks the range's data file itself (a
    // damaged one is the same FileError as on screen), so it is read once.
    VytiskniSestavu(entryPoint, std::min(session().ProblemCount, MaxProblems));
}

PrintResult ExerciseScreen::VytiskniSestavu(const char* entryPoint, int problemCount)
{
    const print::WorksheetData sheet = worksheetFor(exerciseInfo(), numberRange(), problemCount, randomSource());
    return printWorksheet(exerciseInfo().printLibrary(), entryPoint, sheet, problemCount, numberRange(), PupilName,
                          RangeTitle);
}

void ExerciseScreen::practicePath()
{
    // Both pads are marked closed, so the next tab press slides a pad open.
    LeftPadOpen = false;
    RightPadOpen = false;
    const RangeSettings& range = rangeSettings();
    m_session.emplace(session().ProblemCount, range.pages);
    VygenerujSestavu();
    PictureControl* const sheets[] = {Priklad1, Priklad2};
    for (size_t i = 0; i < 2; ++i) {
        // A range with fewer than two sheets leaves the missing sheet as it is.
        if (i >= range.papers.size())
            continue;
        const PaperSheet& sheet = range.papers[i];
        sheets[i]->setGeometry(sheet.geometry);
        sheets[i]->loadPicture(sheet.bitmap);
        sheets[i]->setVisible(sheet.visibleFromStart);
        // Each sheet goes to the bottom of the stacking order, so problem controls stay on top.
        sheets[i]->lower();
    }
    // The left pad appears for any pad setting but None; the right pad only for Both.
    if (range.pads != ScratchPads::None) {
        Stitek->paper->loadPicture(matPicture("papir.bmp"));
        Stitek->tab->loadPicture(matPicture("papirend.bmp"));
        Stitek->show();
    }
    if (range.pads == ScratchPads::Both) {
        PStitek->paper->loadPicture(matPicture("papir.bmp"));
        PStitek->tab->loadPicture(matPicture("ppapiren.bmp"));
        PStitek->show();
    }
    loadResultsTable();
    loadSubtitle();
    loadRangeData(m_templates, range);
    // Data is loaded and checked before the first page is cleared and generated from it.
    checkRangeData(m_templates);
    clearPage(clearsAtCreation());
    generatePage(ShownCount());
    ZobrazSestavu();
}

// --- the controls of a page ------------------------------------------------

ProblemControls& ExerciseScreen::controlsOf(int k)
{
    // k counts from 1. With 2 entries and k 5, the vector grows to 5, entries 3 and 4 stay empty,
    // and index 4 is returned.
    if (int(m_controls.size()) < k)
        m_controls.resize(size_t(k));
    return m_controls[size_t(k - 1)];
}

TMujImage* ExerciseScreen::addMark(int k, const QRect& rect, QWidget* parent)
{
    ProblemControls& c = controlsOf(k);
    auto* mark = new TMujImage(parent ? parent : this, controlName("MarkImages", k, c.marks.size()));
    mark->setGeometry(rect);
    // Only the first mark is read out by spokenProblem; later marks are judged but not spoken.
    if (!c.mark)
        c.mark = mark;
    c.marks.push_back(mark);
    return mark;
}

TMujLabel* ExerciseScreen::addLabel(int k, const QRect& rect, const QString& text, Qt::Alignment alignment)
{
    LabelStyle style;
    style.alignment = alignment;
    return addLabel(k, rect, text, style);
}

TMujLabel* ExerciseScreen::addLabel(int k, const QRect& rect, const QString& text, const LabelStyle& style,
                                    QWidget* parent)
{
    ProblemControls& c = controlsOf(k);
    auto* label = new TMujLabel(parent ? parent : this,
                                QStringLiteral("ProblemLabels%1_%2").arg(k).arg(c.labels.size() + 1), style);
    label->setGeometry(rect);
    label->setText(text);
    c.labels.push_back(label);
    return label;
}

TMujEdit* ExerciseScreen::addAnswerBox(int k, const QRect& rect, QWidget* parent)
{
    ProblemControls& c = controlsOf(k);
    auto* box = new TMujEdit(parent ? parent : this, controlName("AnswerEdits", k, c.answers.size()),
                             exerciseInfo().answerColour);
    box->setGeometry(rect);
    c.answers.push_back(box);
    c.answerControls.push_back(box);
    return box;
}

TMujZnamImage* ExerciseScreen::addSign(int k, const QRect& rect, QWidget* parent)
{
    ProblemControls& c = controlsOf(k);
    auto* sign = new TMujZnamImage(parent ? parent : this, controlName("SignImages", k, c.signs.size()));
    // Only the top-left of rect is used: the card keeps its own fixed size.
    sign->move(rect.topLeft());
    // The tag carries the problem number out through signChosen.
    sign->setTag(k);
    c.signs.push_back(sign);
    c.answerControls.push_back(sign);
    return sign;
}

QWidget* ExerciseScreen::addBar(int k, const QRect& rect, QWidget* parent)
{
    ProblemControls& c = controlsOf(k);
    auto* bar = new QWidget(parent ? parent : this);
    bar->setObjectName(QStringLiteral("FractionBars%1_%2").arg(k).arg(c.extras.size() + 1));
    bar->setGeometry(rect);
    bar->setAutoFillBackground(true);
    QPalette pal = bar->palette();
    pal.setColor(QPalette::Window, Qt::black);
    bar->setPalette(pal);
    // A bar lets presses through; problemSentence recognises it as a thin widget that is not a
    // picture.
    bar->setAttribute(Qt::WA_TransparentForMouseEvents);
    c.extras.push_back(bar);
    return bar;
}

TMujImage* ExerciseScreen::addPicture(int k, const QRect& rect, QWidget* parent)
{
    ProblemControls& c = controlsOf(k);
    auto* picture = new TMujImage(parent ? parent : this,
                                  QStringLiteral("Pictures%1_%2").arg(k).arg(c.extras.size() + 1));
    picture->setGeometry(rect);
    c.extras.push_back(picture);
    return picture;
}

// --- clearing and showing ------------------------------------------------

void ExerciseScreen::clearProblem(int k)
{
    // Only marks and answers are reset; labels and extras keep their content and visibility.
    const ProblemControls& c = m_controls[size_t(k - 1)];
    for (TMujImage* mark : c.marks)
        mark->setPicture(QPixmap());
    for (AnswerControl* answer : c.answerControls)
        answer->clearAnswer();
}

void ExerciseScreen::SmazaniFormulare()
{
    clearPage(true);
}

void ExerciseScreen::clearPage(bool resetProblems)
{
    // Problems past the page's count (a shorter last page) disappear with
    // their marks and answers; the page's own problems are reset by the
    // exercise's rule. Nothing is shown again here: what an exercise keeps
    // hidden stays hidden.
    const int shown = ShownCount();
    // No mark is read out before the page's next check.
    for (const ProblemControls& c : m_controls) {
        for (TMujImage* mark : c.marks)
            mark->setAccessibleName(QString());
    }
    // Problems on the page are reset only when asked; those past the shown count lose their marks
    // and are hidden whole.
    for (int k = 1; k <= laidOutCount(); ++k) {
        if (k <= shown) {
            if (resetProblems)
                clearProblem(k);
            continue;
        }
        const ProblemControls& c = m_controls[size_t(k - 1)];
        for (TMujImage* mark : c.marks) {
            mark->setPicture(QPixmap());
            mark->hide();
        }
        for (TMujLabel* label : c.labels)
            label->hide();
        for (AnswerControl* answer : c.answerControls)
            answer->answerWidget()->hide();
        for (QWidget* extra : c.extras)
            extra->hide();
    }
    // A sheet the page does not want is hidden here, but one that is wanted is not shown until
    // ZobrazSestavu.
    const Papers papers = papersFor(shown);
    if (!papers.left)
        Priklad1->hide();
    if (!papers.right)
        Priklad2->hide();
}

bool ExerciseScreen::hasPaper(int index) const
{
    // Index 0 is the left sheet, 1 the right one.
    return rangeIsOffered() && int(rangeSettings().papers.size()) > index;
}

Papers ExerciseScreen::papersFor(int) const
{
    // The count is ignored: a sheet is wanted whenever the range has it.
    return Papers{hasPaper(0), hasPaper(1)};
}

void ExerciseScreen::ZobrazSestavu()
{
    // Answers are placed first: nameAnswers builds sentences from on-screen positions, so naming
    // must come after placing.
    placeAnswers();
    const Papers papers = papersFor(ShownCount());
    // A sheet the range does not have is never shown.
    if (papers.left && hasPaper(0))
        Priklad1->show();
    if (papers.right && hasPaper(1))
        Priklad2->show();
    // The papers lie under the problems.
    Priklad1->lower();
    Priklad2->lower();
    nameAnswers();
    // Resetting the last spoken problem makes the first focus on any problem of the new page speak
    // again.
    m_lastSpoken = 0;
    // The pupil can start typing into the first box at once.
    if (isVisible())
        focusFirstAnswer();
}

QList<QWidget*> ExerciseScreen::answerOrder() const
{
    // Problems in order, and within a problem in the order its answers were added.
    QList<QWidget*> order;
    for (const ProblemControls& c : m_controls) {
        for (AnswerControl* answer : c.answerControls)
            order.append(answer->answerWidget());
    }
    return order;
}

QList<QWidget*> ExerciseScreen::keyboardOrder() const
{
    // After the base order each pad adds its tab and then its six boxes.
    QList<QWidget*> order = ExerciseScreenBase::keyboardOrder();
    for (const ScratchPad* pad : {Stitek, PStitek}) {
        if (!pad)
            continue;
        order.append(pad->tab);
        for (TGRAlignEdit* box : pad->boxes)
            order.append(box);
    }
    return order;
}

QString ExerciseScreen::problemSentence(int k) const
{
    // Out-of-range problems, including those past the page's count, have no sentence.
    if (k < 1 || k > std::min(ShownCount(), laidOutCount()))
        return QString();
    const ProblemControls& c = m_controls[size_t(k - 1)];
    const auto onScreen = [this](const QWidget* w) { return QRect(w->mapTo(this, QPoint(0, 0)), w->size()); };
    QList<SentencePiece> pieces;
    // A label an answer box lies on (the missing number's placeholder) is
    // not seen, so it is not read.
    const auto covered = [&](const QRect& r) {
        for (AnswerControl* answer : c.answerControls) {
            const QWidget* w = answer->answerWidget();
            const QRect both = r.intersected(onScreen(w));
            // A label counts as covered when a visible answer overlaps at least half its area. For
            // a 40×20 label (800), an overlap of 30×20 gives 2·600 ≥ 800, so it is covered; 15×20
            // gives 600 < 800, so it is not. The products are computed in 64 bits.
            if (w->isVisibleTo(this) && 2LL * both.width() * both.height() >= 1LL * r.width() * r.height())
                return true;
        }
        return false;
    };
    for (const TMujLabel* label : c.labels) {
        if (label->isVisibleTo(this) && !label->text().isEmpty() && !covered(onScreen(label)))
            pieces.append(SentencePiece{onScreen(label), label->text(), SentencePiece::Kind::Text});
    }
    for (AnswerControl* answer : c.answerControls) {
        const QWidget* w = answer->answerWidget();
        if (!w->isVisibleTo(this))
            continue;
        const bool sign = qobject_cast<const TMujZnamImage*>(w) != nullptr;
        // An empty answer still enters as a piece with empty text, so its kind marks where the box
        // or card stands.
        pieces.append(SentencePiece{onScreen(w), answer->isAnswerEmpty() ? QString() : answer->answerText(),
                       sign ? SentencePiece::Kind::Sign : SentencePiece::Kind::Answer});
    }
    QList<QRect> bars;
    for (const QWidget* extra : c.extras) {
        // A fraction bar: a thin plain widget, no picture.
        if (extra->isVisibleTo(this) && !qobject_cast<const PictureControl*>(extra) && extra->height() <= 4)
            bars.append(onScreen(extra));
    }
    // The qualified name calls the free function, not this member again.
    return numlab::problemSentence(pieces, bars);
}

int ExerciseScreen::problemOf(const QWidget* control) const
{
    for (int k = 1; k <= laidOutCount(); ++k) {
        const ProblemControls& c = m_controls[size_t(k - 1)];
        for (AnswerControl* answer : c.answerControls) {
            if (answer->answerWidget() == control)
                return k;
        }
        // Labels count too, so focus on any of a problem's labels names that problem.
        if (std::find(c.labels.begin(), c.labels.end(), control) != c.labels.end())
            return k;
    }
    // Zero for controls outside any problem, such as the pad boxes or the screen itself.
    return 0;
}

QString ExerciseScreen::spokenProblem(int k) const
{
    QString sentence = problemSentence(k);
    // The mark's name is added only on a marked page and only once the check has named it, since
    // clearPage blanks those names.
    if (!sentence.isEmpty() && state() == PageState::Marked && k <= laidOutCount()) {
        const TMujImage* mark = m_controls[size_t(k - 1)].mark;
        if (mark && !mark->accessibleName().isEmpty())
            sentence += QStringLiteral(", ") + mark->accessibleName();
    }
    return sentence;
}

bool ExerciseScreen::speakByKey()
{
    int k = problemOf(focusWidget());
    // With focus outside any problem, problem 1 is spoken.
    if (k == 0)
        k = 1;
    const QString sentence = spokenProblem(k);
    if (sentence.isEmpty())
        return false;
    m_lastSpoken = k;
    speech().say(sentence);
    return true;
}

void ExerciseScreen::controlFocused(QWidget* control)
{
    const int k = problemOf(control);
    // Moving between answers of the same problem does not repeat its sentence, and nothing is
    // recorded while speech is off.
    if (!speechOn() || k == 0 || k == m_lastSpoken)
        return;
    m_lastSpoken = k;
    sayIfOn(spokenProblem(k));
}

void ExerciseScreen::nameAnswers()
{
    for (int k = 1; k <= std::min(ShownCount(), laidOutCount()); ++k) {
        const std::vector<AnswerControl*>& answers = m_controls[size_t(k - 1)].answerControls;
        const QString sentence = problemSentence(k);
        const int count = int(answers.size());
        for (int i = 0; i < count; ++i) {
            // With more than one answer, each name also carries its place and the count, such as 2
            // and 2 for the second of two.
            const QString name = count > 1 ? QStringLiteral("Příklad %1, odpověď %2 z %3: %4").arg(k).arg(i + 1).arg(count).arg(sentence)
                                           : QStringLiteral("Příklad %1: %2").arg(k).arg(sentence);
            answers[size_t(i)]->answerWidget()->setAccessibleName(name);
        }
    }
}

void ExerciseScreen::focusFirstAnswer()
{
    const int count = std::min(ShownCount(), laidOutCount());
    for (int k = 1; k <= count; ++k) {
        for (AnswerControl* answer : m_controls[size_t(k - 1)].answerControls) {
            // Cards never take focus, so the first box in problem order gets it; the search stops
            // at the first success.
            if (answer->focusAnswer(this))
                return;
        }
    }
}

void ExerciseScreen::showEvent(QShowEvent* event)
{
    ExerciseScreenBase::showEvent(event);
    // Shown (again): the focus goes to the page's first box unless it is on
    // this screen already.
    QWidget* focus = focusWidget();
    // Focus already on a visible, enabled control of this screen is kept.
    if (!focus || !focus->isVisibleTo(this) || !focus->isEnabled())
        focusFirstAnswer();
}

void ExerciseScreen::setAnswersEnabled(bool enabled)
{
    // A box that is disabled with the focus would pass it on to the next
    // box; the screen keeps it instead, so no disabled box shows a caret.
    if (!enabled && qobject_cast<TMujEdit*>(focusWidget()))
        setFocus(Qt::OtherFocusReason);
    const int shown = ShownCount();
    // Only the page's shown problems change; hidden ones keep their state.
    for (int k = 1; k <= std::min(shown, laidOutCount()); ++k) {
        for (AnswerControl* answer : m_controls[size_t(k - 1)].answerControls)
            answer->setAnswerEnabled(enabled);
    }
}

// --- handlers -------------------------------------------------------------

void ExerciseScreen::INoveClick()
{
    // Ignored while closing, before a session exists, or when the session offers no new set.
    if (isClosing() || !m_session || !m_session->newSetEnabled())
        return;
    playClick();
    SmazaniFormulare();
    generatePage(ShownCount());
    ZobrazSestavu();
}

void ExerciseScreen::IKontrClick()
{
    if (isClosing() || !m_session || !m_session->checkEnabled())
        return;
    const Running running(this);
    playClick();
    // The button is disabled under the pointer: it must not keep its
    // highlighted picture.
    IKontr->loadPicture(matPicture("mkont.bmp"));

    // Both pictures are loaded once per check and shared by all marks.
    const QPixmap right = loadBitmap(DataDir + matPicture("ok.bmp"));
    const QPixmap wrong = loadBitmap(DataDir + matPicture("ko.bmp"));
    std::vector<bool> verdicts;
    for (int k = 1; k <= ShownCount(); ++k) {
        const ProblemVerdict verdict = judgeProblem(k);
        verdicts.push_back(verdict.right);
        // Problems past the laid-out controls are still judged and counted, but they have no marks
        // to set.
        if (k > laidOutCount())
            continue;
        const std::vector<TMujImage*>& marks = m_controls[size_t(k - 1)].marks;
        for (size_t i = 0; i < marks.size(); ++i) {
            // A mark without its own verdict takes the problem's: with verdict.marks {true} and
            // two marks, the second mark shows verdict.right.
            const bool ok = i < verdict.marks.size() ? verdict.marks[i] : verdict.right;
            marks[i]->setPicture(ok ? right : wrong);
            marks[i]->setAccessibleName(ok ? QStringLiteral("správně") : QStringLiteral("špatně"));
        }
    }
    m_session->recordCheck(verdicts);
    // The page's result, for the screen reader.
    const auto rightOnPage = std::count(verdicts.begin(), verdicts.end(), true);
    // With 10 verdicts and 7 right, the description gives 7 and 3.
    setAccessibleDescription(QStringLiteral("Správně %1, špatně %2")
                                 .arg(rightOnPage)
                                 .arg(qsizetype(verdicts.size()) - rightOnPage));
    sayIfOn(accessibleDescription());

    // After the check, answers are locked unless the exercise keeps them usable, and the top
    // buttons wait for continue.
    if (!answersStayUsableAfterCheck())
        setAnswersEnabled(false);
    setTopButtonsEnabled(false);
    showContinue();
}

void ExerciseScreen::IPokracujClick()
{
    // The button's own state is checked too, as well as the session's.
    if (isClosing() || !m_session || !m_session->continueEnabled() || !IPokracuj->isEnabled())
        return;
    playClick();
    hideContinue();
    setScreenCursor(ScreenCursor::Pointer);
    const PageSession::Step step = m_session->continueToNextPage();
    setTopButtonsEnabled(true);
    // At the session's end the outcome goes to the table and the log, and no new page is built.
    if (step == PageSession::Step::SessionEnded) {
        const SessionOutcome outcome = m_session->outcome();
        FinishedSession finished;
        finished.tableFields = {outcome.rightText, outcome.wrongText, outcome.markText};
        finished.logVariant = LogVariant::Marked;
        finished.logFields = {RangeTitle, outcome.rightText, outcome.wrongText, outcome.markText};
        finishSession(finished);
        return;
    }
    // The check disabled the answers, so they are enabled again before the next page is cleared
    // and generated.
    setAnswersEnabled(true);
    SmazaniFormulare();
    generatePage(ShownCount());
    ZobrazSestavu();
}

void ExerciseScreen::Stitek2Click()
{
    slidePad(Stitek, LeftPadOpen);
}

void ExerciseScreen::PStitek2Click()
{
    slidePad(PStitek, RightPadOpen);
}

void ExerciseScreen::slidePad(ScratchPad* pad, bool& open)
{
    // A pad the range does not show ignores presses.
    if (isClosing() || !pad->isVisible())
        return;
    playClick();
    pad->raise();
    // The slide runs synchronously, so the back button is disabled until it ends.
    IZpet->setEnabled(false);
    const bool left = pad->side() == ScratchPad::Side::Left;
    std::vector<int> positions;
    // Opening the left pad steps until -10 before jumping to openLeft; the right pad, and closing
    // either pad, step straight to the target.
    if (!open)
        positions = padSlidePositions(pad->closedLeft(), pad->openLeft(), left ? -10 : pad->openLeft());
    else
        positions = padSlidePositions(pad->openLeft(), pad->closedLeft(), pad->closedLeft());
    // No timed pause: the slide runs at the speed of its repaints.
    for (int x : positions) {
        pad->move(x, pad->y());
        // Each position is painted at once, so the slide is seen step by step.
        repaint();
    }
    IZpet->setEnabled(true);
    // The open flag flips only after the slide, and the pad is raised again to stay on top.
    open = !open;
    pad->raise();
}

} // namespace numlab
