// Correction of measured temperatures for target distance, emissivity and ambient temperature, per camera type,
// through the sentemp correction library and the model's two range tables.
#pragma once

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>

#include <atomic>
#include <memory>

class QLibrary;

// What one successful table load produced. Never changed after it is built; a reload builds a new one, and
// whoever still corrects with the old one keeps it (and its library) alive until done.
struct CorrectTempTables;

// The loaded tables and the parameters at one moment: what a worker corrects a whole calculation with.
// Copying is cheap; a snapshot stays valid whatever happens to the object it was taken from.
class CorrectTempSnapshot {
public:
    CorrectTempSnapshot() = default;

    // Forward correction of a temperature in Celsius. Not loaded, or no table for the gain: *pOut = fTemp, false.
    bool CorrectTempValue(float fTemp, float* pOut) const;
    // Reverse correction of a temperature in the unit nTempUnit (0 Celsius, 1 kelvin, 2 Fahrenheit).
    bool ReverseCorrectTempValue(float fTemp, float* pOut, int nTempUnit) const;

    [[nodiscard]] bool IsLoaded() const { return m_tables != nullptr; }

private:
    friend class CorrectTemp;
    const QByteArray* CurrentTable() const;

    std::shared_ptr<const CorrectTempTables> m_tables;
    float m_fDistance = 0.3f;
    float m_fEmissivity = 0.98f;
    float m_fAtmosphericTemp = 25.0f;
    int m_nGain = 0;
};

class CorrectTemp : public QObject {
    Q_OBJECT
public:
    CorrectTemp();
    ~CorrectTemp() override;

    // GUI thread. Loads the two tables (and, for types 2-4, the model's own library) for a device type. The
    // object is not loaded from the start of the call until a load succeeds. A file that keeps it from correcting
    // (a table missing, of the wrong size or no plain file; the library missing, refused by the rule every driver
    // file is loaded by, or lacking a call) is named in the log.
    bool GetTempCorrectTable(int eDeviceType);
    // GUI thread. The table file whose absence kept the last load from correcting, the first time this object
    // finds that file missing; empty when the last load found its tables, failed otherwise, or the file was
    // already reported.
    QString TakeMissingTableNotice();
    // GUI thread. The correction file (library or table) that is there, or the library that is missing, and kept
    // the last load from correcting, the first time this object finds that file so; empty otherwise.
    QString TakeUnusableFileNotice();

    void SetDistance(float fDistance) { m_fDistance.store(fDistance, std::memory_order_relaxed); }
    void SetEmissivity(float fEmissivity) { m_fEmissivity.store(fEmissivity, std::memory_order_relaxed); }
    void SetAtmosphericTemp(float fTemp) { m_fAtmosphericTemp.store(fTemp, std::memory_order_relaxed); }
    void SetGain(int nGain) { m_nGain.store(nGain, std::memory_order_relaxed); }

    bool CorrectTempValue(float fTemp, float* pOut) const { return Snapshot().CorrectTempValue(fTemp, pOut); }
    bool ReverseCorrectTempValue(float fTemp, float* pOut, int nTempUnit) const
    {
        return Snapshot().ReverseCorrectTempValue(fTemp, pOut, nTempUnit);
    }

    // Any thread; never blocks on a load in progress.
    [[nodiscard]] CorrectTempSnapshot Snapshot() const;
    [[nodiscard]] int DeviceType() const { return m_nDeviceType; }

    // Folder of the device type's tables below the application directory, empty for types without correction.
    [[nodiscard]] static QString TableFolder(int eDeviceType);
    // Folder of the model's own library below the application directory, empty when the imported one serves.
    [[nodiscard]] static QString LibraryFolder(int eDeviceType);

private:
    // pMissingTable receives the path of a table file that is not there, pUnusableFile that of any other file
    // that kept the load from correcting.
    std::shared_ptr<const CorrectTempTables> LoadTables(int eDeviceType, QString* pMissingTable,
                                                        QString* pUnusableFile) const;
    // sFile the first time this object reports it under sKind; empty after.
    QString NoticeOnce(const char* pszKind, const QString& sFile);

    QMutex m_loadMutex;
    std::shared_ptr<const CorrectTempTables> m_tables; // read and replaced with std::atomic_load/_store
    std::atomic<float> m_fDistance{0.3f};
    std::atomic<float> m_fEmissivity{0.98f};
    std::atomic<float> m_fAtmosphericTemp{25.0f};
    std::atomic<int> m_nGain{0};
    int m_nDeviceType = 0;
    QString m_sMissingTable;
    QString m_sUnusableFile;
    QSet<QString> m_reported; // kind and path of each file reported
};
