// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/help_text.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "cli/option_table.h"

namespace brevanto::cli {

namespace {

// Builds the --help text from kOptions: a synopsis wrapped to 92 columns, then two lists of
// options, those that fill the window and the others, set between fixed paragraphs. The synopsis
// and the lists walk the same table, so a new row reaches the help without a change here. The
// batch option gets a usage line of its own because it does not combine with a single design.
constexpr std::string_view kProgram = "brevanto-cli";
constexpr std::size_t kLineWidth = 92;

std::string Spelled(const OptionRow& row) {
  std::string text = "--" + std::string(row.name);
  if (!row.value_name.empty()) text += " " + std::string(row.value_name);
  return text;
}

bool FillsWindow(const OptionRow& row) {
  return row.kind == OptionKind::Model || row.kind == OptionKind::Box;
}

// The synopsis of one design: every option but the batch and --help and --version, a pair
// that goes together in one bracket.
std::vector<std::string> DesignSynopsis() {
  std::vector<std::string> items;
  for (const OptionRow& row : kOptions) {
    // The batch row is recognised by its address, so `row` must stay a reference into the table; a
    // copy would never match.
    if (row.kind == OptionKind::Info || &row == &kOptions[option::kCsv]) continue;
    const OptionRow* partner = row.goes_with.empty() ? nullptr : FindOption(row.goes_with);
    // A pair is printed at its earlier row with the partner in the same bracket, so the later row
    // is skipped.
    if (partner != nullptr && IndexOf(*partner) < IndexOf(row)) continue;
    items.push_back("[" + Spelled(row) + (partner ? " " + Spelled(*partner) : "") + "]");
  }
  return items;
}

std::string Usage() {
  const std::string first = "Uso: " + std::string(kProgram) + " ";
  const std::string indent(first.size(), ' ');
  std::string text = first;
  std::size_t column = first.size();
  bool line_empty = true;
  for (const std::string& item : DesignSynopsis()) {
    // The 1 is the space before the item: at column 80 an item of 11 characters ends at 92 and
    // stays, one of 12 wraps. An item too long for a line still goes on an empty one.
    if (!line_empty && column + 1 + item.size() > kLineWidth) {
      text += "\n" + indent;
      column = indent.size();
      line_empty = true;
    }
    if (!line_empty) {
      text += " ";
      ++column;
    }
    text += item;
    column += item.size();
    line_empty = false;
  }
  // The five spaces are as wide as "Uso: ", so the program's name lines up with the one above.
  text += "\n     " + std::string(kProgram) + " " + Spelled(kOptions[option::kCsv]) + " [" +
          Spelled(kOptions[option::kBand]) + "]\n";
  return text;
}

std::string Tag(const OptionRow& row) {
  std::string tag = "  ";
  if (row.short_name != '\0') tag += std::string("-") + row.short_name + ", ";
  return tag + Spelled(row);
}

// One line per option, the help text in a column after the longest tag; a '\n' in the
// help text continues in that column.
std::string OptionLines(bool window) {
  std::size_t width = 0;
  // The width is taken over the whole table, not just the rows printed now, so that the two lists
  // share one help column. Sizes count bytes, so tags line up only while they are ASCII.
  for (const OptionRow& row : kOptions) width = std::max(width, Tag(row).size());
  width += 2;
  std::string text;
  for (const OptionRow& row : kOptions) {
    if (FillsWindow(row) != window) continue;
    const std::string tag = Tag(row);
    text += tag + std::string(width - tag.size(), ' ');
    for (const char c : row.help) {
      text += c;
      if (c == '\n') text += std::string(width, ' ');
    }
    text += "\n";
  }
  return text;
}

}  // namespace

std::string HelpText() {
  return Usage() + R"(
Calcola la rete d'uscita come la finestra di Brevanto: scrive i testi nelle caselle,
esegue "Dimensiona RFC e L" (se non si danno --rfc e --l), "Calcola C1 e C2" e, con --po,
"Calcola Vce e Ic", poi verifica la rete: adattamento nella banda, armoniche,
sollecitazione dei componenti.
Le opzioni si scrivono con due trattini (-h e -v anche con uno).

Caselle (il testo come lo si scrive nella finestra, anche vuoto o con il segno meno;
una casella non data tiene il testo d'avvio: Ro 50, Lpar 6, Ls 0):
)" + OptionLines(true) +
         "\nVerifica e uscita:\n" + OptionLines(false) + R"(
Stato d'uscita: 0 fatto; 1 un messaggio della finestra; 2 un errore d'uso;
3 un file che non si può leggere o scrivere, o standard output o standard error
che non accetta quanto vi si scrive.
)";
}

}  // namespace brevanto::cli
