/*
 * Edits the class register: adding, renaming, ending, resuming and deleting classes, moving pupils
 * into or out of a class, and joining spellings of one pupil or parting them again. Each button
 * passes a small edit to apply, which runs it through registry().change and shows either the
 * success text or the refusal. fill rebuilds the lists when the registry's view changes, but only
 * while the page is visible; showEvent catches up otherwise. Each list item keeps the plain name
 * in Qt::UserRole, and that name is what the edits receive.
 */
#include "ClassesPage.h"

#include "RegisterState.h"
#include "TeacherData.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace numlab::teacher {

namespace {

QPushButton* button(const QString& text, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

// ExtendedSelection lets several names be chosen with Ctrl or Shift, which putIn, takeOut and join
// rely on.
QListWidget* list(const QString& name, QWidget* parent)
{
    auto* l = new QListWidget(parent);
    l->setObjectName(name);
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return l;
}

// "3 sezení" / "1 sezení": the count of sessions as the lists show it.
QString sessionsText(int n)
{
    // The same word serves every count, so no plural form has to be chosen.
    return QStringLiteral("%1 sezení").arg(n);
}

} // namespace

ClassesPage::ClassesPage(TeacherData& data, QWidget* parent) : QWidget(parent), m_data(data)
{
    // Classes.
    auto* classBox = new QGroupBox(QStringLiteral("Třídy"), this);
    // m_classes keeps the default single selection, so there is at most one chosen class. Its rows
    // follow the order of reg.classes().
    m_classes = new QListWidget(classBox);
    m_classes->setObjectName(QStringLiteral("classList"));
    m_name = new QLineEdit(classBox);
    m_name->setObjectName(QStringLiteral("className"));
    m_name->setPlaceholderText(QStringLiteral("Název třídy, např. 3.A"));
    // The field refuses any name longer than the register allows.
    m_name->setMaxLength(Register::MaxClassName);
    auto* add = button(QStringLiteral("Nová třída"), QStringLiteral("addClass"), classBox);
    auto* rename = button(QStringLiteral("Přejmenovat"), QStringLiteral("renameClass"), classBox);
    m_end = button(QStringLiteral("Ukončit třídu"), QStringLiteral("endClass"), classBox);
    auto* remove = button(QStringLiteral("Smazat"), QStringLiteral("removeClass"), classBox);
    auto* classButtons = new QHBoxLayout;
    classButtons->addWidget(add);
    classButtons->addWidget(rename);
    auto* classButtons2 = new QHBoxLayout;
    classButtons2->addWidget(m_end);
    classButtons2->addWidget(remove);
    auto* classColumn = new QVBoxLayout(classBox);
    classColumn->addWidget(m_classes, 1);
    classColumn->addWidget(m_name);
    classColumn->addLayout(classButtons);
    classColumn->addLayout(classButtons2);

    // The pupils of the chosen class.
    auto* membersBox = new QGroupBox(QStringLiteral("Žáci třídy"), this);
    m_classPupilsTitle = new QLabel(membersBox);
    m_classPupilsTitle->setObjectName(QStringLiteral("classPupilsTitle"));
    m_classPupils = list(QStringLiteral("classPupils"), membersBox);
    auto* takeOut = button(QStringLiteral("Odebrat ze třídy"), QStringLiteral("takeOut"), membersBox);
    auto* membersColumn = new QVBoxLayout(membersBox);
    membersColumn->addWidget(m_classPupilsTitle);
    membersColumn->addWidget(m_classPupils, 1);
    membersColumn->addWidget(takeOut);

    // Pupils to put in.
    auto* freeBox = new QGroupBox(QStringLiteral("Žáci bez třídy"), this);
    m_unassigned = list(QStringLiteral("unassigned"), freeBox);
    m_showAll = new QCheckBox(QStringLiteral("Ukázat i žáky jiných tříd"), freeBox);
    m_showAll->setObjectName(QStringLiteral("showAllPupils"));
    auto* putIn = button(QStringLiteral("← Přidat do třídy"), QStringLiteral("putIn"), freeBox);
    auto* freeColumn = new QVBoxLayout(freeBox);
    freeColumn->addWidget(m_unassigned, 1);
    freeColumn->addWidget(m_showAll);
    freeColumn->addWidget(putIn);

    // Names of one pupil.
    auto* namesBox = new QGroupBox(QStringLiteral("Jména žáků: spojit jména jednoho žáka, oddělit je"), this);
    m_allPupils = list(QStringLiteral("allPupils"), namesBox);
    auto* join = button(QStringLiteral("Spojit vybraná jména v jednoho žáka"), QStringLiteral("joinNames"), namesBox);
    m_joined = new QListWidget(namesBox);
    m_joined->setObjectName(QStringLiteral("joinedNames"));
    auto* part = button(QStringLiteral("Oddělit vybrané jméno"), QStringLiteral("partName"), namesBox);
    auto* joinColumn = new QVBoxLayout;
    joinColumn->addWidget(new QLabel(QStringLiteral("Žáci (jména lišící se jen velikostí písmen, háčky, čárkami "
                                                    "nebo mezerami jsou jeden žák):"),
                                     namesBox));
    joinColumn->addWidget(m_allPupils, 1);
    joinColumn->addWidget(join);
    auto* partColumn = new QVBoxLayout;
    partColumn->addWidget(new QLabel(QStringLiteral("Spojená jména vybraného žáka:"), namesBox));
    partColumn->addWidget(m_joined, 1);
    partColumn->addWidget(part);
    auto* namesRow = new QHBoxLayout(namesBox);
    namesRow->addLayout(joinColumn, 2);
    namesRow->addLayout(partColumn, 1);

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("registerMessage"));
    m_message->setWordWrap(true);

    auto* top = new QHBoxLayout;
    top->addWidget(classBox, 1);
    top->addWidget(membersBox, 1);
    top->addWidget(freeBox, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 3);
    layout->addWidget(namesBox, 2);
    layout->addWidget(m_message);

    connect(add, &QPushButton::clicked, this, [this] {
        // simplified() trims the name and folds inner runs of whitespace into single spaces, so "
        // 3.  A " becomes "3. A".
        const QString name = m_name->text().simplified();
        apply([name](Register& r) { return r.addClass(name); }, QStringLiteral("Třída %1 je založena.").arg(name));
        // Choosing by name after the edit selects the class whenever the register holds one of
        // that name, whether or not the edit was accepted.
        chooseClass(name);
    });
    connect(rename, &QPushButton::clicked, this, [this] {
        const QString from = chosenClass(), to = m_name->text().simplified();
        // Returning the setText call only ends the lambda early; setText itself returns nothing.
        if (from.isEmpty())
            return m_message->setText(QStringLiteral("Vyberte třídu, kterou chcete přejmenovat."));
        apply([from, to](Register& r) { return r.renameClass(from, to); },
              QStringLiteral("Třída %1 se teď jmenuje %2.").arg(from, to));
        chooseClass(to);
    });
    connect(m_end, &QPushButton::clicked, this, [this] {
        const QString name = chosenClass();
        const int at = m_data.registry().reg().findClass(name);
        if (at < 0)
            return m_message->setText(QStringLiteral("Vyberte třídu."));
        // The button toggles: an ended class is resumed and a running one is ended.
        // fillClassPupils sets the button text to match.
        const bool end = !m_data.registry().reg().classes().at(at).ended;
        apply([name, end](Register& r) { return r.endClass(name, end); },
              end ? QStringLiteral("Třída %1 je ukončená; její žáci jsou teď bez třídy.").arg(name)
                  : QStringLiteral("Třída %1 znovu běží.").arg(name));
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        const QString name = chosenClass();
        if (name.isEmpty())
            return m_message->setText(QStringLiteral("Vyberte třídu, kterou chcete smazat."));
        apply([name](Register& r) { return r.removeClass(name); },
              QStringLiteral("Třída %1 je smazána (sezení jejích žáků zůstávají).").arg(name));
    });
    connect(putIn, &QPushButton::clicked, this, [this] {
        const QString name = chosenClass();
        // Names come from the UserRole data of m_unassigned, not from the shown text with its
        // counts.
        const QStringList pupils = picked(m_unassigned);
        if (name.isEmpty() || pupils.isEmpty())
            return m_message->setText(QStringLiteral("Vyberte třídu vlevo a žáky vpravo."));
        apply([name, pupils](Register& r) { return r.putPupils(name, pupils); },
              QStringLiteral("Do třídy %1 přibylo žáků: %2.").arg(name).arg(pupils.size()));
    });
    connect(takeOut, &QPushButton::clicked, this, [this] {
        const QString name = chosenClass();
        const QStringList pupils = picked(m_classPupils);
        if (name.isEmpty() || pupils.isEmpty())
            return m_message->setText(QStringLiteral("Vyberte žáky třídy, které chcete odebrat."));
        apply([name, pupils](Register& r) { return r.takePupils(name, pupils); },
              QStringLiteral("Ze třídy %1 odešlo žáků: %2.").arg(name).arg(pupils.size()));
    });
    connect(join, &QPushButton::clicked, this, [this] {
        const QStringList names = picked(m_allPupils);
        if (names.size() < 2)
            return m_message->setText(QStringLiteral("Vyberte aspoň dvě jména jednoho žáka (s klávesou Ctrl)."));
        apply(
            [names](Register& r) {
                // Each further name is joined to the first one in turn. The first refusal stops
                // the loop, and its text becomes the result that apply shows.
                for (qsizetype i = 1; i < names.size(); ++i) {
                    if (const QString why = r.join(names.first(), names.at(i)); !why.isEmpty())
                        return why;
                }
                return QString();
            },
            QStringLiteral("Jména %1 jsou teď jeden žák.").arg(names.join(QStringLiteral(", "))));
    });
    connect(part, &QPushButton::clicked, this, [this] {
        const QStringList names = picked(m_joined);
        if (names.isEmpty())
            return m_message->setText(QStringLiteral("Vyberte jméno, které chcete oddělit."));
        // Only the first selected joined name is parted.
        const QString name = names.first();
        apply([name](Register& r) { return r.part(name); },
              QStringLiteral("Jméno %1 je teď samostatný žák.").arg(name));
    });
    // Changing the chosen class updates the name field and both pupil lists. fill blocks this
    // signal while it rebuilds the class list and calls these steps itself.
    connect(m_classes, &QListWidget::currentRowChanged, this, [this] {
        m_name->setText(chosenClass());
        fillClassPupils();
        fillUnassigned();
    });
    connect(m_showAll, &QCheckBox::toggled, this, &ClassesPage::fillUnassigned);
    connect(m_allPupils, &QListWidget::itemSelectionChanged, this, &ClassesPage::fillJoined);
    // Every change of the registry's view refills the page, and the registry's refusals go
    // straight to the message label.
    connect(&data.registry(), &RegisterState::viewChanged, this, &ClassesPage::fill);
    connect(&data.registry(), &RegisterState::refused, m_message, &QLabel::setText);
    fill();
}

QString ClassesPage::chosenClass() const
{
    // The class name comes from UserRole because the shown text adds the pupil count and the ended
    // note.
    const QListWidgetItem* item = m_classes->currentItem();
    return item ? item->data(Qt::UserRole).toString() : QString();
}

void ClassesPage::chooseClass(const QString& name)
{
    // Row and class index match because fill adds one item per class in register order. An unknown
    // name leaves the selection unchanged.
    const int at = m_data.registry().reg().findClass(name);
    if (at >= 0)
        m_classes->setCurrentRow(at);
}

QStringList ClassesPage::picked(QListWidget* list) const
{
    // Returns the selected names in list order, as stored in UserRole, or an empty list when
    // nothing is selected.
    QStringList names;
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->isSelected())
            names << list->item(row)->data(Qt::UserRole).toString();
    }
    return names;
}

void ClassesPage::apply(const std::function<QString(Register&)>& edit, const QString& done)
{
    // change returns an empty string on success and the reason otherwise. A refusal is shown in
    // red, and a success clears the style again.
    const QString why = m_data.registry().change(edit);
    m_message->setText(why.isEmpty() ? done : why);
    m_message->setStyleSheet(why.isEmpty() ? QString() : QStringLiteral("color: #b00000;"));
}

void ClassesPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A fill requested while the page was hidden skipped its work, so it runs on the next show.
    if (m_stale)
        fill();
}

void ClassesPage::fill()
{
    // Filled when shown: the lists follow every finished session.
    m_stale = !isVisible();
    // A view change while the page is hidden only sets m_stale, so it costs nothing until the page
    // is shown.
    if (m_stale)
        return;
    // The chosen class is remembered by name, so it stays chosen after the list is rebuilt, even
    // when classes before it were removed.
    const QString chosen = chosenClass();
    const Register& reg = m_data.registry().reg();
    {
        // Signals are blocked while items are cleared and added, so currentRowChanged does not
        // refill the pupil lists for every row; they are refilled once below.
        const QSignalBlocker block(m_classes);
        m_classes->clear();
        for (int i = 0; i < reg.classes().size(); ++i) {
            const SchoolClass& c = reg.classes().at(i);
            const qsizetype count = reg.rootsIn(i).size();
            auto* item = new QListWidgetItem(
                QStringLiteral("%1%2 – %3 žáků").arg(c.name, c.ended ? QStringLiteral(" (ukončená)") : QString()).arg(count),
                m_classes);
            item->setData(Qt::UserRole, c.name);
            if (c.ended)
                item->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
        }
        const int at = reg.findClass(chosen);
        // If the remembered class is gone, the first class is chosen instead, or none when the
        // register has no classes.
        m_classes->setCurrentRow(at >= 0 ? at : (reg.classes().isEmpty() ? -1 : 0));
    }
    m_name->setText(chosenClass());
    fillClassPupils();
    fillUnassigned();
    fillAllPupils();
}

void ClassesPage::fillClassPupils()
{
    const RegisterState& state = m_data.registry();
    const Register& reg = state.reg();
    const int at = reg.findClass(chosenClass());
    m_classPupils->clear();
    // Without a chosen class the member list stays empty, and the end button shows its default
    // text.
    if (at < 0) {
        m_classPupilsTitle->setText(QStringLiteral("Nejdřív založte nebo vyberte třídu."));
        m_end->setText(QStringLiteral("Ukončit třídu"));
        return;
    }
    const SchoolClass& c = reg.classes().at(at);
    m_end->setText(c.ended ? QStringLiteral("Obnovit třídu") : QStringLiteral("Ukončit třídu"));
    // Pupils of the log in their Czech order, then those with no session yet.
    QList<std::pair<QString, int>> members;
    // Register names are replaced by the index's name for the pupil where the index knows them,
    // and a text already present is skipped, so two spellings of one pupil appear only once.
    for (const QString& name : c.pupils) {
        const int pupil = state.pupils().find(name);
        const QString text = pupil >= 0 ? state.pupils().name(pupil) : name;
        if (std::none_of(members.begin(), members.end(), [&](const auto& m) { return m.first == text; }))
            members.append({text, pupil});
    }
    // rank gives each index pupil its position in ordered(). Pupils unknown to the index sort last
    // with INT_MAX, and stable_sort keeps them in register order. For example, Eva at rank 1, an
    // unknown Jan and Adam at rank 0 come out as Adam, Eva, Jan.
    QList<int> rank(state.pupils().size());
    const QList<int> order = state.pupils().ordered();
    for (int i = 0; i < order.size(); ++i)
        rank[order.at(i)] = i;
    std::stable_sort(members.begin(), members.end(), [&](const auto& a, const auto& b) {
        return (a.second >= 0 ? rank.at(a.second) : INT_MAX) < (b.second >= 0 ? rank.at(b.second) : INT_MAX);
    });
    for (const auto& [text, pupil] : std::as_const(members)) {
        auto* item = new QListWidgetItem(
            pupil >= 0 ? QStringLiteral("%1 (%2)").arg(text, sessionsText(state.pupils().sessions(pupil)))
                       : QStringLiteral("%1 (zatím bez sezení)").arg(text),
            m_classPupils);
        item->setData(Qt::UserRole, text);
    }
    m_classPupilsTitle->setText(QStringLiteral("<b>%1</b>%2: %3 žáků")
                                    .arg(c.name.toHtmlEscaped(), c.ended ? QStringLiteral(" (ukončená)") : QString())
                                    .arg(members.size()));
}

void ClassesPage::fillUnassigned()
{
    const RegisterState& state = m_data.registry();
    const Register& reg = state.reg();
    const PupilIndex& pupils = state.pupils();
    const int chosen = reg.findClass(chosenClass());
    m_unassigned->clear();
    for (int p : pupils.ordered()) {
        const int in = reg.classOf(pupils.name(p));
        // Pupils without a class are always listed, pupils of other classes only when the box is
        // ticked, and pupils of the chosen class never. With 3.A chosen and the box ticked, a
        // pupil of 3.B shows as "Jan (4 sezení, 3.B)".
        if (in >= 0 && (!m_showAll->isChecked() || in == chosen))
            continue;
        const QString where = in >= 0 ? QStringLiteral(", %1").arg(reg.classes().at(in).name) : QString();
        auto* item = new QListWidgetItem(
            QStringLiteral("%1 (%2%3)").arg(pupils.name(p), sessionsText(pupils.sessions(p)), where), m_unassigned);
        item->setData(Qt::UserRole, pupils.name(p));
    }
}

void ClassesPage::fillAllPupils()
{
    const PupilIndex& pupils = m_data.registry().pupils();
    const SessionData& data = m_data.data();
    // The selection is kept by name across the rebuild. Signals are blocked so that fillJoined
    // runs once at the end, not once for every item selected.
    const QStringList before = picked(m_allPupils);
    const QSignalBlocker block(m_allPupils);
    m_allPupils->clear();
    for (int p : pupils.ordered()) {
        QStringList others;
        // Each distinct spelling typed for this pupil, after simplified(), is listed unless it
        // equals the pupil's name in the index.
        for (int s : pupils.spellings(p)) {
            const QString typed = data.pupils.text(s).simplified();
            if (typed != pupils.name(p) && !others.contains(typed))
                others << typed;
        }
        QString text = QStringLiteral("%1 (%2)").arg(pupils.name(p), sessionsText(pupils.sessions(p)));
        if (!others.isEmpty())
            text += QStringLiteral(" – psáno také: %1").arg(others.join(QStringLiteral(", ")));
        auto* item = new QListWidgetItem(text, m_allPupils);
        item->setData(Qt::UserRole, pupils.name(p));
        item->setSelected(before.contains(pupils.name(p)));
    }
    fillJoined();
}

void ClassesPage::fillJoined()
{
    const Register& reg = m_data.registry().reg();
    m_joined->clear();
    const QStringList names = picked(m_allPupils);
    // Joined names are shown only when exactly one pupil is selected; otherwise the list stays
    // empty.
    if (names.size() != 1)
        return;
    // Every join group with the same root as the chosen name is listed in full, so the list holds
    // all the names joined into that pupil.
    const QString root = reg.rootOf(names.first());
    for (const QStringList& group : reg.joins()) {
        if (reg.rootOf(group.first()) != root)
            continue;
        for (const QString& name : group) {
            auto* item = new QListWidgetItem(name, m_joined);
            item->setData(Qt::UserRole, name);
        }
    }
}

QWidget* createClassesPage(TeacherData& data, QWidget* parent)
{
    return new ClassesPage(data, parent);
}

} // namespace numlab::teacher
