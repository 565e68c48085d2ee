#include "LongLivedScreens.h"

#include "../platform/Stage.h"
#include "../results/TableForms.h"
#include "Application.h"
#include "HelpForm.h"
#include "PlaceholderForm.h"

#include <QPointer>

namespace numlab {

namespace {
QPointer<Screen> g_main;
}

void createMainScreens()
{
    g_main = new TPlaceholderForm(Stage::instance());
    QObject::connect(g_main, &Screen::closed, [] {
        if (NumlabApplication* app = NumlabApplication::instance())
            app->quit();
    });
    new THelpForm(Stage::instance());
}

void createTableScreens()
{
    new TTabulka1Form;
    new TTabulka2Form;
}

void showMainWindow()
{
    if (g_main)
        g_main->showScreen();
}

void destroyLongLivedScreens()
{
    delete g_main;
    delete HelpForm;
    delete Tabulka1Form;
    delete Tabulka2Form;
}

} // namespace numlab
