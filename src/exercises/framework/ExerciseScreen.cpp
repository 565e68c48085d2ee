#include "ExerciseScreen.h"

#include "controls/ScreenFont.h"
#include "menus/SessionSettings.h"
#include "menus/SetupForm.h"
#include "platform/Bitmaps.h"
#include "platform/Cursors.h"
#include "platform/Paths.h"
#include "results/FinishedSession.h"
#include "results/TableForms.h"
#include "shell/HelpForm.h"
#include "shell/Shared.h"

#include <QFileInfo>
#include <algorithm>
#include <QFontMetrics>
#include <QPalette>

namespace numlab {

namespace {

QString matPicture(const char* name)
{
    return QStringLiteral("\\Bitmap\\Mat\\") + QString::fromLatin1(name);
}

QString setupPicture(const char* name)
{
    return QStringLiteral("\\Bitmap\\Setup\\") + QString::fromLatin1(name);
}

// The file name part of a data-directory name ("\Bitmap\Help\help01.bmp").
QString fileNamePart(const QString& relativeName)
{
    return relativeName.mid(relativeName.lastIndexOf(QLatin1Char('\\')) + 1);
}


} // namespace

// ---------------------------------------------------------------------------

TMujEdit::TMujEdit(QWidget* parent, const QString& objectName, const QColor& background)
    : TGRAlignEdit(parent, objectName)
{
    setGrTextType(TTextType::Numbers);
    setGrOnlyPositive(false);
    setGrIncDecSeparator(true);
    setAlignment(TAlignment::taCenter);
    setFrame(false);
    setFont(screenFont(16));
    QPalette pal = palette();
    pal.setColor(QPalette::Base, background);
    pal.setColor(QPalette::Text, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
    setTextMargins(0, 0, 0, 0);
    setContentsMargins(0, 0, 0, 0);
    connect(this, &QLineEdit::textChanged, this, &TMujEdit::fitFont);
}

void TMujEdit::resizeEvent(QResizeEvent* event)
{
    TGRAlignEdit::resizeEvent(event);
    fitFont();
}

void TMujEdit::fitFont()
{
    // The line edit keeps 2 pixels on either side and a pixel for the caret.
    const QFont font = fittingScreenFont(text(), width() - 5);
    if (font != this->font())
        setFont(font);
}

QFont fittingScreenFont(const QString& text, int width)
{
    for (int size = 16; size > 10; --size) {
        const QFont font = screenFont(size);
        if (QFontMetrics(font).horizontalAdvance(text) <= width)
            return font;
    }
    return screenFont(10);
}

TMujLabel::TMujLabel(QWidget* parent, const QString& objectName, Qt::Alignment alignment) : QLabel(parent)
{
    setObjectName(objectName);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setFont(screenFont(16));
    setAlignment(alignment);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TMujLabel::setText(const QString& text)
{
    setFont(fittingScreenFont(text, width()));
    QLabel::setText(text);
}

// ---------------------------------------------------------------------------

ScratchPad::ScratchPad(QWidget* screen, Side side) : QWidget(screen), m_side(side)
{
    const bool left = side == Side::Left;
    setObjectName(left ? QStringLiteral("Stitek") : QStringLiteral("PStitek"));
    setGeometry(closedLeft(), Top, Width, Height);

    const int paperX = left ? 0 : TabWidth;
    paper = new PictureControl(this, left ? QStringLiteral("Stitek1") : QStringLiteral("PStitek1"));
    paper->place(paperX, 0, PaperWidth, Height);
    tab = new PictureControl(this, left ? QStringLiteral("Stitek2") : QStringLiteral("PStitek2"));
    tab->place(left ? PaperWidth : 0, 0, TabWidth, Height);

    // Three fractions side by side: a box over a bar over a box, "=" between.
    const int barWidth = 86;
    const int gap = 28;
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
            auto* box = new TGRAlignEdit(this, QStringLiteral("%1Edit%2").arg(objectName()).arg(row * 3 + i + 1));
            box->setAlignment(TAlignment::taCenter);
            box->setFont(screenFont(16));
            box->setGeometry(barX + (barWidth - 81) / 2, row == 0 ? barY - 31 : barY + 6, 81, 28);
            boxes[size_t(row * 3 + i)] = box;
        }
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
    hide();
}

std::vector<int> padSlidePositions(int from, int to, int stopAt)
{
    std::vector<int> positions;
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
    : Screen(objectName, parent), m_info(info), m_templates(dataLayout)
{
    setFreeOnClose(true);

    T = new TObrazek(this, QStringLiteral("T"));
    T->place(6, 6, 225, 44);
    TT = new TObrazek(this, QStringLiteral("TT"));
    TT->place(6, 50, 230, 30);
    for (TObrazek* title : {T, TT}) {
        connect(title, &PictureControl::clicked, this, &ExerciseScreen::TClick);
        connectHover(title, true);
    }

    struct Button {
        TTarvoImage2Btn*& button;
        const char* name;
        int left;
        void (ExerciseScreen::*click)();
    };
    const Button buttons[] = {
        {IZpet, "IZpet", 546, &ExerciseScreen::IZpetClick},
        {ITabulka, "ITabulka", 455, &ExerciseScreen::ITabulkaClick},
        {INove, "INove", 364, &ExerciseScreen::INoveClick},
        {IKontr, "IKontr", 273, &ExerciseScreen::IKontrClick},
    };
    for (const Button& b : buttons) {
        b.button = new TTarvoImage2Btn(this, QString::fromLatin1(b.name));
        b.button->place(b.left, 5, 91, 75);
        connect(b.button, &PictureControl::clicked, this, b.click);
        connectHover(b.button, false);
    }

    IPokracuj = new TObrazek(this, QStringLiteral("IPokracuj"));
    IPokracuj->place(520, 457, 94, 23);
    IPokracuj->setEnabled(false);
    connect(IPokracuj, &PictureControl::clicked, this, &ExerciseScreen::IPokracujClick);
    connectHover(IPokracuj, false);
    m_continue = AppearButton(IPokracuj);

    Priklad1 = new PictureControl(this, QStringLiteral("Priklad1"));
    Priklad1->place(70, 104, 231, 350);
    Priklad1->hide();
    Priklad2 = new PictureControl(this, QStringLiteral("Priklad2"));
    Priklad2->place(360, 104, 231, 350);
    Priklad2->hide();

    Stitek = new ScratchPad(this, ScratchPad::Side::Left);
    PStitek = new ScratchPad(this, ScratchPad::Side::Right);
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

void ExerciseScreen::connectHover(PictureControl* control, bool help)
{
    if (help) {
        connect(control, &PictureControl::mouseEnter, this, [] { feedback::enterHelp(); });
        connect(control, &PictureControl::mouseLeave, this, [] { feedback::leave(); });
        return;
    }
    connect(control, &PictureControl::mouseEnter, this, [control] { feedback::enterClickable(control); });
    connect(control, &PictureControl::mouseLeave, this, [control] { feedback::leaveIfEnabled(control); });
}

// --- creation -----------------------------------------------------------

void ExerciseScreen::FormCreate()
{
    m_range = session().NumberRange;
    m_rangeSettings = m_info.range(m_range);
    PupilName = cutTo255(session().PupilName);
    ExerciseTitle = m_info.title;
    if (session().PrintMode)
        printPath();
    else
        practicePath();
}

void ExerciseScreen::printPath()
{
    // The screen closes whatever happens below; it is never shown.
    struct CloseWhenDone {
        ExerciseScreen* screen;
        ~CloseWhenDone() { screen->closeExercise(); }
    } closing{this};
    const char* entryPoint = print::printEntryPointFor(m_info.number, m_range);
    if (!m_rangeSettings || !entryPoint)
        return;
    // Without its print library nothing is generated and nothing said.
    if (!QFileInfo(printLibraryPath(m_info.printLibrary)).isFile())
        return;
    RangeTitle = rangeCaption(m_range);
    m_session.emplace(session().ProblemCount, PageRules{MaxProblems, 0});
    loadRangeData(m_templates, *m_rangeSettings);
    VytiskniSestavu(entryPoint, std::min(session().ProblemCount, MaxProblems));
}

void ExerciseScreen::practicePath()
{
    setBackground(loadBitmap(DataDir + matPicture("bckgrnd.bmp")));
    T->loadPicture(m_info.titleBitmap);
    m_continue.load(setupPicture("pokrac1.bmp"), setupPicture("pokrac2.bmp"));
    m_continue.update(false);
    IZpet->loadPlainAndHighlight(matPicture("mzpet.bmp"));
    ITabulka->loadPlainAndHighlight(matPicture("mtab.bmp"));
    INove->loadPlainAndHighlight(matPicture("mnove.bmp"));
    IKontr->loadPlainAndHighlight(matPicture("mkont.bmp"));
    LeftPadOpen = false;
    RightPadOpen = false;

    if (!m_rangeSettings) {
        // The setup screen offers only the exercise's ranges.
        closeExercise();
        return;
    }
    const RangeSettings& range = *m_rangeSettings;
    RangeTitle = rangeCaption(m_range);
    m_session.emplace(session().ProblemCount, range.pages);
    VygenerujSestavu();
    Priklad1->loadPicture(range.paperBitmap);
    Priklad2->loadPicture(range.paperBitmap);
    if (hasScratchPads()) {
        Stitek->paper->loadPicture(matPicture("papir.bmp"));
        PStitek->paper->loadPicture(matPicture("papir.bmp"));
        Stitek->tab->loadPicture(matPicture("papirend.bmp"));
        PStitek->tab->loadPicture(matPicture("ppapiren.bmp"));
        Stitek->show();
        PStitek->show();
    }
    if (Tabulka1Form)
        Tabulka1Form->loadTable(m_info.number, m_range);
    TT->loadPicture(range.subtitleBitmap);
    loadRangeData(m_templates, range);
    SmazaniFormulare();
    generatePage(ShownCount());
    ZobrazSestavu();
}

// --- the controls of a page ------------------------------------------------

ProblemControls& ExerciseScreen::controlsOf(int k)
{
    if (int(m_controls.size()) < k)
        m_controls.resize(size_t(k));
    return m_controls[size_t(k - 1)];
}

TMujImage* ExerciseScreen::addMark(int k, const QRect& rect)
{
    auto* mark = new TMujImage(this, QStringLiteral("MarkImages%1").arg(k));
    mark->setGeometry(rect);
    controlsOf(k).mark = mark;
    return mark;
}

TMujLabel* ExerciseScreen::addLabel(int k, const QRect& rect, const QString& text, Qt::Alignment alignment)
{
    ProblemControls& c = controlsOf(k);
    auto* label = new TMujLabel(this, QStringLiteral("ProblemLabels%1_%2").arg(k).arg(c.labels.size() + 1),
                                alignment);
    label->setGeometry(rect);
    label->setText(text);
    c.labels.push_back(label);
    return label;
}

TMujEdit* ExerciseScreen::addAnswerBox(int k, const QRect& rect)
{
    ProblemControls& c = controlsOf(k);
    const QString name = c.answers.empty() ? QStringLiteral("AnswerEdits%1").arg(k)
                                           : QStringLiteral("AnswerEdits%1_%2").arg(k).arg(c.answers.size() + 1);
    auto* box = new TMujEdit(this, name, answerBackground());
    box->setGeometry(rect);
    c.answers.push_back(box);
    return box;
}

QWidget* ExerciseScreen::addBar(int k, const QRect& rect)
{
    ProblemControls& c = controlsOf(k);
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("FractionBars%1_%2").arg(k).arg(c.extras.size() + 1));
    bar->setGeometry(rect);
    bar->setAutoFillBackground(true);
    QPalette pal = bar->palette();
    pal.setColor(QPalette::Window, Qt::black);
    bar->setPalette(pal);
    bar->setAttribute(Qt::WA_TransparentForMouseEvents);
    c.extras.push_back(bar);
    return bar;
}

void ExerciseScreen::SmazaniFormulare()
{
    // Problems past the page's count (a shorter last page) disappear; the
    // page's own problems show with empty boxes and no marks.
    const int shown = ShownCount();
    for (int k = 1; k <= laidOutCount(); ++k) {
        ProblemControls& c = m_controls[size_t(k - 1)];
        const bool onPage = k <= shown;
        if (c.mark) {
            c.mark->setPicture(QPixmap());
            c.mark->setVisible(onPage);
        }
        for (TMujLabel* label : c.labels)
            label->setVisible(onPage);
        for (TMujEdit* box : c.answers) {
            box->clear();
            box->setVisible(onPage);
        }
        for (QWidget* extra : c.extras)
            extra->setVisible(onPage);
    }
    const Papers papers = papersFor(shown);
    if (!papers.left)
        Priklad1->hide();
    if (!papers.right)
        Priklad2->hide();
}

void ExerciseScreen::ZobrazSestavu()
{
    placeAnswers();
    const Papers papers = papersFor(ShownCount());
    if (papers.left)
        Priklad1->show();
    if (papers.right)
        Priklad2->show();
    // The papers lie under the problems.
    Priklad1->lower();
    Priklad2->lower();
    // The pupil can start typing into the first box at once.
    if (laidOutCount() > 0 && !m_controls.front().answers.empty() && isVisible())
        m_controls.front().answers.front()->setFocus();
}

void ExerciseScreen::setAnswersEnabled(bool enabled)
{
    // A box that is disabled with the focus would pass it on to the next
    // box; the screen keeps it instead, so no disabled box shows a caret.
    if (!enabled && qobject_cast<TMujEdit*>(focusWidget()))
        setFocus(Qt::OtherFocusReason);
    const int shown = ShownCount();
    for (int k = 1; k <= std::min(shown, laidOutCount()); ++k) {
        for (TMujEdit* box : m_controls[size_t(k - 1)].answers) {
            box->setEnabled(enabled);
            box->deselect();
        }
    }
}

void ExerciseScreen::setTopButtonsEnabled(bool enabled)
{
    IKontr->setEnabled(enabled);
    ITabulka->setEnabled(enabled);
    INove->setEnabled(enabled);
}

// --- handlers -------------------------------------------------------------

void ExerciseScreen::closeExercise()
{
    if (m_closing)
        return;
    m_closing = true;
    // While a handler of this screen still runs further down the stack (the
    // check waiting for its animation), the screen is only hidden; that
    // handler frees it when it returns.
    m_freeWhenIdle = m_running > 0;
    setFreeOnClose(!m_freeWhenIdle);
    closeScreen();
}

ExerciseScreen::Running::Running(ExerciseScreen* screen) : m_screen(screen)
{
    ++m_screen->m_running;
}

ExerciseScreen::Running::~Running()
{
    if (--m_screen->m_running == 0 && m_screen->m_freeWhenIdle)
        m_screen->deleteLater();
}

void ExerciseScreen::INoveClick()
{
    if (m_closing || !m_session || !m_session->newSetEnabled())
        return;
    playClick();
    SmazaniFormulare();
    generatePage(ShownCount());
    ZobrazSestavu();
}

void ExerciseScreen::IKontrClick()
{
    if (m_closing || !m_session || !m_session->checkEnabled())
        return;
    const Running running(this);
    playClick();
    // The button is disabled under the pointer: it must not keep its
    // highlighted picture.
    IKontr->loadPicture(matPicture("mkont.bmp"));

    const QPixmap right = loadBitmap(DataDir + matPicture("ok.bmp"));
    const QPixmap wrong = loadBitmap(DataDir + matPicture("ko.bmp"));
    std::vector<bool> verdicts;
    for (int k = 1; k <= ShownCount(); ++k) {
        const bool ok = isProblemRight(k);
        verdicts.push_back(ok);
        if (k <= laidOutCount() && m_controls[size_t(k - 1)].mark)
            m_controls[size_t(k - 1)].mark->setPicture(ok ? right : wrong);
    }
    m_session->recordCheck(verdicts);

    setAnswersEnabled(false);
    setTopButtonsEnabled(false);
    // The animation waits and so handles events: back may close the screen
    // meanwhile, which stops the animation; the screen is freed once this
    // handler has returned.
    m_continue.update(true);
}

void ExerciseScreen::IPokracujClick()
{
    if (m_closing || !m_session || !m_session->continueEnabled() || !IPokracuj->isEnabled())
        return;
    playClick();
    m_continue.update(false);
    setScreenCursor(ScreenCursor::Pointer);
    const PageSession::Step step = m_session->continueToNextPage();
    setTopButtonsEnabled(true);
    if (step == PageSession::Step::SessionEnded) {
        endSession();
        return;
    }
    setAnswersEnabled(true);
    SmazaniFormulare();
    generatePage(ShownCount());
    ZobrazSestavu();
}

void ExerciseScreen::endSession()
{
    const SessionOutcome outcome = m_session->outcome();
    const QString name = session().PupilName;
    // The log record first, then the row into the table as it is on disk,
    // both written at once (FinishedSession.h).
    recordFinishedSession(Tabulka1Form,
                          {LogVariant::Marked, name, ExerciseTitle, RangeTitle, outcome.rightText,
                           outcome.wrongText, outcome.markText},
                          {name, outcome.rightText, outcome.wrongText, outcome.markText});
    if (Tabulka1Form)
        Tabulka1Form->showTable();
    closeExercise();
}

void ExerciseScreen::IZpetClick()
{
    if (m_closing || !IZpet->isEnabled())
        return;
    playClick();
    // A continue animation still playing stops at its next frame.
    m_continue.update(false);
    if (SetupForm)
        SetupForm->showScreen();
    setScreenCursor(ScreenCursor::Pointer);
    closeExercise();
}

void ExerciseScreen::ITabulkaClick()
{
    if (m_closing || !ITabulka->isEnabled())
        return;
    playClick();
    if (Tabulka1Form)
        Tabulka1Form->showTable();
}

void ExerciseScreen::TClick()
{
    if (m_closing)
        return;
    openHelp(fileNamePart(m_info.helpBitmap));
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
    if (m_closing || !pad->isVisible())
        return;
    playClick();
    pad->raise();
    IZpet->setEnabled(false);
    const bool left = pad->side() == ScratchPad::Side::Left;
    std::vector<int> positions;
    if (!open)
        positions = padSlidePositions(pad->closedLeft(), pad->openLeft(), left ? -10 : pad->openLeft());
    else
        positions = padSlidePositions(pad->openLeft(), pad->closedLeft(), pad->closedLeft());
    // No timed pause: the slide runs at the speed of its repaints.
    for (int x : positions) {
        pad->move(x, pad->y());
        repaint();
    }
    IZpet->setEnabled(true);
    open = !open;
    pad->raise();
}

} // namespace numlab
