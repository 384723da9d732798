// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart_choice.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "ui/check_settings.h"
#include "ui/smith_panel.h"

namespace brevanto::ui {

// Stacks the Smith panel and the polar view behind one combo box whose index is also the page
// index: 0 for Smith, 1 for polar. The kept choice picks the page at construction; from then on a
// change of index turns the page, stores the choice and, for the polar page, emits PolarShown.
ChartChoice::ChartChoice(QWidget* polar, QWidget* parent) : QWidget(parent) {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* row = new QHBoxLayout;
  choice_ = new QComboBox(this);
  choice_->setObjectName(QStringLiteral("matchChart"));
  choice_->addItem(QStringLiteral("Carta di Smith dell'adattamento"));
  choice_->addItem(QStringLiteral("Grafico polare di Γ al collettore"));
  auto* label = new QLabel(QStringLiteral("&Grafico:"), this);
  label->setBuddy(choice_);
  row->addWidget(label);
  row->addWidget(choice_);
  row->addStretch();
  outer->addLayout(row);

  stack_ = new QStackedWidget(this);
  smith_ = new SmithPanel(stack_);
  stack_->addWidget(smith_);
  stack_->addWidget(polar);
  outer->addWidget(stack_, 1);

  // Both indexes are set before the connection below, so restoring a kept 1 neither writes the
  // setting again nor emits PolarShown.
  const int stored = StoredSmithChartShown() ? 0 : 1;
  choice_->setCurrentIndex(stored);
  stack_->setCurrentIndex(stored);
  connect(choice_, &QComboBox::currentIndexChanged, this, [this](int index) {
    stack_->setCurrentIndex(index);
    StoreSmithChartShown(index == 0);
    if (index == 1) emit PolarShown();
  });
}

bool ChartChoice::SmithShown() const {
  return stack_->currentIndex() == 0;
}

}  // namespace brevanto::ui
