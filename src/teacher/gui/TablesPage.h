#pragma once
// The results tables of the folder: the ten best of each exercise and range
// (and of the memory game), read with the program's own table reader.
#include "PageParts.h"

class QComboBox;
class QLabel;
class QStandardItemModel;
class QTableView;

namespace numlab::teacher {

class TablesPage : public LivePage {
    Q_OBJECT
public:
    TablesPage(TeacherData& data, QWidget* parent = nullptr);
    void refresh() override;

private:
    void showTable();

    QComboBox* m_choice;
    QLabel* m_message;
    QStandardItemModel* m_rows;
    QTableView* m_table;
};

QWidget* createTablesPage(TeacherData& data, QWidget* parent);

} // namespace numlab::teacher
