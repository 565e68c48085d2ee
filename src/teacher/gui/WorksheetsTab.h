#pragma once
// The page "Pracovní listy" of the teacher's window: class sets of
// worksheets, with the pupils of the open folder's log to pick names from.
#include <QWidget>

namespace numlab::teacher {

class TeacherData;

QWidget* createWorksheetsPage(TeacherData& data, QWidget* parent);

} // namespace numlab::teacher
