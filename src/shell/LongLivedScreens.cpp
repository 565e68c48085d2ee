/*
 * Creates the screens that live for the whole run, shows the main menu and deletes them all at the
 * end. The main menu is the only one held here. The others are deleted through the globals
 * SetupForm, HelpForm, Tabulka1Form and Tabulka2Form.
 */
#include "LongLivedScreens.h"

#include "../platform/Stage.h"
#include "../results/TableForms.h"
#include "common/Application.h"
#include "../menus/SelectForm.h"
#include "../menus/SetupForm.h"
#include "menus/HelpForm.h"

#include <QPointer>

namespace numlab {

namespace {
// The QPointer turns null if the main menu is deleted elsewhere. showMainWindow then does nothing,
// and the delete receives null.
QPointer<Screen> g_main;
}

void createMainScreens()
{
    // The main menu is the main window: closing it ends the message loop.
    g_main = new TSelectForm(Stage::instance());
    QObject::connect(g_main, &Screen::closed, [] {
        if (NumlabApplication* app = NumlabApplication::instance())
            app->quit();
    });
    new TSetupForm(Stage::instance());
    new THelpForm(Stage::instance());
}

void createTableScreens()
{
    // Unlike the main screens, these are created without the stage as parent.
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
    delete SetupForm;
    delete HelpForm;
    delete Tabulka1Form;
    delete Tabulka2Form;
}

} // namespace numlab
