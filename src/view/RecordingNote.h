// What the note beside a recording being written says about its writer: the process and the boot of the
// system it runs in. A start of the program (of this user or of another sharing the photo folder) tells by it a
// recording that a running program still writes from one that a program left unfinished when it ended.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace RecordingNote {

// The note's text for a recording written by this process.
[[nodiscard]] QByteArray TextOfThisProcess();

enum class Writer {
    Running, // the process that wrote the note still runs
    Ended,   // it ended (or the system was started again since), or the note names no writer
    Unknown, // the note cannot be read: who writes the recording cannot be told
};

// The writer named by a note's text; a text without one (a note of an earlier version, empty) is taken as left by
// a program that ended.
[[nodiscard]] Writer WriterOfText(const QByteArray& text);
// The writer named by the note at sNotePath; only a plain file is read, and only its first few hundred bytes.
[[nodiscard]] Writer WriterOf(const QString& sNotePath);
// The text of the note at sNotePath, read so; nothing when it cannot be read.
[[nodiscard]] std::optional<QByteArray> ReadText(const QString& sNotePath);

// A note's text with the mark that the user was told the recording cannot be read; the writer it names stays.
[[nodiscard]] QByteArray TextTold(const QByteArray& text);
[[nodiscard]] bool IsTold(const QByteArray& text);

} // namespace RecordingNote
