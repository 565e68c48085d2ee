/*
 * A period picker: a combo whose items carry each Period as int data, and two date edits that are
 * shown and used only for the custom period. span() hands the chosen period, today from the
 * program's clock and both dates to periodSpan. changed is emitted when the choice changes and
 * whenever either date changes, even while the dates are hidden.
 */
#include "PeriodChoice.h"

#include "base/Clock.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>

namespace numlab::teacher {

namespace {

QDate today()
{
    return clock().now().date();
}

} // namespace

PeriodChoice::PeriodChoice(const QString& name, Period period, QWidget* parent) : QWidget(parent)
{
    m_choice = new QComboBox(this);
    m_choice->setObjectName(name);
    // The Period travels as item data, so period() and setPeriod() map through data and never
    // through the item's position.
    for (Period p : periods())
        m_choice->addItem(periodCaption(p), int(p));
    // The custom dates start as the first and last day of this month.
    const DateSpan month = monthOf(today());
    m_from = new QDateEdit(month.from, this);
    m_from->setObjectName(name + QStringLiteral("From"));
    m_to = new QDateEdit(month.to, this);
    m_to->setObjectName(name + QStringLiteral("To"));
    auto* dash = new QLabel(QStringLiteral("–"), this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_choice);
    layout->addWidget(m_from);
    layout->addWidget(dash);
    layout->addWidget(m_to);
    for (QDateEdit* edit : {m_from, m_to}) {
        edit->setDisplayFormat(QStringLiteral("d.M.yyyy"));
        edit->setCalendarPopup(true);
        connect(edit, &QDateEdit::dateChanged, this, &PeriodChoice::changed);
    }
    // Shared by the index signal and the constructor, so the dates show only for Period::Custom.
    const auto showDates = [this, dash] {
        const bool custom = this->period() == Period::Custom;
        m_from->setVisible(custom);
        m_to->setVisible(custom);
        dash->setVisible(custom);
    };
    connect(m_choice, &QComboBox::currentIndexChanged, this, [this, showDates] {
        showDates();
        // The tooltip names the days the period takes.
        m_choice->setToolTip(spanText(span()));
        emit changed();
    });
    // If the period is already at the current index, no currentIndexChanged fires, so the
    // visibility and tooltip are set here by hand; when the index does change, changed is emitted
    // during construction.
    setPeriod(period);
    showDates();
    m_choice->setToolTip(spanText(span()));
}

Period PeriodChoice::period() const
{
    return Period(m_choice->currentData().toInt());
}

void PeriodChoice::setPeriod(Period period)
{
    // A period not in periods() gives findData -1, which leaves the combo with no current item.
    m_choice->setCurrentIndex(m_choice->findData(int(period)));
}

void PeriodChoice::setCustom(const QDate& from, const QDate& to)
{
    // Dates are set before the period, so the span is right when the choice changes; this call can
    // emit changed up to three times.
    m_from->setDate(from);
    m_to->setDate(to);
    setPeriod(Period::Custom);
}

DateSpan PeriodChoice::span() const
{
    return periodSpan(period(), today(), m_from->date(), m_to->date());
}

QString PeriodChoice::caption() const
{
    // Whole time has no days to name, custom shows only its days, and every other period shows its
    // caption followed by its days.
    if (period() == Period::All)
        return periodCaption(Period::All);
    if (period() == Period::Custom)
        return spanText(span());
    return QStringLiteral("%1 (%2)").arg(periodCaption(period()), spanText(span()));
}

} // namespace numlab::teacher
