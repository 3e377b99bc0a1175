/*
 * Opens the firmware wizard from the settings menu and reads, while it is open, whether it takes a
 * camera as connected. The menu first asks for the inserted device, which each test answers
 * through a connected lambda, and the simulated provider decides what a search for an update port
 * can find. Status changes are then sent to the menu's slots and must show in the wizard. The
 * current provider and the serial user are shared by the whole process, so each test has to leave
 * them cleared.
 */
#include "SettingFirmwareTest.h"

#include "AppSettings.h"
#include "DeviceProvider.h"
#include "PublicDefsData.h"
#include "QFirmwareUpdateDialog.h"
#include "QSerialUser.h"
#include "QSettingDialog.h"
#include "SettingTestRig.h"
#include "SimDeviceProvider.h"
#include "SimTestHost.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace PublicDefsData;
using namespace SettingTestRig;

namespace {

// The VX340SE simulator, started in its firmware-update mode, behind the current device provider.
class UpgradeModeCamera
{
public:
    explicit UpgradeModeCamera(const QTemporaryDir& dir)
    {
        // The scenario is chosen before the provider is created, and the provider becomes current
        // only when it is complete.
        SimTestHost::UseScenario(dir, SimTestHost::DevicesScenario(
                                          R"({"model": "VX340SE", "serial": {}, "firmware": {"start": true}})"));
        m_pProvider = std::make_unique<SimDeviceProvider>();
        DeviceProvider::SetCurrent(m_pProvider.get());
    }
    // The destructor's body runs before the members are destroyed, so the current pointer is
    // cleared while the provider still exists.
    ~UpgradeModeCamera() { DeviceProvider::SetCurrent(nullptr); }

private:
    std::unique_ptr<SimDeviceProvider> m_pProvider;
};

// Answers the menu's device query as the main window would.
void AnswerDeviceQuery(QSettingDialog& menu, bool bInsert, DeviceType eType)
{
    // The answer travels back through the reference arguments, so the lambda must run inside the
    // emit; a queued call would come too late.
    QObject::connect(
        &menu, &QSettingDialog::signal_getDeviceInsert, &menu,
        [bInsert, eType](bool& bIsInsert, QString& sName, DeviceType& eDeviceType) {
            bIsInsert = bInsert;
            sName = bInsert ? QStringLiteral("camera") : QString();
            eDeviceType = eType;
        },
        Qt::DirectConnection);
}

bool WizardShowsConnected(const QFirmwareUpdateDialog& wizard)
{
    // The wizard's connection state is read from whether its second step lets the user go on.
    return wizard.findChild<QPushButton*>("btnNextByFUStep2")->isEnabled();
}

void OpenWizard(QSettingDialog& menu, const std::function<void(QFirmwareUpdateDialog&)>& pAnswer)
{
    const QString sBox = AnswerModal([&menu]() { QMetaObject::invokeMethod(&menu, "showFirmwareUpdateDialog"); },
                                     [&pAnswer](QDialog* pBox) {
                                         auto* pWizard = qobject_cast<QFirmwareUpdateDialog*>(pBox);
                                         // A failed check here leaves only this lambda, not the
                                         // test.
                                         QVERIFY(pWizard);
                                         pAnswer(*pWizard);
                                     });
    QCOMPARE(sBox, QStringLiteral("QFirmwareUpdateDialog"));
}

} // namespace

void SettingFirmwareTest::init()
{
    AppSettings::SetApplicationDirectory(CORVALE_APP_DIR);
    QSerialUser::instance().reset();
}

void SettingFirmwareTest::cleanup()
{
    QSerialUser::instance().reset();
}

void SettingFirmwareTest::upgradePortFound()
{
    // Declared before the host, so the menu is destroyed while the provider is still current.
    UpgradeModeCamera camera(m_dir);
    MenuHost host;
    // The query reports no camera and another type, so the VX340SE found below can only come from
    // the port search.
    AnswerDeviceQuery(*host.menu, false, VX310);
    QSignalSpy spyUpgrade(host.menu, &QSettingDialog::signal_startUpgrade);
    QSignalSpy spyEnd(host.menu, &QSettingDialog::signal_endUpgrade);
    QList<bool> shown;
    OpenWizard(*host.menu, [&](QFirmwareUpdateDialog& wizard) {
        QCOMPARE(host.menu->GetFirmwareDialog(), &wizard);
        // The camera already in its update mode was found by its port.
        shown << WizardShowsConnected(wizard);
        QCOMPARE(host.menu->GetDeviceType(), VX340SE);
        // Unplugged and plugged again in its serial form.
        host.menu->slot_setCameraStatusByVX340SE(false);
        shown << WizardShowsConnected(wizard);
        host.menu->slot_setCameraStatusByVX340SE(true);
        shown << WizardShowsConnected(wizard);
        // Another camera is no camera to update.
        host.menu->slot_setCameraStatus(true, QStringLiteral("VX310"), VX310);
        shown << WizardShowsConnected(wizard);
        host.menu->slot_setCameraStatus(true, QStringLiteral("VX340SE"), VX340SE);
        shown << WizardShowsConnected(wizard);
        emit wizard.signal_startUpgrade();
        // The run that asked ends: the request is withdrawn at once, and again when the wizard goes.
        emit wizard.signal_endUpgrade();
        QCOMPARE(spyEnd.count(), 1);
    });
    // The five readings in order: found by port, unplugged, plugged in serially, a VX310 in its
    // place, the VX340SE back.
    QCOMPARE(shown, QList<bool>({true, false, true, false, true}));
    QCOMPARE(spyUpgrade.count(), 1);
    // One end came from the wizard's own signal, the second from its closing.
    QCOMPARE(spyEnd.count(), 2);
    QCOMPARE(spyUpgrade.at(0).at(0).value<DeviceType>(), VX340SE);
    // The wizard is gone: later statuses reach nothing and only the type is kept.
    QVERIFY(!host.menu->GetFirmwareDialog());
    QVERIFY(host.window.findChildren<QFirmwareUpdateDialog*>().isEmpty());
    host.menu->slot_setCameraStatus(true, QStringLiteral("VQ72"), VQ72);
    QCOMPARE(host.menu->GetDeviceType(), VQ72);
}

void SettingFirmwareTest::cameraPresentNeedsNoSearch()
{
    // No simulated provider is set here: the answer to the device query alone must connect the
    // wizard.
    MenuHost host;
    AnswerDeviceQuery(*host.menu, true, VX340SE);
    // Starts as the opposite of the expected value, so a wizard that never opened fails the test.
    bool bConnected = false;
    OpenWizard(*host.menu, [&](QFirmwareUpdateDialog& wizard) { bConnected = WizardShowsConnected(wizard); });
    QVERIFY(bConnected);
    QCOMPARE(host.menu->GetDeviceType(), VX340SE);
}

void SettingFirmwareTest::nothingConnected()
{
    // A scenario without devices: no update port anywhere.
    SimTestHost::UseScenario(m_dir, QStringLiteral(R"({"devices": []})"));
    SimDeviceProvider provider;
    DeviceProvider::SetCurrent(&provider);
    MenuHost host;
    // A camera is present but is not one to update, so the wizard must stay unconnected.
    AnswerDeviceQuery(*host.menu, true, VX310);
    bool bConnected = true;
    OpenWizard(*host.menu, [&](QFirmwareUpdateDialog& wizard) { bConnected = WizardShowsConnected(wizard); });
    // Cleared before the checks, because a failing one returns at once and the provider is a local
    // object.
    DeviceProvider::SetCurrent(nullptr);
    QVERIFY(!bConnected);
    QCOMPARE(host.menu->GetDeviceType(), VX310);
}
