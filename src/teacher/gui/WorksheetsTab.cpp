#include "WorksheetsTab.h"

#include "TeacherData.h"
#include "teacher/gui/WorksheetsPage.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace numlab::teacher {

namespace {

// The pupils of the log in Czech order, each name once.
QStringList pupilsOf(const TeacherData& data)
{
    QStringList names;
    const TextSet& pupils = data.data().pupils;
    for (int id = 0; id < pupils.size(); ++id) {
        const QString name = pupils.text(id).trimmed();
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    }
    QCollator czech{QLocale(QLocale::Czech, QLocale::CzechRepublic)};
    std::sort(names.begin(), names.end(), [&](const QString& a, const QString& b) { return czech.compare(a, b) < 0; });
    return names;
}

} // namespace

QWidget* createWorksheetsPage(TeacherData& data, QWidget* parent)
{
    auto* page = new sheets::WorksheetsPage(pupilsOf(data), parent);
    // A new folder or a newly finished session brings its pupils to pick.
    QObject::connect(&data, &TeacherData::folderOpened, page, [page, &data] { page->setPupils(pupilsOf(data)); });
    QObject::connect(&data, &TeacherData::recordsAdded, page, [page, &data] { page->setPupils(pupilsOf(data)); });
    return page;
}

} // namespace numlab::teacher
