#pragma once
// The pupil's name box of the setup screen. The name ends up in the results
// tables (fields separated by "|") and the session log (code page 1250), so
// the box takes at most 35 characters and refuses "|", line breaks, other
// control characters and characters code page 1250 cannot hold, whichever
// way the text gets in (typing, paste, input methods).
//
// The setup screen reaches the box only through these functions, so another
// edit class can take its place here.
#include <QString>
#include <QValidator>

class QLineEdit;
class QWidget;

namespace numlab {

// The longest pupil name the setup screen takes.
constexpr int MaxPupilNameLength = 35;

// The name as the box keeps it: refused characters dropped, cut to 35.
QString cleanPupilName(const QString& text);

class PupilNameValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

// The name box "EJmeno": no frame, white, at most 35 characters.
QLineEdit* createNameEdit(QWidget* parent);
QString nameText(const QLineEdit* edit);
void setNameText(QLineEdit* edit, const QString& text);

} // namespace numlab
