// The one way the program writes a file (photos, recordings and their notes, CSV, reports, templates, covers,
// PDFs, the settings file). The bytes go into a file made new for them beside the name, exclusively (nothing that
// holds that name, a link, a pipe or a device, is ever opened), under a name only the program makes and held while
// it is written (TemporaryFiles: a start clears one a killed save left), with the mode a plain new file gets there,
// and through that one descriptor only. Once whole, the file takes the name in one step, and only a free name
// (nothing there, not even a link that leads nowhere) or the place of a plain file of this user's that its owner
// may write. A link, a pipe, a folder, another user's file or one its owner made read-only at the name is neither
// written through nor replaced, whenever it comes there: before the check, between the check and the open, or
// before the rename. No link is ever resolved.
#pragma once

#include "DescriptorWriter.h"

#include <QString>

#include <functional>

#include <sys/stat.h>

class FileWriter {
public:
    enum class Result {
        Written,
        NameRefused, // a link, a special file or another user's file holds the name; nothing written
        Protected,   // a file of the user's that its owner may not write (made read-only) holds it; nothing written
        OpenFailed,  // no file could be made beside the name; nothing written
        WriteFailed, // the bytes could not be written whole or put in place; nothing is left of them
    };
    // The moments of a save at which something may come to hold the name or the temporary's, told to the step
    // hook: before the name is looked at, before the temporary is made, once a placeholder holds a new file's name
    // (where the file system cannot rename without replacing), and before the rename.
    enum class Step { Check, Open, Placeholder, Rename };
    // The step, the name, and the temporary's name (empty for a file made in place).
    using StepHook = std::function<void(Step eStep, const QString& sPath, const QString& sTemporaryPath)>;
    // The names a new file may take, in order: path number n (from 0), or an empty text once the row ends.
    using NameRow = std::function<QString(int nSuffix)>;

    // A file that takes sPath: a free name, or the place of a plain file of this user's that its owner may write,
    // whose mode it keeps.
    static FileWriter Replacing(const QString& sPath);
    // The same, written into a temporary file of a fixed name (one that start-up knows to clear away).
    static FileWriter Replacing(const QString& sPath, const QString& sTemporaryPath);
    // A new file that takes the first free name of the row; it never takes the place of anything.
    static FileWriter New(const NameRow& row);

    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // Checks the name and makes the temporary file beside it.
    Result Open();
    // The temporary file, open for writing (after a successful Open): every byte written to it or a failure that
    // fails the commit; and its descriptor.
    [[nodiscard]] QIODevice& File() { return m_file; }
    [[nodiscard]] int Descriptor() const { return m_nFile; }
    // Writes the bytes whole; false, with the system's reason in ErrorText, when it cannot.
    bool Write(const QByteArray& bytes);
    // Takes the name once everything written so far is on the disk; anything else leaves nothing behind.
    Result Commit();
    // Gives up: the temporary file goes (only while it is still the one made here).
    void Cancel();

    // The name the file took.
    [[nodiscard]] const QString& Path() const { return m_sPath; }
    // What failed, for the log.
    [[nodiscard]] const QString& ErrorText() const { return m_sError; }
    // Why a write through File() failed, as the system said it; empty while none did.
    [[nodiscard]] QString WriteErrorText() const { return m_file.HasFailed() ? m_file.ErrorText() : QString(); }

    // Writes the bytes whole at sPath (Replacing).
    static Result WriteWhole(const QString& sPath, const QByteArray& bytes, QString* psError = nullptr);
    // Writes the bytes as a new file of the row (New); the name it took in *psPath.
    static Result WriteNew(const NameRow& row, const QByteArray& bytes, QString* psPath = nullptr,
                           QString* psError = nullptr);
    // Makes the first free name of the row in place, a new empty file open for writing, for a file that is written
    // under its own name as it grows (a recording): its descriptor, which the caller closes, and its name in
    // *psPath; -1 when none could be made, with why in *psError.
    static int CreateInPlace(const NameRow& row, QString* psPath, QString* psError = nullptr);

    // The row of a single name.
    static NameRow OnlyName(const QString& sPath);
    // Whether a plain file of this user's at sPath is one its owner made read-only, which is never replaced.
    [[nodiscard]] static bool IsProtected(const QString& sPath);

    // Tests plant things at a name at each step of a save; the hook runs on the thread of the save.
    static void SetStepHook(StepHook hook);
    // Runs the hook, for the steps that other parts of the writer take (FreeFileName).
    static void RunStepHook(Step eStep, const QString& sPath, const QString& sTemporaryPath);

private:
    FileWriter(const QString& sPath, const QString& sTemporaryPath, const NameRow& row);

    Result Refuse(Result eResult, const QString& sError);
    bool MakeTemporary();
    // Checks the name to be replaced: free, or a plain file of this user's that its owner may write (its facts in
    // *pTarget).
    Result CheckTarget(struct stat* pTarget, bool* pbFree);
    Result PutInPlace();
    Result TakeFreeName(const QString& sPath);
    Result ExchangeWithTarget(const struct stat& target);
    [[nodiscard]] bool IsTemporaryOurs() const;
    void RunHook(Step eStep, const QString& sPath) const;

    QString m_sPath;
    QString m_sTemporaryPath;
    bool m_bFixedTemporary = false;
    NameRow m_row;
    int m_nFile = -1;
    // The temporary's lock (a descriptor of the same open file) stays until its name is given up or taken.
    int m_nHeld = -1;
    DescriptorWriter m_file;
    struct stat m_made {};
    bool m_bMade = false;
    QString m_sError;
};
