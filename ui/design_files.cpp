// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/design_files.h"

#include <QDate>
#include <QFileInfo>
#include <functional>
#include <optional>
#include <string>

#include "formats/file_writer.h"
#include "formats/shortest_number.h"
#include "formats/spice_netlist.h"
#include "formats/touchstone.h"
#include "formats/utf8.h"
#include "sheet/design_sheet.h"
#include "ui/check_dialogs.h"
#include "ui/check_settings.h"

namespace brevanto::ui {

namespace {

// Asks for the path and writes the file through `fill`; false from `fill` means the
// content could not be made, and the file is left alone.
// `key` names the kind in the settings, which keep the folder it was last written to.
void WriteChosenFile(QWidget* parent, const CheckView& view, FileKind kind, const QString& key,
                     const std::function<bool(QIODevice&)>& fill) {
  if (!view) {
    Dialogs().show_message(parent, FromUtf8(view.gap));
    return;
  }
  // "rete-144MHz.cir": the design's frequency in the name.
  kind.name = kind.name.arg(FromUtf8(formats::ShortestNumber(view.design.f)));
  kind.folder = StoredFolder(key);
  const QString path = Dialogs().ask_save_path(parent, kind);
  if (path.isEmpty()) return;
  StoreFolder(key, QFileInfo(path).absolutePath());
  if (const std::optional<std::string> reason = formats::WriteFileWhole(path, fill)) {
    Dialogs().show_message(parent, QStringLiteral("Il file \u00AB%1\u00BB non è stato scritto: %2")
                                       .arg(path, FromUtf8(*reason)));
  }
}

// The writer's text, or false where it gives none (a writer may give nothing for a band
// whose frequencies overflow): the file is then left alone.
template <class Text>
bool WriteText(QIODevice& device, const Text& text) {
  if constexpr (requires { text.has_value(); }) {
    return text.has_value() && formats::WriteBytes(device, *text);
  } else {
    return formats::WriteBytes(device, text);
  }
}

// A text file made from the design and the band: the netlist or the Touchstone file.
template <class Make>
void ExportText(QWidget* parent, const CheckView& view, const FileKind& kind, const QString& key,
                Make make) {
  WriteChosenFile(parent, view, kind, key, [&view, make](QIODevice& device) {
    return WriteText(device, make(view.design, view.band));
  });
}

}  // namespace

void ExportSpice(QWidget* parent, const CheckView& view) {
  ExportText(parent, view,
             {QStringLiteral("Esporta SPICE"), QStringLiteral("Netlist SPICE (*.cir)"),
              QStringLiteral("cir"), QStringLiteral("rete-%1MHz.cir")},
             QStringLiteral("spice"), formats::SpiceNetlist);
}

void ExportTouchstone(QWidget* parent, const CheckView& view) {
  ExportText(
      parent, view,
      {QStringLiteral("Esporta Touchstone"), QStringLiteral("Touchstone a due porte (*.s2p)"),
       QStringLiteral("s2p"), QStringLiteral("rete-%1MHz.s2p")},
      QStringLiteral("touchstone"), formats::Touchstone);
}

void SaveDesignSheet(QWidget* parent, const CheckView& view) {
  const FileKind kind{QStringLiteral("Salva la scheda di progetto"),
                      QStringLiteral("Documento PDF (*.pdf)"), QStringLiteral("pdf"),
                      QStringLiteral("scheda-%1MHz.pdf")};
  WriteChosenFile(parent, view, kind, QStringLiteral("sheet"), [&view](QIODevice& device) {
    return sheet::WriteDesignSheet(view, QDate::currentDate(), device);
  });
}

}  // namespace brevanto::ui
