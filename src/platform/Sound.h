#pragma once
// Asynchronous playback of the short wave sounds. A new sound cuts off the
// one still playing. Without an audio device the program stays silent.
#include <QString>
#include <QStringList>

namespace numlab {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Starts the wave file (a native path) and returns at once.
    virtual void play(const QString& path) = 0;
};

// Plays through Qt Multimedia; each file is loaded once and kept.
class QtSoundPlayer : public SoundPlayer {
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;
    void play(const QString& path) override;

private:
    struct Private;
    Private* d;
};

// Remembers what was asked for; used by tests and where no audio is wanted.
class RecordingSoundPlayer : public SoundPlayer {
public:
    void play(const QString& path) override { played << path; }
    QStringList played;
};

SoundPlayer& soundPlayer();
void setSoundPlayer(SoundPlayer* player); // caller keeps ownership; nullptr = default

} // namespace numlab
