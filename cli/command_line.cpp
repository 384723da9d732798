// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

#include <QCommandLineParser>
#include <QSet>

#include "cli/argument_bytes.h"
#include "cli/band_text.h"
#include "cli/batch.h"
#include "cli/quoted_text.h"
#include "formats/utf8.h"

namespace brevanto::cli {

namespace {

// Hides the function of the same name in cli for the code of this unnamed namespace, so the call
// inside needs its cli:: prefix to reach the one that takes bytes.
std::string Quoted(const QString& text) {
  return cli::Quoted(ArgumentBytes(text));
}

std::string Spelled(std::string_view name) {
  return "--" + std::string(name);
}

// Returns a reference into kOptions, not a copy; GoesWithBatch compares addresses and depends on
// that.
const OptionRow& Row(option::Index index) {
  return kOptions[index];
}

// A row with an empty value_name is a switch, such as --json.
bool TakesValue(const OptionRow& row) {
  return !row.value_name.empty();
}

// A row with a short name is registered under both spellings, and the parser reports whichever was
// typed; hence Canonical. No description is passed, since the help text comes from HelpText and
// not from Qt.
void AddOptions(QCommandLineParser& parser) {
  for (const OptionRow& row : kOptions) {
    QStringList names;
    if (row.short_name != '\0') names << QString(QChar(row.short_name));
    names << FromUtf8(row.name);
    parser.addOption(TakesValue(row) ? QCommandLineOption(names, {}, FromUtf8(row.value_name))
                                     : QCommandLineOption(names));
  }
}

// The option's long name, so that -h and --help count as the same option.
QString Canonical(const QString& name) {
  // A name that is not in the table comes back unchanged, so that an unknown option can still be
  // named in the error.
  const OptionRow* row = FindOption(name.toStdString());
  return row != nullptr ? FromUtf8(row->name) : name;
}

// The option an argument names, without its two dashes and its "=value".
QString OptionName(const QString& argument) {
  // "--cl=-118" gives "cl": the text is cut at the first '=', then the dashes are dropped.
  QString name = argument.section('=', 0, 0);
  name.remove(0, name.startsWith("--") ? 2 : 1);
  return Canonical(name);
}

// Qt's parser would take "-f" for "--f"; the options are spelled with two dashes, so an
// argument of one dash and letters is refused unless it is the value of the option before
// it ("--cl -118"). "-h" and "-v" keep their one-letter spellings, and "-" alone is a value.
std::optional<std::string> OneDashOption(const QStringList& arguments) {
  bool is_value = false;
  for (const QString& argument : arguments.mid(1)) {
    if (is_value) {
      is_value = false;
      continue;
    }
    // After "--" the parser takes everything as positional, so no later argument can be a
    // misspelled option.
    if (argument == "--") return std::nullopt;
    if (argument.startsWith("--")) {
      const OptionRow* row = FindOption(argument.mid(2).toStdString());
      // With "--cl -118" the next argument is the value and is skipped whatever it looks like;
      // "--cl=-118" already carries its value, so the next one is examined as usual.
      is_value = row != nullptr && TakesValue(*row) && !argument.contains('=');
      continue;
    }
    if (argument.size() < 2 || argument[0] != '-' || !argument[1].isLetter()) continue;
    const QString name = argument.mid(1).section('=', 0, 0);
    const OptionRow* row = FindOption(name.toStdString());
    // FindOption also finds long names of one letter, so a match is not enough: the row must have
    // a short name too, or "-f" would pass as "--f".
    if (name.size() == 1 && row != nullptr && row->short_name != '\0') continue;
    return "opzione " + Quoted(argument.section('=', 0, 0)) + " con un solo trattino: si scrive " +
           Quoted("--" + name);
  }
  return std::nullopt;
}

// Why parse() failed, from the arguments themselves: Qt's own error text is English.
std::string ParseError(const QCommandLineParser& parser, const QStringList& arguments) {
  // Unknown options are looked for first, then switches with a value, then a missing value; the
  // last test only looks at how the line ends and would blame the wrong thing if it came earlier.
  if (!parser.unknownOptionNames().isEmpty()) {
    const QString unknown = Canonical(parser.unknownOptionNames().front());
    // Finds the argument as it was typed, so the message repeats the user's own spelling; the line
    // after the loop serves when none matches.
    for (const QString& argument : arguments.mid(1)) {
      if (argument.startsWith('-') && OptionName(argument) == unknown) {
        return "opzione sconosciuta " + Quoted(argument.section('=', 0, 0));
      }
    }
    return "opzione sconosciuta " + Quoted("--" + unknown);
  }
  // Catches a switch given a value, as in "--json=1".
  for (const QString& argument : arguments.mid(1)) {
    if (!argument.startsWith('-') || !argument.contains('=')) continue;
    const OptionRow* row = FindOption(OptionName(argument).toStdString());
    if (row != nullptr && !TakesValue(*row)) {
      return "l'opzione " + Quoted(argument.section('=', 0, 0)) + " non prende un valore";
    }
  }
  // An option that takes a value takes the next argument, even one that starts with '-', so its
  // value can be missing only at the end of the line.
  if (arguments.size() > 1 && arguments.back().startsWith('-')) {
    return "manca il testo dopo " + Quoted(arguments.back());
  }
  return "riga di comando non valida";
}

// Qt accepts a repeated option and value() gives the last one; here it is refused instead.
// optionNames() lists an option once for each time it was given, and the canonical name makes "-h
// --help" a repetition as well.
std::optional<std::string> Repeated(const QCommandLineParser& parser) {
  QSet<QString> seen;
  for (const QString& name : parser.optionNames()) {
    const QString canonical = Canonical(name);
    if (seen.contains(canonical)) return "opzione ripetuta " + Quoted("--" + canonical);
    seen.insert(canonical);
  }
  return std::nullopt;
}

bool IsSet(const QCommandLineParser& parser, const OptionRow& row) {
  return parser.isSet(FromUtf8(row.name));
}

// Nothing means the option was not given; an empty string means it was given with an empty value.
// ReadPaths needs the difference.
std::optional<std::string> Value(const QCommandLineParser& parser, option::Index index) {
  if (!IsSet(parser, Row(index))) return std::nullopt;
  return ArgumentBytes(parser.value(FromUtf8(Row(index).name)));
}

// The action is already UsageError by default. The line is a fresh one, so nothing of a half-read
// plan goes out with an error.
CommandLine UsageError(std::string error) {
  CommandLine line;
  line.error = std::move(error);
  return line;
}

// A batch takes its designs from the file: of the other options only the band goes with it.
bool GoesWithBatch(const OptionRow& row) {
  // The row must be an element of kOptions itself: a copy of the csv row would have another
  // address and be refused.
  return row.kind == OptionKind::Band || &row == &Row(option::kCsv);
}

std::optional<std::string> ReadPaths(const QCommandLineParser& parser, Plan& plan) {
  plan.spice_path = Value(parser, option::kSpice);
  plan.touchstone_path = Value(parser, option::kTouchstone);
  plan.sheet_path = Value(parser, option::kSheet);
  plan.csv_path = Value(parser, option::kCsv);
  for (const std::optional<std::string>* path :
       {&plan.spice_path, &plan.touchstone_path, &plan.sheet_path, &plan.csv_path}) {
    // The first test asks whether the option was given, the second whether its text is empty:
    // "--spice=" is refused, while a missing --spice is fine.
    if (*path && (*path)->empty()) return "manca il nome di un file";
  }
  return std::nullopt;
}

}  // namespace

// The first error found is the one returned, so the order of the steps decides what the user
// reads. The dashes are checked before Qt's parser sees the arguments, because it would accept the
// spellings refused there.
CommandLine ReadCommandLine(const QStringList& arguments) {
  if (std::optional<std::string> error = OneDashOption(arguments)) return UsageError(*error);
  QCommandLineParser parser;
  // By default Qt reads "-abc" as the three options a, b and c; this mode reads it as the one name
  // abc.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  AddOptions(parser);
  // parse() only reports failure, whereas process() would print Qt's own text and end the program.
  if (!parser.parse(arguments)) return UsageError(ParseError(parser, arguments));
  if (std::optional<std::string> repeated = Repeated(parser)) return UsageError(*repeated);
  if (!parser.positionalArguments().isEmpty()) {
    return UsageError("argomento in più " + Quoted(parser.positionalArguments().front()));
  }

  CommandLine line;
  // Comes before any value is read, so "--help" works next to a wrong band; an unknown or repeated
  // option has already been refused. With both options given, help wins.
  if (IsSet(parser, Row(option::kHelp)) || IsSet(parser, Row(option::kVersion))) {
    line.action = IsSet(parser, Row(option::kHelp)) ? Action::Help : Action::Version;
    return line;
  }
  Plan& plan = line.plan;
  // Read ahead of the split between batch and single design, since both take a band.
  if (const std::optional<std::string> band = Value(parser, option::kBand)) {
    const BandText read = ReadBandText(*band);
    plan.band = read.band;
    if (!plan.band) {
      return UsageError("banda " + cli::Quoted(*band) + " non valida: " + read.why);
    }
  }
  plan.json = IsSet(parser, Row(option::kJson));
  if (std::optional<std::string> error = ReadPaths(parser, plan)) return UsageError(*error);

  if (plan.csv_path) {
    // Goes through the whole table, so an option added later is refused with --csv unless
    // GoesWithBatch lets it in.
    for (const OptionRow& row : kOptions) {
      if (!GoesWithBatch(row) && IsSet(parser, row)) {
        return UsageError("--csv si usa da solo, o con --banda");
      }
    }
    line.action = Action::Batch;
    return line;
  }

  DesignInput& input = plan.input;
  input.model = IsSet(parser, Row(option::kSeries)) ? TransistorModel::SeriesModel
                                                    : TransistorModel::ParallelModel;
  // input.texts is indexed like kOptions, so the position of a row is also the position of its
  // text.
  for (std::size_t i = 0; i < kOptions.size(); ++i) {
    if (FillsInput(kOptions[i]) && IsSet(parser, kOptions[i])) {
      // A switch given as an option without a value is on.
      input.texts[i] = TakesValue(kOptions[i])
                           ? ArgumentUtf8(parser.value(FromUtf8(kOptions[i].name)))
                           : std::string("1");
    }
  }
  if (const auto unpaired = UnpairedOptions(input)) {
    return UsageError(Spelled((*unpaired)[0]) + " e " + Spelled((*unpaired)[1]) +
                      " vanno dati insieme");
  }
  // Only the refusal is used here: a wrong build or tuning option becomes a usage error before any
  // design is run.
  if (std::optional<std::string> refusal = ReadBuildOptions(input, false).refusal) {
    return UsageError(*refusal);
  }
  if (std::optional<std::string> refusal = ReadTuningOptions(input, false).refusal) {
    return UsageError(*refusal);
  }
  input.tuning = IsSet(parser, Row(option::kTuning));
  input.tuning_threads = BatchThreads();
  line.action = Action::Design;
  return line;
}

}  // namespace brevanto::cli
