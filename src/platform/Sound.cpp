/*
 * Plays wave files through QSoundEffect, keeping one effect per path until the player is
 * destroyed. The first call checks once for an audio output; without one, every later request is
 * ignored. Starting a sound stops the current one when it differs.
 */
#include "Sound.h"
#include "base/Seam.h"


#include <QFileInfo>
#include <QHash>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <QtGlobal>

namespace numlab {

struct QtSoundPlayer::Private {
    QHash<QString, QSoundEffect*> effects;
    QSoundEffect* current = nullptr;
    bool checked = false;
    bool haveDevice = false;
};

QtSoundPlayer::QtSoundPlayer() : d(new Private) {}

QtSoundPlayer::~QtSoundPlayer()
{
    qDeleteAll(d->effects);
    delete d;
}

void QtSoundPlayer::play(const QString& path)
{
    if (!d->checked) {
        d->checked = true;
        d->haveDevice = !QMediaDevices::audioOutputs().isEmpty();
        if (!d->haveDevice)
            qWarning("numlab: no audio output device, sounds stay silent");
    }
    // A missing file returns before anything is cached.
    if (!d->haveDevice || !QFileInfo(path).isFile())
        return;
    // Fills the hash slot in place, so each path gets one effect.
    QSoundEffect*& effect = d->effects[path];
    if (!effect) {
        effect = new QSoundEffect;
        effect->setSource(QUrl::fromLocalFile(path));
    }
    if (d->current && d->current != effect)
        d->current->stop();
    d->current = effect;
    // Stopping first makes a repeated sound restart from its beginning.
    effect->stop();
    effect->play();
}

SoundPlayer& soundPlayer()
{
    return Seam<SoundPlayer, QtSoundPlayer>::get();
}

void setSoundPlayer(SoundPlayer* player)
{
    Seam<SoundPlayer, QtSoundPlayer>::install(player);
}

} // namespace numlab
