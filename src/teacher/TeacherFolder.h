#pragma once
// Which results folder the teacher's program reads: the folder named by HD
// in the pupils' INI file, or the one the teacher chose last (kept in the
// program's own settings, ~/.config/numlab/numlab-ucitel.conf).
#include <QString>

namespace numlab::teacher {

// HD of Zorbeta.ini as a native path; empty when it is not configured.
QString configuredResultsFolder();

// The folder chosen last, or empty.
QString rememberedFolder();
void rememberFolder(const QString& folder);

// The folder whose log was being read when a read last failed or the program
// ended on the way, or empty: set before a folder's log is read, cleared
// once it was read.
QString unreadFolder();
void setUnreadFolder(const QString& folder);

// The folder to open at start: the one chosen last while it still exists,
// else the configured one.
QString startFolder();

} // namespace numlab::teacher
