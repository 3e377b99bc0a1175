// A temporary application directory holding the correction tables and model libraries of the build, set as
// the application directory for as long as it lives. Tests that use it depend on the target sentemp_tables.
#pragma once

#include <QString>
#include <QTemporaryDir>

class TestAppDir {
public:
    TestAppDir();
    ~TestAppDir();
    TestAppDir(const TestAppDir&) = delete;
    TestAppDir& operator=(const TestAppDir&) = delete;

    [[nodiscard]] bool IsValid() const { return m_bValid; }
    [[nodiscard]] QString Path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    bool m_bValid = false;
};
