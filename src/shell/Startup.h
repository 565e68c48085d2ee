#pragma once
// Program start and shutdown of numlab.
#include "StartOptions.h"

#include <QString>

namespace numlab {

class NumlabApplication;

// The checks made before anything is shown: configuration, five pictures of
// the data directory, five results files. Returns true when all pass;
// otherwise shows the message of the first failure.
bool checkInstallation();

// Runs the whole program after the application object exists and the shared
// module is loaded; returns the exit code.
int startProgram(NumlabApplication& app, const StartOptions& options = {});

// The information message when --switch-display cannot switch: why (the
// graphics card, or a session where no program sets the mode) and how the
// program goes on (in a window, or on the whole screen with its screens
// scaled up).
QString displaySwitchFailedText(bool inWindow, bool sessionAllowsSwitch);

// Tests follow program start through this hook: it is called with the name
// of each step as it is reached ("intro shown", "main screens created",
// "intro closed", "table screens created", "message loop", "ended").
extern void (*startTrace)(const char* step);

// The title every copy of the program carries; the instance lock is named
// after it.

} // namespace numlab
