// The answer box's filter: which typed characters pass, which key presses
// give a character, and the repair of a text that is no number. What a
// numbers box keeps is empty, a lone minus sign or a number the check reads.
#include "FuzzInput.h"
#include "controls/GRAlignEdit.h"
#include "exercises/framework/Answers.h"
#include "base/Locale.h"

using namespace numlab;
using namespace numlab::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    EditFilter filter;
    filter.textType = static_cast<TTextType>(in.choice(3));
    filter.onlyPositive = in.choice(2) == 1;
    filter.incDecSeparator = in.choice(2) == 1;
    const int key = in.choice(256) << 16 | in.choice(256) << 8 | in.choice(256);
    const auto modifiers = Qt::KeyboardModifiers::fromInt(in.choice(16) << 25);
    const QString keyText = in.text();
    const QString previous = in.text();
    const QString text = in.text();

    (void)keyCharacter(key, modifiers, keyText);
    for (const QChar c : text)
        (void)acceptsCharacter(filter, c);

    const std::optional<QString> restored = restoredText(filter, text, previous);
    require(!restored || *restored == previous, "the repair put back another text");
    if (filter.textType == TTextType::Numbers && !filter.onlyPositive && !restored && text != previous &&
        !text.isEmpty() && text != QStringLiteral("-"))
        require(readAnswer(text).has_value(), "a numbers box kept a text that is no number");
    return 0;
}
