#pragma once
// The full-screen display mode of the program: 640 x 480 where the display
// can do it, the previous mode back at the end. A process killed while the
// mode is switched leaves a note behind, and the next start puts the recorded
// mode back first.
#include <QString>

namespace numlab {

class DisplayMode {
public:
    virtual ~DisplayMode() = default;
    // Saves the current mode, tests whether 640 x 480 is possible and switches
    // to it. Returns false when the display cannot switch (nothing changed).
    virtual bool switchTo640x480() = 0;
    // Puts the saved mode back when one was saved and it is still possible.
    virtual void restore() = 0;
    // False where no program may set a mode at all in this session (a
    // Wayland compositor decides the modes itself), whatever the card can.
    virtual bool sessionAllowsSwitch() const { return true; }
};

// X11 through the XRandR extension. Without an X display or with a screen
// that has no 640 x 480 size (Xvfb, Wayland) it reports that it cannot switch.
class XRandRDisplayMode : public DisplayMode {
public:
    // stateFile: where the saved mode is recorded while switched.
    explicit XRandRDisplayMode(const QString& stateFile = defaultStateFile());
    bool switchTo640x480() override;
    void restore() override;
    // Only on X11: the program drawn by a Wayland compositor (even with
    // Xwayland beside it) cannot change the monitor's mode.
    bool sessionAllowsSwitch() const override;
    // Restores a mode recorded by a process that did not end cleanly.
    void recoverFromCrash();
    // The same for the default state file, at program start.
    static void recoverFromCrashAtStart() { XRandRDisplayMode().recoverFromCrash(); }
    static QString defaultStateFile();

private:
    QString m_stateFile;
    int m_savedWidth = 0;
    int m_savedHeight = 0;
    int m_savedRate = 0;
    bool m_switched = false;
    bool m_wroteState = false;
};

// Remembers the calls; tests decide whether switching is possible.
class FakeDisplayMode : public DisplayMode {
public:
    bool switchTo640x480() override
    {
        ++switchCalls;
        switched = canSwitch;
        return canSwitch;
    }
    void restore() override
    {
        ++restoreCalls;
        switched = false;
    }
    bool sessionAllowsSwitch() const override { return sessionAllows; }
    bool canSwitch = true;
    bool sessionAllows = true;
    bool switched = false;
    int switchCalls = 0;
    int restoreCalls = 0;
};

DisplayMode& displayMode();
void setDisplayMode(DisplayMode* mode); // caller keeps ownership; nullptr = default

} // namespace numlab
