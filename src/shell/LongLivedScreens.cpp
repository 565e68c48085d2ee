#include "LongLivedScreens.h"

#include "../platform/Stage.h"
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

void createTableScreens() {}

void showMainWindow()
{
    if (g_main)
        g_main->showScreen();
}

void destroyLongLivedScreens()
{
    delete g_main;
    delete HelpForm;
}

} // namespace numlab
