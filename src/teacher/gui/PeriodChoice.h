#pragma once
// A period to choose: "celé období", "tento týden" ... "vlastní" (two dates,
// shown only then). Today is the program's clock's, so tests can fix it.
#include "../register/Periods.h"

#include <QWidget>

class QComboBox;
class QDateEdit;

namespace numlab::teacher {

class PeriodChoice : public QWidget {
    Q_OBJECT
public:
    // Controls by objectName: name (the choice), name + "From", name + "To".
    PeriodChoice(const QString& name, Period period, QWidget* parent = nullptr);

    Period period() const;
    void setPeriod(Period period);
    void setCustom(const QDate& from, const QDate& to);
    DateSpan span() const;
    // "toto pololetí (1.2.2025–31.8.2025)"
    QString caption() const;

Q_SIGNALS:
    void changed();

private:
    QComboBox* m_choice;
    QDateEdit* m_from;
    QDateEdit* m_to;
};

} // namespace numlab::teacher
