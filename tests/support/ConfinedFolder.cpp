#include "ConfinedFolder.h"

#include <QProcess>
#include <QTemporaryDir>

namespace {

// The whole run inside the namespace. The shell first steps into the folder, which stays its working directory
// (and the program's) below the tmpfs, so the folder's own files can be reached there before and after.
const char* const kScript = R"(set -e
folder=$1; kind=$2; shift 2
cd "$folder"
mount -t tmpfs -o size=64k corvale-test "$folder"
cp -a ./. "$folder"/
if [ "$kind" = ro ]; then mount -o remount,ro "$folder"; fi
if [ "$kind" = full ]; then cat /dev/zero > "$folder/.filler" 2>/dev/null || true; fi
set +e
"$@" &
program=$!
trap 'kill -TERM $program' TERM
wait $program; status=$?
while kill -0 $program 2>/dev/null; do wait $program; status=$?; done
rm -f "$folder/.filler"
find . -mindepth 1 -maxdepth 1 -exec rm -rf {} +
cp -a "$folder"/. ./
exit $status
)";

QStringList Arguments(const QString& sFolder, const QString& sKind, const QString& sProgram,
                      const QStringList& arguments)
{
    return QStringList{"-rm", "sh", "-c", kScript, "sh", sFolder, sKind, sProgram} + arguments;
}

} // namespace

bool ConfinedFolder::IsAvailable(QString* psWhyNot)
{
    QTemporaryDir dir;
    QProcess probe;
    probe.start("unshare", Arguments(dir.path(), "ro", "true", {}));
    const bool bStarted = probe.waitForStarted();
    if (bStarted && probe.waitForFinished(60000) && probe.exitStatus() == QProcess::NormalExit
        && probe.exitCode() == 0)
        return true;
    *psWhyNot = bStarted ? QString("no unprivileged mount namespace here (unshare -rm): %1")
                               .arg(QString::fromLocal8Bit(probe.readAllStandardError()).trimmed())
                         : QString("unshare cannot be started");
    return false;
}

void ConfinedFolder::Start(QProcess& process, const QString& sProgram, const QStringList& arguments) const
{
    process.start("unshare", Arguments(m_sFolder, m_eKind == ReadOnly ? "ro" : "full", sProgram, arguments));
}
