#pragma once
// "Třídy a jména": the register of the folder. Classes are made, renamed,
// ended (a new school year) and removed; pupils are put into a class
// several at once from the pupils not yet in a class, and taken out; names
// of one pupil typed differently are joined, and parted again. Every change
// is written to the folder's register at once (RegisterState).
//
// Controls by objectName: classList, className, addClass, renameClass,
// endClass, removeClass, classPupils, takeOut, unassigned, showAllPupils,
// putIn, allPupils, joinNames, joinedNames, partName, registerMessage.
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace numlab::teacher {

class TeacherData;

class ClassesPage : public QWidget {
    Q_OBJECT
public:
    ClassesPage(TeacherData& data, QWidget* parent = nullptr);

    // The class whose pupils are shown ("" for none).
    QString chosenClass() const;
    void chooseClass(const QString& name);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fill();
    void fillClassPupils();
    void fillUnassigned();
    void fillAllPupils();
    void fillJoined();
    void apply(const std::function<QString(class Register&)>& edit, const QString& done);
    QStringList picked(QListWidget* list) const;

    TeacherData& m_data;
    QListWidget* m_classes;
    QLineEdit* m_name;
    QPushButton* m_end;
    QListWidget* m_classPupils;
    QLabel* m_classPupilsTitle;
    QListWidget* m_unassigned;
    QCheckBox* m_showAll;
    QListWidget* m_allPupils;
    QListWidget* m_joined;
    QLabel* m_message;
    bool m_stale = true;
};

QWidget* createClassesPage(TeacherData& data, QWidget* parent);

} // namespace numlab::teacher
