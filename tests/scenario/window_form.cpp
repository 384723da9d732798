// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <cstdlib>
#include <iostream>

#include "message_box_catcher.h"
#include "ui/form1.h"

namespace brevanto::scenario {

namespace {

// Holds the window by value, so a QApplication must exist before one of these is made and must
// outlive it.
class WindowForm final : public ScenarioForm {
 public:
  explicit WindowForm(const Scenario& scenario) {
    // The default locale is process-wide and stays until the next form sets its own. It is in
    // place before the window is shown and before the first click.
    QLocale::setDefault(QLocale(QString::fromStdString(scenario.locale)));
    window_.show();
    // The model is chosen through its option button, as a user would; messages shown by that click
    // are dropped.
    Click(scenario.model == TransistorModel::SeriesModel ? "Option2" : "Option1");
  }

  void SetField(const std::string& control, const std::string& text) override {
    QWidget* widget = Control(control);
    if (auto* box = qobject_cast<QLineEdit*>(widget)) {
      // insert adds at the cursor and keeps the text around it, so the box is emptied first.
      // Unlike a plain assignment it also validates the result.
      box->clear();
      box->insert(QString::fromStdString(text));
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
      label->setText(QString::fromStdString(text));
    }
  }

  std::string Field(const std::string& control) const override {
    QWidget* widget = Control(control);
    if (auto* box = qobject_cast<QLineEdit*>(widget)) return box->text().toStdString();
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text().toStdString();
    return {};
  }

  std::vector<std::string> Click(const std::string& control) override {
    auto* button = qobject_cast<QAbstractButton*>(Control(control));
    if (button == nullptr) Fail(control + " is not a button of the window");
    // Must exist before the click: the handlers run inside click(), and a modal message box would
    // hold it there until something closes the box.
    const MessageBoxCatcher catcher(&window_);
    button->click();
    std::vector<std::string> messages;
    for (const CaughtBox& box : catcher.Boxes()) {
      if (!box.fault.isEmpty()) Fail(control + ": message box " + box.fault.toStdString());
      messages.push_back(box.text.toStdString());
    }
    return messages;
  }

 private:
  // A null result passes through qobject_cast as null: SetField then does nothing, Field gives an
  // empty string and Click ends the driver.
  QWidget* Control(const std::string& name) const {
    return window_.Control(QString::fromStdString(name));
  }

  [[noreturn]] static void Fail(const std::string& what) {
    std::cerr << "brevanto-scenario --window: " << what << "\n";
    std::exit(1);
  }

  ui::Form1 window_;
};

}  // namespace

std::unique_ptr<QApplication> MakeOffscreenApplication(int& argc, char** argv) {
  // A platform already set in the environment wins. The variable must be set before the
  // constructor below, which reads it.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // QApplication keeps the reference to argc and may remove options it knows from the arguments,
  // so both must outlive it.
  return std::make_unique<QApplication>(argc, argv);
}

std::unique_ptr<ScenarioForm> MakeWindowForm(const Scenario& scenario) {
  return std::make_unique<WindowForm>(scenario);
}

}  // namespace brevanto::scenario
