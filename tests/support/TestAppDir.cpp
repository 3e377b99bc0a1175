/*
 * Builds a temporary application directory from the build's tables and libraries and makes it the
 * current one until destruction, which resets the directory to an empty string.
 */
#include "TestAppDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "AppSettings.h"

TestAppDir::TestAppDir()
{
    if (!m_dir.isValid())
        return;
    QStringList vFiles;
    for (const char* pFolder : {"device01", "device02", "device03", "device04"}) {
        vFiles << QString("/config/tpform/%1/highF.bin").arg(pFolder)
               << QString("/config/tpform/%1/lowF.bin").arg(pFolder);
    }
    for (const char* pFolder : {"dll_r310", "dll_x310", "dll_x310p"})
        vFiles << QString("/dll/%1/libsentemp.so").arg(pFolder);
    m_bValid = true;
    for (const QString& sRelative : vFiles) {
        QDir().mkpath(QFileInfo(m_dir.path() + sRelative).path());
        // After one failed copy no further file is copied, and IsValid stays false although the
        // directory is still set.
        m_bValid = m_bValid && QFile::copy(QStringLiteral(CORVALE_APP_DIR) + sRelative, m_dir.path() + sRelative);
    }
    AppSettings::SetApplicationDirectory(m_dir.path());
}

TestAppDir::~TestAppDir() { AppSettings::SetApplicationDirectory(QString()); }
