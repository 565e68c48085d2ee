#pragma once
// Typed errors of numlab. They escape event handlers and reach the main menu's
// program-wide handler, which tells them apart by type.
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace numlab {

class NumlabError : public std::runtime_error {
public:
    explicit NumlabError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

// A picture, data or results file that cannot be opened, read or written.
// Carries the native paths of the files concerned (none when unknown), so the
// message can tell a teacher which of many files to replace or mend.
class FileError : public NumlabError {
public:
    explicit FileError(const QString& message, const QStringList& files = {})
        : NumlabError(message), m_files(files) {}
    QStringList files() const { return m_files; }

private:
    QStringList m_files;
};

// A results file that could not be written (or whose lock could not be
// taken).
class FileWriteError : public FileError {
public:
    FileWriteError(const QString& message, const QStringList& files)
        : FileError(message, files) {}
};

// A text that does not convert to a number (a hand-edited data file, a
// malformed grading table).
class ConversionError : public NumlabError {
public:
    using NumlabError::NumlabError;
};

// Printing was asked for but no printer is installed.
class NoPrinterError : public NumlabError {
public:
    using NumlabError::NumlabError;
};

} // namespace numlab
