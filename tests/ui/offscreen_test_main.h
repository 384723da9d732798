// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// main() for a window test: the offscreen platform unless the caller asked for another,
// so the tests run headless by default and can still be watched on a real display.
#include <QApplication>
#include <QTest>

#define BREVANTO_OFFSCREEN_TEST_MAIN(TestClass)           \
  int main(int argc, char** argv) {                       \
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) { \
      qputenv("QT_QPA_PLATFORM", "offscreen");            \
    }                                                     \
    QApplication app(argc, argv);                         \
    TestClass test;                                       \
    return QTest::qExec(&test, argc, argv);               \
  }
