/*
 * Wraps a lazily made QTextToSpeech engine behind the speech service, plus a global flag for
 * reading problems aloud unasked. The engine is created on the first call that finds an
 * application, prefers the "speechd" engine and uses a Czech voice when one is offered. sayIfOn
 * goes through speech(), so an installed test service sees its sentences.
 */
#include "Speech.h"
#include "base/Seam.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QTextToSpeech>

namespace numlab {

namespace {
// Off at start; changed only by setSpeechOn.
bool g_speechOn = false;
} // namespace

struct QtSpeech::Private {
    QPointer<QTextToSpeech> engine;
    bool tried = false;

    QTextToSpeech* get()
    {
        // Before the application exists, nothing is marked as tried, so a later call tries again.
        // After one attempt, a failure is not retried.
        if (!tried && qApp) {
            tried = true;
            // Owned by the application, so it goes before the application does.
            const QStringList engines = QTextToSpeech::availableEngines();
            // An empty name lets Qt choose its default engine.
            const QString name = engines.contains(QStringLiteral("speechd")) ? QStringLiteral("speechd") : QString();
            if (!engines.isEmpty())
                engine = new QTextToSpeech(name, qApp);
            if (engine) {
                const QLocale czech(QLocale::Czech, QLocale::Czechia);
                if (engine->availableLocales().contains(czech))
                    engine->setLocale(czech);
            }
        }
        // The QPointer becomes null if the application deletes the engine first.
        return engine;
    }
};

QtSpeech::QtSpeech() : d(new Private) {}

QtSpeech::~QtSpeech()
{
    delete d;
}

bool QtSpeech::available()
{
    QTextToSpeech* engine = d->get();
    // An engine in the Error state counts as unavailable.
    return engine && engine->state() != QTextToSpeech::Error;
}

QString QtSpeech::whyUnavailable()
{
    if (available())
        return QString();
    return QStringLiteral("Předčítání není k dispozici: v počítači neběží služba řeči (speech-dispatcher s hlasem "
                          "espeak-ng).");
}

void QtSpeech::say(const QString& sentence)
{
    if (!available() || sentence.isEmpty())
        return;
    QTextToSpeech* engine = d->get();
    // Stopping first cuts off the sentence still being said.
    engine->stop();
    engine->say(sentence);
}

SpeechService& speech()
{
    return Seam<SpeechService, QtSpeech>::get();
}

void setSpeech(SpeechService* service)
{
    Seam<SpeechService, QtSpeech>::install(service);
}

bool speechOn()
{
    return g_speechOn;
}

void setSpeechOn(bool on)
{
    g_speechOn = on;
}

void sayIfOn(const QString& sentence)
{
    // Empty sentences are skipped even with the option on.
    if (g_speechOn && !sentence.isEmpty())
        speech().say(sentence);
}

} // namespace numlab
