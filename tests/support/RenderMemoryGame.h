#pragma once
// numlab-render's pictures of the memory game (render_memory_game.cpp).
#include <QString>
#include <functional>

class QWidget;

namespace numlab::test {

// Every board size of the range, fresh, during an attempt and cleared, and
// the second results table after a game; each handed to save with its name.
void renderMemoryGame(int range, const std::function<void(QWidget*, const QString&)>& save);

} // namespace numlab::test
