/*
 * Builds the surroundings the Duo tests run in: a temporary application directory, a simulated
 * camera scenario and a live page. The query functions read the shared sim::Hardware instance, so
 * their answers follow the scenario in use. DuoFrameSink keeps the frames it receives, whose
 * planes ProducedIndex can trace back to a produced frame.
 */
#include "DuoTestHost.h"

#include "AppSettings.h"
#include "FrameContract.h"
#include "PublicDefsData.h"
#include "QOnlineAnalysisWidget.h"
#include "SimSerialCamera.h"

#include <QCoreApplication>

#include <QDir>
#include <QFile>

#include <SimScene.h>

namespace DuoTestHost {

namespace {
constexpr int kTestFps = 100;
}

AppDir::AppDir(const AppDirOptions& options)
    : m_sPath(options.sSubPath.isEmpty() ? m_dir.path() : m_dir.filePath(options.sSubPath))
{
    QDir().mkpath(m_sPath);
    QFile::link(QString(CORVALE_APP_DIR) + "/libcorvale_sim.so", m_sPath + "/libcorvale_sim.so");
    // The simulated VX340SE, a program of its own started from the application directory.
    QFile::link(QString(CORVALE_APP_DIR) + "/" + SimSerialCamera::kProgramName,
                m_sPath + "/" + SimSerialCamera::kProgramName);
    // A given SDK library wins over the other driver options: bDrivers and sDriverLeftOut then
    // have no effect.
    if (!options.sSdkLibrary.isEmpty()) {
        QDir().mkpath(m_sPath + "/dll/dll_x320cduo");
        QFile::copy(options.sSdkLibrary, m_sPath + "/dll/dll_x320cduo/HCUSBSDK.so");
    } else if (options.bDrivers && options.sDriverLeftOut.isEmpty()) {
        QFile::link(QString(CORVALE_APP_DIR) + "/dll", m_sPath + "/dll");
    } else if (options.bDrivers) {
        // Leaving one folder out needs a real dll directory with a link per driver, as a single
        // link would show the build's whole folder.
        const QDir drivers(QString(CORVALE_APP_DIR) + "/dll");
        QDir().mkpath(m_sPath + "/dll");
        for (const QString& sFolder : drivers.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (sFolder != options.sDriverLeftOut)
                QFile::link(drivers.filePath(sFolder), m_sPath + "/dll/" + sFolder);
    }
    // The stream configurations of the cameras beside the Duo (VQ72, VX310Max).
    if (options.bDrivers && options.sSdkLibrary.isEmpty())
        QFile::link(QString(CORVALE_APP_DIR) + "/cfg", m_sPath + "/cfg");
    AppSettings::SetApplicationDirectory(m_sPath);
    // Only a null password leaves the setting unwritten; an empty one that is not null is still
    // written.
    if (!options.sPassword.isNull())
        AppSettings::Write(AppSettings::kVX320CDuoPasswordKey, options.sPassword);
}

// The body runs before m_dir is destroyed, so the settings stop pointing at the temporary folder
// before it is removed.
AppDir::~AppDir() { AppSettings::SetApplicationDirectory(CORVALE_APP_DIR); }

QString DuoDevice(const QString& sExtraJson)
{
    // The extra keys come without braces or a leading comma: "a": 1 makes the text end in "fps":
    // 100, "a": 1}.
    return QString(R"({"model": "VX320CDuo", "password": "%1", "fps": %2%3})")
        .arg(kPassword)
        .arg(kTestFps)
        .arg(sExtraJson.isEmpty() ? QString() : ", " + sExtraJson);
}

void UseDuo(const QTemporaryDir& dir, const QString& sExtraJson)
{
    SimTestHost::UseScenario(dir, SimTestHost::DevicesScenario(DuoDevice(sExtraJson)));
}

void PageDeleter::operator()(QOnlineAnalysisWidget* pPage) const
{
    pPage->slot_setCameraStatus(false, QString(), PublicDefsData::VX320CDuo);
    // Delivers queued frames while the page still exists; Qt discards a deleted receiver's events,
    // and the raw planes in them would leak.
    QCoreApplication::processEvents();
    delete pPage;
}

PagePtr MakePage()
{
    PagePtr pPage(new QOnlineAnalysisWidget);
    pPage->resize(1540, 953);
    pPage->show();
    pPage->SetPageActive(true);
    return pPage;
}

std::shared_ptr<sim::SimCamera> Camera(int nIndex)
{
    const auto cameras = sim::Hardware::Instance().Cameras();
    return nIndex < static_cast<int>(cameras.size()) ? cameras[static_cast<size_t>(nIndex)] : nullptr;
}

std::vector<sim::CallRecord> Calls(const char* pszCall) { return sim::Hardware::Instance().Calls(pszCall); }

QStringList CallNames()
{
    QStringList names;
    for (const sim::CallRecord& call : sim::Hardware::Instance().Calls())
        if (call.sCall != "USB_GetCommandState")
            names << QString::fromStdString(call.sCall);
    return names;
}

long long ProducedIndex(const QByteArray& plane, long long nFrom, int nCamera)
{
    const auto camera = Camera(nCamera);
    if (!camera)
        return -1;
    const uint64_t nHash = sim::PlaneHash(reinterpret_cast<const uint8_t*>(plane.constData()),
                                          static_cast<size_t>(plane.size()));
    // FramesProduced is read anew on each pass, so frames made during the search count too; of
    // equal planes the lowest index from nFrom wins.
    for (long long n = nFrom; n < camera->FramesProduced(); ++n)
        if (camera->PlaneHash(n) == nHash)
            return n;
    return -1;
}

} // namespace DuoTestHost

void DuoFrameSink::slot_cameraFrameReceived(QImage imageSrc, QImage imageDest, uint8_t* pTempData)
{
    // QByteArray copies the bytes here, so the stored frame outlives the delete[] below, which
    // needs a plane allocated with new[].
    frames.append({imageSrc, imageDest,
                   QByteArray(reinterpret_cast<const char*>(pTempData), FrameContract::kTempDataBytes)});
    delete[] pTempData;
}
