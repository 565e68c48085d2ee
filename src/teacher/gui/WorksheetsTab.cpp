#include "WorksheetsTab.h"

#include "RegisterState.h"
#include "TeacherData.h"
#include "teacher/gui/WorksheetsPage.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace numlab::teacher {

namespace {

// The pupils of the log in Czech order, each under the name it is shown by.
QStringList pupilNamesOf(const TeacherData& data)
{
    QStringList names;
    const PupilIndex& pupils = data.registry().pupils();
    for (int p : pupils.ordered()) {
        if (!pupils.name(p).isEmpty())
            names << pupils.name(p);
    }
    return names;
}

// The pupils of a class in Czech order: the names they are shown by, or
// the register's for pupils with no session yet.
QStringList classNames(const RegisterState& state, int schoolClass)
{
    QStringList names;
    const PupilIndex& pupils = state.pupils();
    const QSet<int> inClass = pupilsOf(pupils, state.reg(), schoolClass);
    for (int p : pupils.ordered()) {
        if (inClass.contains(p))
            names << pupils.name(p);
    }
    for (const QString& name : state.reg().classes().at(schoolClass).pupils) {
        if (pupils.find(name) < 0 && !names.contains(name))
            names << name;
    }
    return names;
}

} // namespace

QWidget* createWorksheetsPage(TeacherData& data, QWidget* parent)
{
    auto* tab = new QWidget(parent);
    auto* page = new sheets::WorksheetsPage(pupilNamesOf(data), tab);
    // A class's names in one click: the class shown in the window is chosen.
    auto* classChoice = new QComboBox(tab);
    classChoice->setObjectName(QStringLiteral("worksheetClass"));
    classChoice->setMinimumContentsLength(12);
    auto* take = new QPushButton(QStringLiteral("Vložit jména třídy"), tab);
    take->setObjectName(QStringLiteral("classNames"));
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Třída:"), tab));
    row->addWidget(classChoice);
    row->addWidget(take);
    row->addStretch(1);
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row);
    layout->addWidget(page, 1);

    RegisterState& state = data.registry();
    const auto fillClasses = [classChoice, take, &state] {
        const QSignalBlocker block(classChoice);
        classChoice->clear();
        for (int c = 0; c < state.reg().classes().size(); ++c) {
            if (!state.reg().classes().at(c).ended)
                classChoice->addItem(state.reg().classes().at(c).name, c);
        }
        const int at = classChoice->findData(state.scope().schoolClass);
        classChoice->setCurrentIndex(at >= 0 ? at : 0);
        take->setEnabled(classChoice->count() > 0);
    };
    QObject::connect(take, &QPushButton::clicked, page, [page, classChoice, &state] {
        if (!classChoice->currentData().isValid())
            return;
        if (auto* names = page->findChild<QPlainTextEdit*>(QStringLiteral("names")))
            names->setPlainText(classNames(state, classChoice->currentData().toInt()).join(QLatin1Char('\n')));
    });
    // A new folder, a new pupil or a join brings its pupils to pick.
    auto shownPupils = std::make_shared<int>(-1);
    QObject::connect(&state, &RegisterState::viewChanged, page, [page, &data, &state, shownPupils] {
        if (*shownPupils == state.pupils().size())
            return;
        *shownPupils = state.pupils().size();
        page->setPupils(pupilNamesOf(data));
    });
    QObject::connect(&state, &RegisterState::registerChanged, page, [page, &data, shownPupils, fillClasses] {
        *shownPupils = data.registry().pupils().size();
        page->setPupils(pupilNamesOf(data));
        fillClasses();
    });
    fillClasses();
    return tab;
}

} // namespace numlab::teacher
