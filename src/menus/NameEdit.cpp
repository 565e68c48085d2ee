/*
 * Filters pupil names one character at a time. allowedInName refuses surrogates, control
 * characters and "|", accepts ASCII, and accepts any other character only when a round trip
 * through code page 1250 gives it back unchanged. cleanPupilName applies the filter and then cuts
 * the result to MaxPupilNameLength. The validator rewrites the box text through it, and
 * setNameText cleans text that code sets.
 */
#include "NameEdit.h"

#include "base/TextFile.h"
#include "base/ExerciseCatalogue.h"

#include <QLineEdit>

namespace numlab {

namespace {

bool allowedInName(QChar c)
{
    // A character outside the basic plane arrives as two surrogates; both are refused, so it is
    // dropped whole.
    if (c.isSurrogate() || c.category() == QChar::Other_Control || c == QLatin1Char('|'))
        return false;
    if (c.unicode() < 0x80)
        return true;
    // Representable in code page 1250: it comes back unchanged.
    const QString one(c);
    return fromCp1250(toCp1250(one)) == one;
}

} // namespace

QString cleanPupilName(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (allowedInName(c))
            out += c;
    }
    // The cut comes after filtering, so refused characters do not use up any of the 35.
    return out.left(MaxPupilNameLength);
}

QValidator::State PupilNameValidator::validate(QString& input, int& pos) const
{
    // Drop what is refused before the cursor first, so the cursor stays
    // behind the characters that were just typed or pasted.
    const QString before = cleanPupilName(input.left(pos));
    const QString all = cleanPupilName(input);
    if (all != input) {
        input = all;
        // Example: input "ab|c" with pos 3 gives before "ab" and all "abc", so the cursor moves to
        // 2, right after "b". The min keeps pos inside the text when the cut shortened it.
        pos = static_cast<int>(std::min(before.size(), all.size()));
    }
    // The result is always Acceptable because anything refused has already been removed from
    // input.
    return Acceptable;
}

QLineEdit* createNameEdit(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("EJmeno"));
    edit->setFrame(false);
    edit->setMaxLength(MaxPupilNameLength);
    edit->setValidator(new PupilNameValidator(edit));
    edit->setFocusPolicy(Qt::StrongFocus);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    edit->setPalette(palette);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    edit->setFont(font);
    return edit;
}

QString nameText(const QLineEdit* edit)
{
    // A null edit reads as an empty name.
    return edit ? edit->text() : QString();
}

void setNameText(QLineEdit* edit, const QString& text)
{
    if (edit)
        edit->setText(cleanPupilName(text));
}

} // namespace numlab
