/*
 * Builds the worksheet form and turns it into a ClassSet in one of two ways. newSet draws a new
 * set from the exercise, range, problem count, variants and names. setOfCode rebuilds a set from a
 * typed sheet code. Both put their message in the status label through report. previewIfMade
 * passes a set that was made on to showPreview, which paints it in Qt's print preview. The range
 * list depends on the exercise, so fillRanges runs on every exercise change and once at
 * construction. Typed names disable the variants box, because the names then set the number of
 * variants.
 */
#include "WorksheetsPage.h"

#include "teacher/sheets/ClassSetPrinter.h"
#include "base/ExerciseCatalogue.h"
#include "base/PrintRecords.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace numlab::sheets {

namespace {

// Sets the objectName and returns the same widget, so a control is made, named and stored in one
// line. Tests and WorksheetsTab's findChild look controls up by these names.
template <typename Widget>
Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

WorksheetsPage::WorksheetsPage(const QStringList& pupils, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("WorksheetsPage"));
    m_exercise = named(new QComboBox, "exercise");
    // Only exercises that printOffered allows are listed. Each item's data holds the exercise
    // number, which currentData reads back.
    for (int exercise = 1; exercise <= 15; ++exercise) {
        if (printOffered(exercise))
            m_exercise->addItem(QStringLiteral("%1. %2").arg(exercise).arg(exerciseTitle(exercise)), exercise);
    }
    m_range = named(new QComboBox, "range");
    m_count = named(new QSpinBox, "count");
    // The range is set before the value, so the defaults 20 and 30 are clamped to the limits.
    m_count->setRange(MinProblems, MaxProblems);
    m_count->setValue(20);
    m_variants = named(new QSpinBox, "variants");
    m_variants->setRange(MinVariants, MaxVariants);
    m_variants->setValue(30);
    m_names = named(new QPlainTextEdit, "names");
    m_names->setPlaceholderText(QStringLiteral("Jména žáků, jedno na řádek (nepovinné)"));
    m_pupils = named(new QListWidget, "pupils");
    m_pupils->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_addPupils = named(new QPushButton(QStringLiteral("Přidat vybrané žáky")), "addPupils");
    m_preview = named(new QPushButton(QStringLiteral("Vytvořit listy a zobrazit náhled…")), "preview");
    m_code = named(new QLineEdit, "code");
    m_code->setPlaceholderText(QStringLiteral("např. 3-6-50-4F7KQ9 nebo 3-6-50-4F7KQ9-12"));
    m_printCode = named(new QPushButton(QStringLiteral("Vytisknout znovu podle kódu…")), "printCode");
    m_setCode = named(new QLabel, "setCode");
    m_setCode->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_status = named(new QLabel, "status");
    m_status->setWordWrap(true);
    m_status->setStyleSheet(QStringLiteral("color: #b00020;"));

    auto* sheet = new QGroupBox(QStringLiteral("Nová sada listů"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Cvičení:"), m_exercise);
    form->addRow(QStringLiteral("Obor čísel:"), m_range);
    form->addRow(QStringLiteral("Počet příkladů:"), m_count);
    form->addRow(QStringLiteral("Počet variant:"), m_variants);
    auto* names = new QHBoxLayout;
    names->addWidget(m_names, 2);
    auto* picking = new QVBoxLayout;
    picking->addWidget(new QLabel(QStringLiteral("Žáci ze záznamu:")));
    picking->addWidget(m_pupils);
    picking->addWidget(m_addPupils);
    names->addLayout(picking, 1);
    form->addRow(QStringLiteral("Jména:"), names);
    form->addRow(QString(), new QLabel(QStringLiteral("Se jmény dostane každý žák svou variantu; počet variant "
                                                      "se pak řídí počtem jmen.")));
    form->addRow(QString(), m_preview);
    form->addRow(QStringLiteral("Kód sady:"), m_setCode);
    sheet->setLayout(form);

    auto* again = new QGroupBox(QStringLiteral("Znovu podle kódu"));
    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(new QLabel(QStringLiteral("Kód z listu:")));
    codeRow->addWidget(m_code, 1);
    codeRow->addWidget(m_printCode);
    again->setLayout(codeRow);

    auto* page = new QVBoxLayout(this);
    page->addWidget(sheet);
    page->addWidget(again);
    page->addWidget(m_status);
    page->addStretch();

    // Connected after the exercises are added, so adding them emits nothing; that is why
    // fillRanges is also called explicitly below.
    connect(m_exercise, &QComboBox::currentIndexChanged, this, &WorksheetsPage::fillRanges);
    connect(m_addPupils, &QPushButton::clicked, this, &WorksheetsPage::addPickedPupils);
    connect(m_preview, &QPushButton::clicked, this, [this] { previewIfMade(newSet()); });
    connect(m_printCode, &QPushButton::clicked, this, [this] { previewIfMade(setOfCode()); });
    connect(m_code, &QLineEdit::returnPressed, m_printCode, &QPushButton::click);
    // Variants can be edited only while the names box holds no names.
    connect(m_names, &QPlainTextEdit::textChanged, this,
            [this] { m_variants->setEnabled(namesFrom(m_names->toPlainText()).isEmpty()); });
    fillRanges();
    setPupils(pupils);
}

void WorksheetsPage::setPupils(const QStringList& pupils)
{
    m_pupils->clear();
    m_pupils->addItems(pupils);
    m_addPupils->setEnabled(!pupils.isEmpty());
}

void WorksheetsPage::fillRanges()
{
    const int exercise = m_exercise->currentData().toInt();
    // The current range is kept when the new exercise also offers it. For example, range 3 stays
    // if still listed; otherwise the first listed range is chosen. With no ranges, currentData is
    // invalid and gives 0.
    const int before = m_range->currentData().toInt();
    m_range->clear();
    for (int range = 1; range <= RangeCount; ++range) {
        // A range is listed only if it is offered for the exercise and has a print entry point.
        if (rangeOffered(exercise, range) && print::printEntryPointFor(exercise, range))
            m_range->addItem(rangeCaption(range), range);
    }
    const int kept = m_range->findData(before);
    if (kept >= 0)
        m_range->setCurrentIndex(kept);
}

void WorksheetsPage::addPickedPupils()
{
    // Selected pupils are added after the typed names, and names already present are skipped. For
    // example, "Ana" typed with Ana and Ben selected gives "Ana\nBen".
    QStringList names = namesFrom(m_names->toPlainText());
    for (const QListWidgetItem* item : m_pupils->selectedItems()) {
        if (!names.contains(item->text()))
            names << item->text();
    }
    m_names->setPlainText(names.join(QLatin1Char('\n')));
}

std::optional<ClassSet> WorksheetsPage::newSet()
{
    ClassSetRequest request;
    request.exercise = m_exercise->currentData().toInt();
    request.range = m_range->currentData().toInt();
    request.count = m_count->value();
    request.variants = m_variants->value();
    request.names = namesFrom(m_names->toPlainText());
    QString error;
    std::optional<ClassSet> set = drawClassSet(request, error);
    // Reported on every attempt, so the message of an earlier attempt is replaced.
    report(error);
    if (set)
        m_setCode->setText(set->code.setText());
    return set;
}

std::optional<ClassSet> WorksheetsPage::setOfCode()
{
    QString error;
    const std::optional<SheetCode> code = parseSheetCode(m_code->text(), &error);
    std::optional<ClassSet> set;
    // When the code does not parse, classSetOf is skipped and the parser's message is reported.
    // The typed names go with the code.
    if (code)
        set = classSetOf(*code, namesFrom(m_names->toPlainText()), error);
    report(error);
    return set;
}

void WorksheetsPage::previewIfMade(const std::optional<ClassSet>& set)
{
    if (set)
        showPreview(*set);
}

void WorksheetsPage::report(const QString& message)
{
    m_status->setText(message);
}

void WorksheetsPage::showPreview(const ClassSet& set)
{
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, set);
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(QStringLiteral("Pracovní listy – kód %1").arg(set.code.setText()));
    QString failure;
    // The lambda runs each time the preview repaints, while exec runs, so capturing the locals by
    // reference is valid. Only the last paint's failure is reported after the dialog closes.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&](QPrinter* target) { failure = printClassSet(set, *target); });
    preview.exec();
    report(failure);
}

} // namespace numlab::sheets
