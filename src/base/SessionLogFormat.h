#pragma once
// What the session log's writer (the pupils' program) and its reader (the
// teacher's program) both know of the log's records.

namespace numlab {

// A record of a session with a mark (right and wrong counts), or of the
// memory game (attempts).
enum class LogVariant { Marked = 1, Attempts = 2 };

} // namespace numlab
