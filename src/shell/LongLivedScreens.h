#pragma once
// The screens that live for the whole run, created in the order program start
// needs them: the main window, the setup screen and the help screen while the
// intro shows, then the two results-table screens.
namespace numlab {

void createMainScreens();
void createTableScreens();
// Shows the main window; closing it ends the message loop.
void showMainWindow();
void destroyLongLivedScreens();

} // namespace numlab
