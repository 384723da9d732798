// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/design_files.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <functional>
#include <optional>
#include <string>

#include "formats/spice_netlist.h"
#include "formats/touchstone.h"
#include "formats/utf8.h"
#include "sheet/design_sheet.h"
#include "ui/check_dialogs.h"

namespace brevanto::ui {

namespace {

// Why a file could not be written, in the user's words where the cause is plain; the
// system's own words otherwise.
QString WhyNotWritten(const QString& path, const QFileDevice& file) {
  const QFileInfo info(path);
  if (info.isDir()) return QStringLiteral("è una cartella");
  if (!info.absoluteDir().exists()) return QStringLiteral("la cartella non esiste");
  return QStringLiteral("errore di scrittura (%1)").arg(file.errorString());
}

// Asks for the path and writes the file through `write`; false from `write` means the
// content could not be made, and the file is left alone.
void WriteChosenFile(QWidget* parent, const CheckView& view, const FileKind& kind,
                     const std::function<bool(QIODevice&)>& write) {
  if (!view) {
    Dialogs().show_message(parent, FromUtf8(view.gap));
    return;
  }
  const QString path = Dialogs().ask_save_path(parent, kind);
  if (path.isEmpty()) return;
  QSaveFile file(path);
  QString reason;
  if (!file.open(QIODevice::WriteOnly)) {
    reason = WhyNotWritten(path, file);
  } else if (!write(file)) {
    reason = file.error() != QFileDevice::NoError
                 ? WhyNotWritten(path, file)
                 : QStringLiteral("con questa banda il contenuto non si può calcolare");
    file.cancelWriting();
  } else if (!file.commit()) {
    reason = WhyNotWritten(path, file);
  }
  if (!reason.isEmpty()) {
    Dialogs().show_message(
        parent, QStringLiteral("Il file \u00AB%1\u00BB non è stato scritto: %2").arg(path, reason));
  }
}

bool WriteBytes(QIODevice& device, const std::string& text) {
  const auto size = static_cast<qint64>(text.size());
  return device.write(text.data(), size) == size;
}

// The writer's text, or false where it gives none (a writer may give nothing for a band
// whose frequencies overflow): the file is then left alone.
template <class Text>
bool WriteText(QIODevice& device, const Text& text) {
  if constexpr (requires { text.has_value(); }) {
    return text.has_value() && WriteBytes(device, *text);
  } else {
    return WriteBytes(device, text);
  }
}

// A text file made from the design and the band: the netlist or the Touchstone file.
template <class Make>
void ExportText(QWidget* parent, const CheckView& view, const FileKind& kind, Make make) {
  WriteChosenFile(parent, view, kind, [&view, make](QIODevice& device) {
    return WriteText(device, make(view.design, view.band));
  });
}

}  // namespace

void ExportSpice(QWidget* parent, const CheckView& view) {
  ExportText(parent, view,
             {QStringLiteral("Esporta SPICE"), QStringLiteral("Netlist SPICE (*.cir)"),
              QStringLiteral("cir"), QStringLiteral("brevanto.cir")},
             check::SpiceNetlist);
}

void ExportTouchstone(QWidget* parent, const CheckView& view) {
  ExportText(
      parent, view,
      {QStringLiteral("Esporta Touchstone"), QStringLiteral("Touchstone a due porte (*.s2p)"),
       QStringLiteral("s2p"), QStringLiteral("brevanto.s2p")},
      check::Touchstone);
}

void SaveDesignSheet(QWidget* parent, const CheckView& view) {
  const FileKind kind{QStringLiteral("Salva la scheda di progetto"),
                      QStringLiteral("Documento PDF (*.pdf)"), QStringLiteral("pdf"),
                      QStringLiteral("scheda-brevanto.pdf")};
  WriteChosenFile(parent, view, kind, [&view](QIODevice& device) {
    return sheet::WriteDesignSheet(view, QDate::currentDate(), device);
  });
}

}  // namespace brevanto::ui
