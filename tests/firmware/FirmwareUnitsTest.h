// The widget-free units of the firmware upgrade: the packet codec and its receiver, the package, the wizard's
// progress arithmetic and stall rule, and the upload's own thread giving up.
#pragma once

#include <QObject>
#include <QTemporaryDir>

class FirmwareUnitsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void crc32_data();
    void crc32();
    void packetLayout();
    void headerChecks_data();
    void headerChecks();
    void sequenceNumbers();
    void receiver_data();
    void receiver();
    void receiverWaitsForPayload();
    void replies_data();
    void replies();
    void packageUnpacks_data();
    void packageUnpacks();
    void packageOfImageTooLarge();
    void packageFolderIsFresh();
    void packageClaimingMoreThanItHolds_data();
    void packageClaimingMoreThanItHolds();
    void packageOfLongName_data();
    void packageOfLongName();
    void entryNames_data();
    void entryNames();
    void percent_data();
    void percent();
    void stallWatch();
    void uploaderGivesUpWhileLookingForThePort();

private:
    QTemporaryDir m_dir;
};
