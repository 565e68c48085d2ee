#pragma once
// Problems read aloud: one service through which everything the program says
// goes, so tests see the exact sentences (RecordingSpeech). The real one
// speaks Czech through Qt's text-to-speech module and speech-dispatcher
// (espeak-ng's Czech voice). Where no speech service runs, available() is
// false, whyUnavailable() says so in Czech and nothing is said; the program
// goes on.
//
// Whether the problems are read without being asked (the option on the setup
// screen) is speechOn(); a sentence asked for by a key is said either way.
#include <QString>
#include <QStringList>

namespace numlab {

class SpeechService {
public:
    virtual ~SpeechService() = default;
    virtual bool available() = 0;
    // Why nothing can be said, in Czech (empty while available).
    virtual QString whyUnavailable() = 0;
    // Says the sentence, cutting off the one still being said; returns at once.
    virtual void say(const QString& sentence) = 0;
};

// Qt's text-to-speech through speech-dispatcher, Czech voice; made on first use.
class QtSpeech : public SpeechService {
public:
    QtSpeech();
    ~QtSpeech() override;
    bool available() override;
    QString whyUnavailable() override;
    void say(const QString& sentence) override;

private:
    struct Private;
    Private* d;
};

// Remembers what was said; tests set `isAvailable` to try a missing service.
class RecordingSpeech : public SpeechService {
public:
    bool available() override { return isAvailable; }
    QString whyUnavailable() override { return isAvailable ? QString() : QStringLiteral("Předčítání není k dispozici."); }
    void say(const QString& sentence) override
    {
        if (isAvailable)
            said << sentence;
    }
    bool isAvailable = true;
    QStringList said;
};

SpeechService& speech();
void setSpeech(SpeechService* service); // caller keeps ownership; nullptr = the real one

// The option "read the problems aloud" (off at start).
bool speechOn();
void setSpeechOn(bool on);
// Says the sentence when the option is on and a service is there.
void sayIfOn(const QString& sentence);

} // namespace numlab
