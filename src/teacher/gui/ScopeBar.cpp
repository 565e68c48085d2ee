/*
 * Builds the line with a class choice and a period choice, and turns every change in either into a
 * new Scope set on the register state. The class list is built again whenever the register's
 * classes change, and the current choice is kept by its item data.
 */
#include "ScopeBar.h"

#include "PeriodChoice.h"
#include "RegisterState.h"
#include "TeacherData.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

namespace numlab::teacher {

ScopeBar::ScopeBar(TeacherData& data, QWidget* parent) : QWidget(parent), m_data(data)
{
    m_class = new QComboBox(this);
    m_class->setObjectName(QStringLiteral("scopeClass"));
    m_class->setMinimumContentsLength(16);
    m_period = new PeriodChoice(QStringLiteral("scopePeriod"), Period::All, this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Třída:"), this));
    layout->addWidget(m_class);
    layout->addSpacing(12);
    layout->addWidget(new QLabel(QStringLiteral("Období:"), this));
    layout->addWidget(m_period);
    layout->addStretch(1);
    connect(m_class, &QComboBox::currentIndexChanged, this, &ScopeBar::apply);
    connect(m_period, &PeriodChoice::changed, this, &ScopeBar::apply);
    connect(&data.registry(), &RegisterState::registerChanged, this, &ScopeBar::fillClasses);
    fillClasses();
}

void ScopeBar::fillClasses()
{
    const Register& reg = m_data.registry().reg();
    const int chosen = m_data.registry().scope().schoolClass;
    // Without the blocker, clear() and the refill would call apply() with a passing index and
    // reset the scope to every pupil.
    const QSignalBlocker block(m_class);
    m_class->clear();
    m_class->addItem(QStringLiteral("Všechny třídy"), Scope::Everybody);
    for (int c = 0; c < reg.classes().size(); ++c) {
        const SchoolClass& sc = reg.classes().at(c);
        m_class->addItem(sc.ended ? QStringLiteral("%1 (ukončená)").arg(sc.name) : sc.name, c);
    }
    if (!reg.classes().isEmpty())
        m_class->addItem(QStringLiteral("Žáci bez třídy"), Scope::NoClass);
    // Classes are found by their item data, the index into reg.classes(); when the chosen value is
    // no longer listed, the first entry, every class, is taken.
    const int at = m_class->findData(chosen);
    m_class->setCurrentIndex(at >= 0 ? at : 0);
}

void ScopeBar::apply()
{
    Scope scope;
    // The item data is a class index or one of Scope's special values, so it can be stored
    // directly as schoolClass.
    scope.schoolClass = m_class->currentData().isValid() ? m_class->currentData().toInt() : Scope::Everybody;
    scope.span = m_period->span();
    m_data.registry().setScope(scope);
}

} // namespace numlab::teacher
