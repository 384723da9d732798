// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/check_window.h"

#include <QChartView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPolarChart>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>
#include <span>

#include "charts/reflection_chart.h"
#include "charts/return_loss_chart.h"
#include "charts/smith_chart.h"
#include "entry/field_names.h"
#include "formats/utf8.h"
#include "ui/build_panel.h"
#include "ui/chart_choice.h"
#include "ui/check_settings.h"
#include "ui/check_widgets.h"
#include "ui/design_files.h"
#include "ui/enter_presses.h"
#include "ui/filter_panel.h"
#include "ui/screen_fit.h"
#include "ui/smith_panel.h"
#include "ui/tuning_panel.h"
#include "views/band_reading.h"
#include "views/build_notes.h"
#include "views/chart_summaries.h"
#include "views/field_figures.h"
#include "views/filter_view.h"
#include "views/tuning_view.h"

namespace brevanto::ui {

namespace {

// A heading, a table of figures and what stands below it, as one column of the window.
QVBoxLayout* Panel(QLabel* heading, QTableWidget* table, std::initializer_list<QLabel*> below) {
  auto* panel = new QVBoxLayout;
  panel->addWidget(heading);
  panel->addWidget(table);
  for (QLabel* label : below) panel->addWidget(label);
  panel->addStretch();
  return panel;
}

// Colours a frame by whether its widget has the focus.
class FocusFrame final : public QObject {
 public:
  using QObject::QObject;
  static void Paint(QFrame& frame, bool focused) {
    QPalette palette = frame.palette();
    palette.setColor(QPalette::WindowText,
                     palette.color(focused ? QPalette::Highlight : QPalette::Window));
    frame.setPalette(palette);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
      Paint(*static_cast<QFrame*>(watched), event->type() == QEvent::FocusIn);
    }
    return false;
  }
};

QChartView* ChartView(const QString& name, const QString& accessible, double scale,
                      QWidget* parent) {
  auto* view = new QChartView(parent);
  view->setObjectName(name);
  view->setAccessibleName(accessible);
  view->setRenderHint(QPainter::Antialiasing);
  view->setFocusPolicy(Qt::StrongFocus);
  // A chart in the Tab chain shows when it holds the focus: a plain frame in the window's
  // colour that turns to the highlight's. (A style sheet would do it too, at about 8 ms
  // more a band edit.)
  view->setFrameStyle(QFrame::Box | QFrame::Plain);
  view->setLineWidth(2);
  view->installEventFilter(new FocusFrame(view));
  FocusFrame::Paint(*view, false);
  // Room for the axes' labels and the circles' names, which grow with the font.
  view->setMinimumSize(ScaledPixels(380, scale), ScaledPixels(320, scale));
  return view;
}

// Gives the view its chart. The view owns the new chart but not the empty one it was made
// with, which would leak.
void SetChart(QChartView& view, QChart* chart) {
  QChart* old = view.chart();
  view.setChart(chart);
  delete old;
}

QLineEdit* BandEdit(const QString& name, const QString& accessible, double scale, QWidget* parent) {
  return InputBox(name, accessible, ScaledPixels(90, scale), parent);
}

}  // namespace

CheckWindow::CheckWindow(const FormFields& fields, const ResultRecords& records, QWidget* parent)
    : CheckPanel(parent, Qt::Window), fields_(fields), records_(records) {
  setObjectName(QStringLiteral("CheckWindow"));
  setWindowTitle(QStringLiteral("Brevanto : verifica della rete"));
  setAccessibleName(windowTitle());
  BuildLayout();
  // Room for both charts side by side with the tables below, at the window's font; never
  // more than the screen it opens on has, where the pages scroll instead.
  const double scale = FontScale(*this);
  const QSize room = ClientRoom(*this).size();
  setMinimumSize(QSize(ScaledPixels(900, scale), ScaledPixels(680, scale)).boundedTo(room));
  resize(QSize(ScaledPixels(1180, scale), ScaledPixels(860, scale)).boundedTo(room));
  // The size and place it was closed with, as far as this screen has room for them.
  restoreGeometry(StoredWindowGeometry());
  resize(size().boundedTo(room));
  KeepOnScreen(*this);
  Refresh();
}

void CheckWindow::closeEvent(QCloseEvent* event) {
  StoreWindowGeometry(saveGeometry());
  StoreBuildTexts(build_->GoodTexts());
  StoreFilterTexts(filter_->GoodTexts());
  StoreTuningTexts(tuning_->GoodTexts());
  CheckPanel::closeEvent(event);
}

void CheckWindow::BuildLayout() {
  auto* outer = new QVBoxLayout(this);

  gap_ = new QLabel(this);
  gap_->setObjectName(QStringLiteral("gap"));
  gap_->setAccessibleDescription(QStringLiteral("Che cosa manca per la verifica"));
  gap_->setWordWrap(true);
  gap_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  gap_->setMargin(8);
  gap_->setFocusPolicy(Qt::TabFocus);
  outer->addWidget(gap_);

  // The check of the network on one page, the parts as built on the other. Each page
  // scrolls where the window is smaller than it: on a small screen, or at a large font.
  const double scale = FontScale(*this);
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("pages"));
  tabs_->setAccessibleName(QStringLiteral("Pagine della verifica"));
  auto* figures_page = new QScrollArea(tabs_);
  figures_page->setObjectName(QStringLiteral("figuresPage"));
  figures_page->setWidgetResizable(true);
  figures_page->setFrameShape(QFrame::NoFrame);
  // Not a Tab stop of its own: the page scrolls to the control that takes the focus.
  figures_page->setFocusPolicy(Qt::NoFocus);
  figures_page->setAccessibleName(QStringLiteral("Verifica della rete"));
  figures_ = new QWidget(figures_page);
  auto* figures = new QVBoxLayout(figures_);
  figures_page->setWidget(figures_);
  tabs_->addTab(figures_page, QStringLiteral("Verifica della rete"));
  auto* build_page = new QScrollArea(tabs_);
  build_page->setWidgetResizable(true);
  build_page->setFrameShape(QFrame::NoFrame);
  // Tab goes to the boxes inside, which the area scrolls into view; the area itself is no
  // stop.
  build_page->setFocusPolicy(Qt::NoFocus);
  build_page->setAccessibleName(FromUtf8(kBuildHeading));
  build_ = new BuildPanel(build_page);
  std::vector<BuildInput> reset;
  const BuildTexts kept = StoredBuildTexts(reset);
  build_->SetKeptTexts(kept, reset);
  build_page->setWidget(build_);
  connect(build_, &BuildPanel::ValuesEdited, this, &CheckWindow::BuildEdited);
  tabs_->addTab(build_page, QStringLiteral("&Realizzazione dei componenti"));
  auto* tuning_page = new QScrollArea(tabs_);
  tuning_page->setWidgetResizable(true);
  tuning_page->setFrameShape(QFrame::NoFrame);
  tuning_page->setFocusPolicy(Qt::NoFocus);
  tuning_page->setAccessibleName(FromUtf8(kTuningHeading));
  tuning_ = new TuningPanel(tuning_page);
  tuning_->SetTexts(StoredTuningTexts());
  tuning_page->setWidget(tuning_);
  connect(tuning_, &TuningPanel::ValuesEdited, this,
          [this] { StoreTuningTexts(tuning_->GoodTexts()); });
  tabs_->addTab(tuning_page, QStringLiteral("Taratura e t&olleranze"));
  auto* filter_page = new QScrollArea(tabs_);
  filter_page->setWidgetResizable(true);
  filter_page->setFrameShape(QFrame::NoFrame);
  filter_page->setFocusPolicy(Qt::NoFocus);
  filter_page->setAccessibleName(QStringLiteral("Filtro passa-basso"));
  filter_ = new FilterPanel(filter_page);
  filter_->SetTexts(StoredFilterTexts());
  filter_page->setWidget(filter_);
  connect(filter_, &FilterPanel::ValuesEdited, this, &CheckWindow::FilterEdited);
  tabs_->addTab(filter_page, QStringLiteral("&Filtro passa-basso"));
  outer->addWidget(tabs_, 1);

  network_ = Paragraph(QString(), figures_);
  network_->setObjectName(QStringLiteral("network"));
  network_->setAccessibleDescription(QStringLiteral("La rete verificata"));
  figures->addWidget(network_);
  // The losses switch holds for every response of the check: on the first page.
  filter_->LossesBox()->setParent(figures_);
  filter_->LossesBox()->show();
  figures->addWidget(filter_->LossesBox());

  figures->addLayout(BuildBand());

  auto* charts = new QHBoxLayout;
  return_loss_ =
      ChartView(QStringLiteral("returnLossChart"),
                QStringLiteral("Grafico della perdita di ritorno nella banda"), scale, figures_);
  reflection_ =
      ChartView(QStringLiteral("reflectionChart"),
                QStringLiteral("Grafico polare del coefficiente di riflessione"), scale, figures_);
  // The views own their charts, which keep their series from one band to the next.
  return_loss_chart_ = new charts::ReturnLossChart;
  SetChart(*return_loss_, return_loss_chart_);
  reflection_chart_ = new charts::ReflectionChart;
  SetChart(*reflection_, reflection_chart_);
  charts->addWidget(return_loss_, 1);
  match_chart_ = new ChartChoice(reflection_, figures_);
  // The polar chart is drawn only while it is the one shown.
  connect(match_chart_, &ChartChoice::PolarShown, this, [this] {
    if (view_) reflection_chart_->Plot(view_.design, view_.band);
  });
  charts->addWidget(match_chart_, 1);
  // The chart's spread and the tuning at the bench take the tuning page's inputs as typed.
  match_chart_->Smith().SetSpread(tuning_->Inputs());
  connect(tuning_, &TuningPanel::InputsChanged, this,
          [this] { match_chart_->Smith().SetSpread(tuning_->Inputs()); });
  figures->addLayout(charts, 1);
  band_refused_ = WarningParagraph(figures_);
  band_refused_->setObjectName(QStringLiteral("refused_band"));
  figures->addWidget(band_refused_);

  BuildTables(*figures);
  outer->addLayout(BuildButtons());
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
}

QBoxLayout* CheckWindow::BuildBand() {
  auto* band = new QHBoxLayout;
  band->addWidget(Heading(FromUtf8(kBandHeading) + QLatin1Char(':'), figures_));
  const double scale = FontScale(*this);
  from_ = BandEdit(QStringLiteral("bandFrom"), QStringLiteral("Da, frequenza iniziale [MHz]"),
                   scale, figures_);
  to_ = BandEdit(QStringLiteral("bandTo"), QStringLiteral("A, frequenza finale [MHz]"), scale,
                 figures_);
  points_ = BandEdit(QStringLiteral("bandPoints"), QStringLiteral("Punti, numero di frequenze"),
                     scale, figures_);
  const std::array<std::pair<QString, QLineEdit*>, 3> boxes{{{QStringLiteral("&Da"), from_},
                                                             {QStringLiteral("&A"), to_},
                                                             {QStringLiteral("&Punti"), points_}}};
  for (const auto& [caption, box] : boxes) {
    auto* label = new QLabel(caption, figures_);
    label->setBuddy(box);
    band->addWidget(label);
    band->addWidget(box);
    if (box != points_) band->addWidget(new QLabel(QStringLiteral("MHz"), figures_));
    band->addSpacing(8);
    connect(box, &QLineEdit::textEdited, this, &CheckWindow::BandEdited);
  }
  band_message_ = new QLabel(figures_);
  band_message_->setObjectName(QStringLiteral("bandMessage"));
  band_message_->setAccessibleDescription(QStringLiteral("Messaggio sulla banda"));
  QPalette warning = band_message_->palette();
  warning.setColor(QPalette::WindowText, QColor(0xa5, 0x1d, 0x2d));
  band_message_->setPalette(warning);
  band->addWidget(band_message_, 1);
  return band;
}

void CheckWindow::BuildTables(QVBoxLayout& figures) {
  match_heading_ = Heading(QString(), figures_);
  match_ = FigureTable(QStringLiteral("match"),
                       QStringLiteral("Adattamento alla frequenza di progetto"), figures_);

  stress_heading_ = Heading(QString(), figures_);
  stress_ = FigureTable(QStringLiteral("stress"), FromUtf8(kStressHeading), figures_);
  stress_gap_ = Paragraph(QString(), figures_);
  stress_gap_->setObjectName(QStringLiteral("stressGap"));
  stress_note_ = Paragraph(FromUtf8(kC1RatingNote), figures_);
  stale_stress_note_ = Paragraph(FromUtf8(kStaleStressNote), figures_);
  stale_stress_note_->setObjectName(QStringLiteral("staleStressNote"));

  harmonics_ = FigureTable(QStringLiteral("harmonics"), FromUtf8(kHarmonicsHeading), figures_);
  harmonics_warning_ = Paragraph(QString(), figures_);
  harmonics_warning_->setObjectName(QStringLiteral("harmonicsWarning"));
  QPalette warning = harmonics_warning_->palette();
  warning.setColor(QPalette::WindowText, QColor(0xa5, 0x1d, 0x2d));
  harmonics_warning_->setPalette(warning);

  auto* tables = new QHBoxLayout;
  tables->addLayout(Panel(match_heading_, match_, {}), 5);
  tables->addLayout(
      Panel(stress_heading_, stress_, {stress_gap_, stale_stress_note_, stress_note_}), 5);
  tables->addLayout(Panel(Heading(FromUtf8(kHarmonicsHeading), figures_), harmonics_,
                          {harmonics_warning_, Paragraph(FromUtf8(kHarmonicMeaning), figures_)}),
                    4);
  figures.addLayout(tables);

  series_note_ = Paragraph(FromUtf8(kSeriesModelNote), figures_);
  series_note_->setObjectName(QStringLiteral("seriesNote"));
  figures.addWidget(series_note_);
}

QBoxLayout* CheckWindow::BuildButtons() {
  auto* buttons = new QHBoxLayout;
  file_buttons_ = new QWidget(this);
  auto* files = new QHBoxLayout(file_buttons_);
  files->setContentsMargins(0, 0, 0, 0);
  auto add_button = [this](QBoxLayout* row, QWidget* parent, const QString& name,
                           const QString& caption, void (*action)(QWidget*, const CheckView&)) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    PressOnEnter(*button);
    // The sheet takes the tuning's page when the page shows figures of these inputs.
    connect(button, &QPushButton::clicked, this, [this, action] {
      CheckView view = view_;
      view.tuning = tuning_->Page();
      action(this, view);
    });
    row->addWidget(button);
  };
  add_button(files, file_buttons_, QStringLiteral("exportSpice"), QStringLiteral("Esporta &SPICE…"),
             ExportSpice);
  add_button(files, file_buttons_, QStringLiteral("exportTouchstone"),
             QStringLiteral("Esporta &Touchstone…"), ExportTouchstone);
  add_button(files, file_buttons_, QStringLiteral("saveSheet"),
             QStringLiteral("Sal&va la scheda di progetto…"), SaveDesignSheet);
  buttons->addWidget(file_buttons_);
  buttons->addStretch();
  auto* close_button = new QPushButton(QStringLiteral("&Chiudi"), this);
  close_button->setObjectName(QStringLiteral("close"));
  close_button->setAutoDefault(false);
  PressOnEnter(*close_button);
  connect(close_button, &QPushButton::clicked, this, &QWidget::close);
  buttons->addWidget(close_button);
  return buttons;
}

void CheckWindow::Refresh() {
  const CheckView fresh =
      CheckViewFromFields(fields_, records_, std::nullopt, build_->Values(), filter_->Values());
  // A typed band holds for the design frequency it was typed for; a new f brings back
  // f ± 5 %.
  if (fresh && fresh.design.f != band_frequency_) typed_band_.reset();
  view_ = typed_band_ ? CheckViewOverBand(fresh, *typed_band_) : fresh;
  ShowBand();
  ShowFigures();
}

void CheckWindow::ShowBand() {
  band_message_->clear();
  MarkRefusedBand(BandBox::kNone, {});
  if (!view_) return;
  from_->setText(FromUtf8(BandEdgeText(view_.band.from)));
  to_->setText(FromUtf8(BandEdgeText(view_.band.to)));
  points_->setText(QString::number(view_.band.points));
}

void CheckWindow::BandEdited() {
  const BandReading reading = ReadBand(from_->text().toStdString(), to_->text().toStdString(),
                                       points_->text().toStdString());
  if (!reading.band) {
    // The charts keep the last good band, which the boxes no longer show: no file is
    // written from it.
    band_message_->setText(FromUtf8(reading.message));
    MarkRefusedBand(reading.refused, reading.message);
    EnableFiles(reading.message);
    if (view_) GreyBandFigures();
    return;
  }
  band_message_->clear();
  MarkRefusedBand(BandBox::kNone, {});
  if (!view_) return;
  typed_band_ = reading.band;
  band_frequency_ = view_.design.f;
  // The design held since the last click: text typed in Form1 meanwhile stays out.
  view_ = CheckViewOverBand(view_, *typed_band_);
  ShowFigures();
}

void CheckWindow::BuildEdited() {
  // Kept at once: the sheet saved from the main window builds the parts as typed here.
  StoreBuildTexts(build_->GoodTexts());
  if (view_) view_ = CheckViewBuiltWith(view_, build_->Values());
  ShowFigures();
}

void CheckWindow::FilterEdited() {
  StoreFilterTexts(filter_->GoodTexts());
  if (view_) view_ = CheckViewFilteredWith(view_, filter_->Values());
  ShowFigures();
}

void CheckWindow::MarkRefusedBand(BandBox refused, std::string_view line) {
  const std::array<std::pair<BandBox, QLineEdit*>, 3> boxes{
      {{BandBox::kFrom, from_}, {BandBox::kTo, to_}, {BandBox::kPoints, points_}}};
  for (const auto& [box, edit] : boxes) {
    // A refused box says so itself, for one who does not see the line beside the boxes.
    const bool marked = refused == BandBox::kAll || refused == box;
    edit->setAccessibleDescription(marked ? FromUtf8(line) : QString());
  }
}

void CheckWindow::EnableFiles(std::string_view reason) {
  file_buttons_->setEnabled(reason.empty());
  for (QPushButton* button : file_buttons_->findChildren<QPushButton*>()) {
    button->setToolTip(FromUtf8(reason));
  }
}

void CheckWindow::ShowFigures() {
  const bool complete = static_cast<bool>(view_);
  gap_->setVisible(!complete);
  gap_->setText(FromUtf8(view_.gap));
  // A refused box, of the band or of the parts as built, keeps the files disabled too,
  // whatever else redraws the figures.
  const std::string band_line = band_message_->text().toStdString();
  const std::string build_lines = build_->RefusalLines();
  EnableFiles(!view_.gap.empty()   ? std::string_view(view_.gap)
              : !band_line.empty() ? std::string_view(band_line)
                                   : std::string_view(build_lines));
  // Both pages stay reachable: the parts can be set before the design is made.
  for (QWidget* part : figures_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    part->setVisible(complete);
  }
  if (!complete) {
    build_->ShowNoDesign();
    tuning_->ShowNoDesign();
    return;
  }

  using namespace field;
  std::string network = NetworkLine(view_);
  // With the filter on, every figure of this page is the chain's.
  if (view_.filter.on) {
    network += " — " + (view_.filter.heading.empty() ? view_.filter.reason : view_.filter.heading);
  }
  const std::string losses = LossesInResponseLine(view_.design);
  if (!losses.empty()) network += "\n" + losses;
  network_->setText(FromUtf8(network));

  return_loss_chart_->Plot(view_.design, view_.band);
  if (!match_chart_->SmithShown()) reflection_chart_->Plot(view_.design, view_.band);
  match_chart_->Smith().Plot(view_.design, view_.band, view_.separator);

  match_heading_->setText(FromUtf8(MatchHeading(ShownText(view_, kFrequency))));
  Fill(*match_, view_.match);

  const bool stressed = !view_.stress.empty();
  stress_heading_->setText(FromUtf8(stressed ? StressHeading(ShownText(view_, kOutputPower))
                                             : std::string(kStressHeading)));
  stress_->setVisible(stressed);
  Fill(*stress_, view_.stress);
  stress_note_->setVisible(stressed);
  stale_stress_note_->setVisible(std::any_of(view_.stress.begin(), view_.stress.end(),
                                             [](const FigureLine& line) { return line.stale; }));
  stress_gap_->setVisible(!stressed);
  stress_gap_->setText(FromUtf8(view_.stress_gap));
  Fill(*harmonics_, view_.harmonics);
  harmonics_warning_->setText(FromUtf8(view_.harmonics_warning));
  harmonics_warning_->setVisible(!view_.harmonics_warning.empty());
  series_note_->setVisible(view_.series);
  build_->Show(view_.build, ShownText(view_, kOutputPower));
  filter_->Show(view_);
  tuning_->SetDesign(view_.design, view_.band, view_.separator);
  GreyBandFigures();
}

void CheckWindow::GreyBandFigures() {
  const QString lines = FiguresOfEarlierValues(band_message_->text());
  GreyRefused(*band_refused_, {}, lines);
  GreyChart(*return_loss_, FromUtf8(ReturnLossSummary(view_)), lines);
  GreyChart(*reflection_, FromUtf8(ReflectionSummary(view_)), lines);
  // The Smith chart describes itself, with the reading at the node chosen, when drawn.
  charts::SmithChart& smith = match_chart_->Smith().Chart();
  GreyChart(smith, lines.isEmpty() ? smith.accessibleDescription() : smith.Drawing().summary,
            lines);
  tuning_->GreyBandFigures(lines);
  filter_->GreyBandFigures(lines);
}

}  // namespace brevanto::ui
