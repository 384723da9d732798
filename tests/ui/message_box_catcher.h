// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Closes the message boxes that a click opens, as a user would with their OK button, and
// records each with what is wrong with it, if anything. Armed for the life of the object:
// create it just before the click. A command's box runs its own modal loop, in which the
// catcher's timer finds it as the active modal widget.
#include <QString>
#include <QTimer>
#include <QWidget>
#include <vector>

namespace brevanto {

struct CaughtBox {
  QString text;
  // Empty when the box is as the window must show it: a QMessageBox owned by the window,
  // modal, with the caption "Brevanto", no icon, the text alone and one OK button.
  QString fault;
};

class MessageBoxCatcher final : public QObject {
  Q_OBJECT

 public:
  explicit MessageBoxCatcher(QWidget* owner);

  const std::vector<CaughtBox>& Boxes() const { return boxes_; }
  QStringList Texts() const;
  QStringList Faults() const;

 private:
  void Poll();

  QWidget* owner_;
  QTimer timer_;
  std::vector<CaughtBox> boxes_;
};

}  // namespace brevanto
