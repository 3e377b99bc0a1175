// A folder that a started program finds read-only or full, so that its writes there really fail (root ignores
// file modes, a file system refuses everyone). The program runs in a mount namespace of its own, made without
// privileges through a user namespace (unshare -rm), where a small tmpfs covers the folder: it is given the
// folder's files, then made read-only or filled to the last block. When the program has ended, what the folder
// holds then is copied back into the real folder for the test to look at (the filler left out).
#pragma once

#include <QString>
#include <QStringList>

class QProcess;

class ConfinedFolder
{
public:
    enum Kind { ReadOnly, Full };

    ConfinedFolder(const QString& sFolder, Kind eKind) : m_sFolder(sFolder), m_eKind(eKind) {}

    // Whether this machine lets an unprivileged process do so; if not, why not.
    [[nodiscard]] static bool IsAvailable(QString* psWhyNot);

    // Starts the program inside. A SIGTERM to the process is passed on to the program, and the process ends with
    // the program's exit status once the folder's files are back.
    void Start(QProcess& process, const QString& sProgram, const QStringList& arguments = QStringList()) const;

private:
    QString m_sFolder;
    Kind m_eKind;
};
