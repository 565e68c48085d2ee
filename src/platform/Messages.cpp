/*
 * Sends every message box through one replaceable service. The box service builds a modal
 * QMessageBox, maps the icon and returns the answer clicked. The recording service stores each
 * request, calls an optional hook and answers from a queue. showMessage is the OK-only shortcut
 * over messages().
 */
#include "Messages.h"
#include "base/Seam.h"
#include "StageWindow.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace numlab {

MessageAnswer BoxMessageService::show(const QString& caption, const QString& text, MessageIcon icon,
                                      MessageButtons buttons)
{
    // Over the stage's window while it is shown, so the box belongs to it
    // (it stays above it) and is centred on the screens; the stage window
    // draws it at the screens' scale.
    StageWindow* stage = StageWindow::instance();
    // Falls back to the active window when the stage window is missing or hidden.
    QMessageBox box(stage && stage->isVisible() ? stage : QApplication::activeWindow());
    box.setWindowTitle(caption);
    QString shownText = text;
    // A "\r" in the text becomes a line break, so "a\rb" shows two lines.
    shownText.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(shownText);
    switch (icon) {
    case MessageIcon::Stop: box.setIcon(QMessageBox::Critical); break;
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
    }
    if (buttons == MessageButtons::Ok) {
        QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.setDefaultButton(ok);
        box.exec();
        // An OK box returns Ok however it was closed.
        return MessageAnswer::Ok;
    }
    QPushButton* yes = box.addButton(QStringLiteral("Ano"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("Ne"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    // Any outcome other than clicking "Ano", including Escape, gives No.
    return box.clickedButton() == yes ? MessageAnswer::Yes : MessageAnswer::No;
}

MessageAnswer RecordingMessageService::show(const QString& caption, const QString& text,
                                            MessageIcon icon, MessageButtons buttons)
{
    shown.push_back({caption, text, icon, buttons});
    if (onShow)
        onShow(shown.back());
    // OK boxes take nothing from the queue. Yes/No boxes take answers front first and get Yes once
    // it is empty.
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    if (answers.empty())
        return MessageAnswer::Yes;
    const MessageAnswer a = answers.front();
    answers.erase(answers.begin());
    return a;
}

MessageService& messages()
{
    return Seam<MessageService, BoxMessageService>::get();
}

void setMessageService(MessageService* service)
{
    Seam<MessageService, BoxMessageService>::install(service);
}

void showMessage(const QString& caption, const QString& text, MessageIcon icon)
{
    messages().show(caption, text, icon, MessageButtons::Ok);
}

} // namespace numlab
