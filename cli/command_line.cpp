// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

#include <QCommandLineParser>
#include <QSet>

#include "cli/band_text.h"

namespace brevanto::cli {

namespace {

// Flags, then the options that take a value, by their long names.
constexpr const char* kHelp = "help";
constexpr const char* kVersion = "version";
constexpr const char* kSeries = "serie";
constexpr const char* kJson = "json";
constexpr const char* kBand = "banda";
constexpr const char* kSpice = "spice";
constexpr const char* kTouchstone = "touchstone";
constexpr const char* kSheet = "scheda";
constexpr const char* kCsv = "csv";

QString Name(std::string_view name) {
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

std::string Quoted(const QString& text) {
  return "«" + text.toStdString() + "»";
}

void AddOptions(QCommandLineParser& parser) {
  parser.addOption(QCommandLineOption(QStringList{"h", kHelp}));
  parser.addOption(QCommandLineOption(QStringList{"v", kVersion}));
  parser.addOption(QCommandLineOption(kSeries));
  parser.addOption(QCommandLineOption(kJson));
  for (const BoxOption& box : kBoxOptions) {
    parser.addOption(QCommandLineOption(Name(box.name), {}, "TESTO"));
  }
  for (const char* name : {kBand, kSpice, kTouchstone, kSheet, kCsv}) {
    parser.addOption(QCommandLineOption(name, {}, "VALORE"));
  }
}

// The option's canonical name, so that -h and --help count as the same option.
QString Canonical(const QString& name) {
  if (name == "h") return kHelp;
  if (name == "v") return kVersion;
  return name;
}

// The option an argument names, without its dashes and its "=value".
QString OptionName(const QString& argument) {
  QString name = argument.section('=', 0, 0);
  while (name.startsWith('-')) name.remove(0, 1);
  return Canonical(name);
}

bool IsFlag(const QString& name) {
  return name == kHelp || name == kVersion || name == kSeries || name == kJson;
}

// Why parse() failed, from the arguments themselves: Qt's own error text is English.
std::string ParseError(const QCommandLineParser& parser, const QStringList& arguments) {
  if (!parser.unknownOptionNames().isEmpty()) {
    const QString unknown = parser.unknownOptionNames().front();
    for (const QString& argument : arguments.mid(1)) {
      if (argument.startsWith('-') && OptionName(argument) == unknown) {
        return "opzione sconosciuta " + Quoted(argument.section('=', 0, 0));
      }
    }
    return "opzione sconosciuta " + Quoted(unknown);
  }
  for (const QString& argument : arguments.mid(1)) {
    if (argument.startsWith('-') && argument.contains('=') && IsFlag(OptionName(argument))) {
      return "l'opzione " + Quoted(argument.section('=', 0, 0)) + " non prende un valore";
    }
  }
  if (arguments.size() > 1 && arguments.back().startsWith('-')) {
    return "manca il testo dopo " + Quoted(arguments.back());
  }
  return "riga di comando non valida";
}

std::optional<std::string> Repeated(const QCommandLineParser& parser) {
  QSet<QString> seen;
  for (const QString& name : parser.optionNames()) {
    const QString canonical = Canonical(name);
    if (seen.contains(canonical)) return "opzione ripetuta " + Quoted("--" + canonical);
    seen.insert(canonical);
  }
  return std::nullopt;
}

std::optional<std::string> Value(const QCommandLineParser& parser, const char* name) {
  if (!parser.isSet(name)) return std::nullopt;
  return parser.value(name).toStdString();
}

CommandLine UsageError(std::string error) {
  CommandLine line;
  line.error = std::move(error);
  return line;
}

bool HasDesignOption(const QCommandLineParser& parser) {
  if (parser.isSet(kSeries)) return true;
  for (const BoxOption& box : kBoxOptions) {
    if (parser.isSet(Name(box.name))) return true;
  }
  return false;
}

}  // namespace

CommandLine ReadCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  AddOptions(parser);
  if (!parser.parse(arguments)) return UsageError(ParseError(parser, arguments));
  if (std::optional<std::string> repeated = Repeated(parser)) return UsageError(*repeated);
  if (!parser.positionalArguments().isEmpty()) {
    return UsageError("argomento in più " + Quoted(parser.positionalArguments().front()));
  }

  CommandLine line;
  if (parser.isSet(kHelp) || parser.isSet(kVersion)) {
    line.action = parser.isSet(kHelp) ? Action::Help : Action::Version;
    return line;
  }
  Plan& plan = line.plan;
  if (const std::optional<std::string> band = Value(parser, kBand)) {
    const BandText read = ReadBand(*band);
    plan.band = read.band;
    if (!plan.band) {
      return UsageError("banda " + Quoted(QString::fromStdString(*band)) +
                        " non valida: " + read.why);
    }
  }
  plan.json = parser.isSet(kJson);
  plan.spice_path = Value(parser, kSpice);
  plan.touchstone_path = Value(parser, kTouchstone);
  plan.sheet_path = Value(parser, kSheet);
  plan.csv_path = Value(parser, kCsv);
  for (const std::optional<std::string>* path :
       {&plan.spice_path, &plan.touchstone_path, &plan.sheet_path, &plan.csv_path}) {
    if (*path && (*path)->empty()) return UsageError("manca il nome di un file");
  }

  if (plan.csv_path) {
    if (HasDesignOption(parser) || plan.json || plan.spice_path || plan.touchstone_path ||
        plan.sheet_path) {
      return UsageError("--csv si usa da solo, o con --banda");
    }
    line.action = Action::Batch;
    return line;
  }

  DesignInput& input = plan.input;
  input.model =
      parser.isSet(kSeries) ? TransistorModel::SeriesModel : TransistorModel::ParallelModel;
  for (std::size_t i = 0; i < kBoxOptions.size(); ++i) {
    const QString name = Name(kBoxOptions[i].name);
    if (parser.isSet(name)) input.texts[i] = parser.value(name).toStdString();
  }
  if (input.texts[box::kRfc].has_value() != input.texts[box::kL].has_value()) {
    return UsageError("--rfc e --l vanno dati insieme");
  }
  line.action = Action::Design;
  return line;
}

std::string HelpText() {
  return R"(Uso: brevanto-cli [--serie] [--f TESTO] [--rl TESTO] [--cl TESTO] [--ls TESTO]
                    [--xl TESTO] [--ro TESTO] [--lpar TESTO] [--rfc TESTO --l TESTO]
                    [--po TESTO] [--banda DA:A:PUNTI]
                    [--json] [--spice FILE] [--touchstone FILE] [--scheda FILE]
     brevanto-cli --csv FILE [--banda DA:A:PUNTI]

Calcola la rete d'uscita come la finestra di Brevanto: scrive i testi nelle caselle,
esegue "Dimensiona RFC e L" (se non si danno --rfc e --l), "Calcola C1 e C2" e, con --po,
"Calcola Vce e Ic", poi verifica la rete: adattamento nella banda, armoniche,
sollecitazione dei componenti.

Caselle (il testo come lo si scrive nella finestra, anche vuoto o con il segno meno;
una casella non data tiene il testo d'avvio: Ro 50, Lpar 6, Ls 0):
  --serie          modello serie del transistor (RL + jXL); senza, modello parallelo
  --f TESTO        frequenza f [MHz]
  --rl TESTO       RL [ohm] del modello scelto
  --cl TESTO       CL [pF] (modello parallelo)
  --ls TESTO       Ls [nH] (modello parallelo)
  --xl TESTO       XL [ohm] (modello serie)
  --ro TESTO       resistenza di carico Ro [ohm]
  --lpar TESTO     induttanza parassita dei condensatori Lpar [nH]
  --rfc TESTO      RFC [nH], insieme a --l: salta "Dimensiona RFC e L"
  --l TESTO        L [nH], insieme a --rfc
  --po TESTO       potenza d'uscita Po [W]: esegue anche "Calcola Vce e Ic"

Verifica e uscita:
  --banda DA:A:PUNTI  banda della verifica in MHz (predefinita: f ± 5 % in 21 punti)
  --json              un oggetto JSON su standard output al posto del resoconto
  --spice FILE        scrive la rete e un banco di prova per ngspice
  --touchstone FILE   scrive i parametri S della rete (Touchstone 1.1)
  --scheda FILE       scrive la scheda di progetto, una pagina A4 in PDF con i dati,
                      i risultati, la verifica e i due grafici (non serve uno schermo)
  --csv FILE          un progetto per riga da un file CSV ('-': standard input);
                      scrive su standard output una riga CSV per progetto
  -h, --help          questo aiuto
  -v, --version       la versione

Stato d'uscita: 0 fatto; 1 un messaggio della finestra; 2 un errore d'uso;
3 un file che non si può leggere o scrivere.
)";
}

}  // namespace brevanto::cli
