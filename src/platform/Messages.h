#pragma once
// Standard message boxes with Czech captions, texts and buttons. All of them
// go through one service, so tests can read what was shown and answer.
#include <QString>
#include <functional>
#include <vector>

namespace numlab {

enum class MessageIcon { Stop, Information, Warning, Question };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

class MessageService {
public:
    virtual ~MessageService() = default;
    virtual MessageAnswer show(const QString& caption, const QString& text, MessageIcon icon,
                               MessageButtons buttons) = 0;
};

// Real message boxes (QMessageBox) with the buttons "OK", "Ano", "Ne".
class BoxMessageService : public MessageService {
public:
    MessageAnswer show(const QString& caption, const QString& text, MessageIcon icon,
                       MessageButtons buttons) override;
};

// Records every message and answers from a queue (Yes when it runs out).
class RecordingMessageService : public MessageService {
public:
    struct Shown {
        QString caption;
        QString text;
        MessageIcon icon;
        MessageButtons buttons;
    };
    MessageAnswer show(const QString& caption, const QString& text, MessageIcon icon,
                       MessageButtons buttons) override;
    std::vector<Shown> shown;
    std::vector<MessageAnswer> answers;
    std::function<void(const Shown&)> onShow;
};

MessageService& messages();
void setMessageService(MessageService* service); // caller keeps ownership; nullptr = default

// Shortcut: a message with an OK button. "\r" in the text breaks the line.
void showMessage(const QString& caption, const QString& text, MessageIcon icon);

} // namespace numlab
