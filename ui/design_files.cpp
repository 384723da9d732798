#include "ui/design_files.h"

#include <QDate>
#include <QSaveFile>
#include <functional>

#include "check/spice_netlist.h"
#include "check/touchstone.h"
#include "sheet/design_sheet.h"
#include "ui/check_dialogs.h"
#include "ui/utf8.h"

namespace brevanto::ui {

namespace {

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
    reason = file.errorString();
  } else if (!write(file)) {
    reason = file.error() != QFileDevice::NoError
                 ? file.errorString()
                 : QStringLiteral("il contenuto non si è potuto preparare");
    file.cancelWriting();
  } else if (!file.commit()) {
    reason = file.errorString();
  }
  if (!reason.isEmpty()) {
    Dialogs().show_message(
        parent, QStringLiteral("Il file \u00AB%1\u00BB non è stato scritto: %2").arg(path, reason));
  }
}

std::function<bool(QIODevice&)> Text(const std::string& text) {
  return [text](QIODevice& device) {
    const auto size = static_cast<qint64>(text.size());
    return device.write(text.data(), size) == size;
  };
}

}  // namespace

void ExportSpice(QWidget* parent, const CheckView& view) {
  const FileKind kind{QStringLiteral("Esporta SPICE"), QStringLiteral("Netlist SPICE (*.cir)"),
                      QStringLiteral("cir"), QStringLiteral("brevanto.cir")};
  WriteChosenFile(parent, view, kind,
                  view ? Text(check::SpiceNetlist(view.design, view.band)) : nullptr);
}

void ExportTouchstone(QWidget* parent, const CheckView& view) {
  const FileKind kind{QStringLiteral("Esporta Touchstone"),
                      QStringLiteral("Touchstone a due porte (*.s2p)"), QStringLiteral("s2p"),
                      QStringLiteral("brevanto.s2p")};
  WriteChosenFile(parent, view, kind,
                  view ? Text(check::Touchstone(view.design, view.band)) : nullptr);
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
