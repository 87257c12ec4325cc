// Runs the program as a user at a terminal would: no display, the process's
// own environment otherwise, plus any variables given.
#pragma once

#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

struct Ran {
    int status; // -1 when the program did not end normally
    QByteArray out, err;
};

inline Ran run_program(const QString& program, const QStringList& arguments, const QString& workdir = {},
                       const QMap<QString, QString>& environment = {})
{
    QProcess p;
    if (!workdir.isEmpty())
        p.setWorkingDirectory(workdir);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    for (auto it = environment.begin(); it != environment.end(); ++it)
        env.insert(it.key(), it.value());
    p.setProcessEnvironment(env);
    p.start(program, arguments);
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

#ifdef TELLURA_BINARY
inline Ran run_tellura(const QStringList& arguments, const QString& workdir = {},
                       const QMap<QString, QString>& environment = {})
{
    return run_program(QStringLiteral(TELLURA_BINARY), arguments, workdir, environment);
}
#endif
