// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a program as a shell would, with its standard input and environment, and gives
// what it printed and its exit status.
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <string>

namespace brevanto::testing {

struct ProgramRun {
  int status = -1;
  std::string out;
  std::string err;
};

// locale: the LC_ALL the program sees ("C.UTF-8" unless told); unset: variables taken out
// of its environment; set: "NAME=value" put into it.
inline ProgramRun RunProgram(const QString& program, const QStringList& arguments,
                             const std::string& input = {}, const QString& locale = "C.UTF-8",
                             const QStringList& unset = {}, const QStringList& set = {}) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("LC_ALL", locale);
  for (const QString& name : unset) environment.remove(name);
  for (const QString& variable : set) {
    environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
  }
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  ProgramRun run;
  if (!process.waitForStarted(10000)) return run;
  process.write(input.data(), static_cast<qint64>(input.size()));
  process.closeWriteChannel();
  if (!process.waitForFinished(30000)) {
    process.kill();
    process.waitForFinished();
    return run;
  }
  run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.out = process.readAllStandardOutput().toStdString();
  run.err = process.readAllStandardError().toStdString();
  return run;
}

inline ProgramRun RunCli(const QStringList& arguments, const std::string& input = {},
                         const QString& locale = "C.UTF-8", const QStringList& unset = {},
                         const QStringList& set = {}) {
  return RunProgram(BREVANTO_CLI, arguments, input, locale, unset, set);
}

}  // namespace brevanto::testing
