/*
 * Runs the file chooser for both opening and saving, told apart by a flag fixed at construction.
 * Execute gets names from the modal hook or from a QFileDialog, then treats both alike: it adds
 * the default extension and stores the list and its first name. Cancelling returns before that
 * point, so the earlier FileName and Files survive.
 */
#include "dialogs/TOpenDialog.h"

#include <QtCore/QFileInfo>
#include <QtCore/QStringList>
#include <QtWidgets/QFileDialog>

#include "bridge/QtApplication.h"
#include "bridge/QtText.h"
#include "classes/TStringList.h"
#include "controls/ControlTypes.h"
#include "dialogs/ModalHook.h"

namespace Dialogs {
namespace {

// "Text|*.txt;*.log|All|*.*" as Qt writes it: "Text (*.txt *.log);;All (*.*)".
QStringList NameFilters(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList filters;
  // Takes description and patterns in pairs; a last description without patterns is dropped.
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    filters << parts[i] + QLatin1String(" (") + patterns + QLatin1Char(')');
  }
  return filters;
}

}  // namespace

TOpenDialog::TOpenDialog(Classes::TComponent* AOwner) : TOpenDialog(AOwner, false) {}

TOpenDialog::TOpenDialog(Classes::TComponent* AOwner, bool forSaving)
    : TComponent(AOwner), m_ForSaving(forSaving), m_Files(std::make_unique<Classes::TStringList>()) {}

// Defined here because the header only declares TStrings, and deleting m_Files needs the full
// type.
TOpenDialog::~TOpenDialog() = default;

bool TOpenDialog::Execute() {
  std::vector<AnsiString> chosen;
  if (Vcl::HasModalHook()) {
    Vcl::TModalRequest request;
    request.Kind = m_ForSaving ? Vcl::TModalRequest::mkSaveFile : Vcl::TModalRequest::mkOpenFile;
    request.Source = this;
    request.Caption = m_Title;
    request.Text = m_FileName;
    request.Filter = m_Filter;
    // Bit n stands for the option at position n of TOpenOption, so ofAllowMultiSelect, at 6, is
    // 0x40. These are not the Windows OFN_ values.
    for (int option = ofReadOnly; option <= ofEnableSizing; ++option)
      if (m_Options.Contains(static_cast<TOpenOption>(option))) request.Flags |= 1 << option;
    if (Vcl::AskModalHook(request) != Controls::mrOk || request.Files.empty()) return false;
    chosen = request.Files;
  } else {
    Vcl::EnsureQtApplication();
    QFileDialog dialog(nullptr, Vcl::ToQString(m_Title), Vcl::ToQString(m_InitialDir));
    dialog.setAcceptMode(m_ForSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Multi-select is tested first and wins over ofFileMustExist; its mode accepts existing files
    // only. Saving must allow new names.
    if (m_ForSaving)
      dialog.setFileMode(QFileDialog::AnyFile);
    else
      dialog.setFileMode(m_Options.Contains(ofAllowMultiSelect) ? QFileDialog::ExistingFiles
                         : m_Options.Contains(ofFileMustExist)  ? QFileDialog::ExistingFile
                                                                : QFileDialog::AnyFile);
    // Qt asks before overwriting unless told not to, so the option is turned round here.
    if (m_ForSaving && !m_Options.Contains(ofOverwritePrompt)) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = NameFilters(Vcl::ToQString(m_Filter));
    if (!filters.isEmpty()) {
      dialog.setNameFilters(filters);
      // FilterIndex counts from 1, the list from 0; an index out of range leaves Qt's own choice.
      if (m_FilterIndex >= 1 && m_FilterIndex <= filters.size()) dialog.selectNameFilter(filters[m_FilterIndex - 1]);
    }
    if (!m_FileName.IsEmpty()) dialog.selectFile(Vcl::ToQString(m_FileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    // indexOf gives -1 for no match, so FilterIndex becomes 0 when there are no filters. The
    // hook's route leaves it as it was.
    m_FilterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    for (const QString& file : dialog.selectedFiles()) chosen.push_back(Vcl::ToAnsiString(file));
  }
  m_Files->Clear();
  // A copy, as the extension may be added to it: with "txt", "report" becomes "report.txt" while
  // "report.log" stays.
  for (AnsiString file : chosen) {
    if (!m_DefaultExt.IsEmpty() && QFileInfo(Vcl::ToQString(file)).suffix().isEmpty())
      file += AnsiString(".") + m_DefaultExt;
    m_Files->Add(file);
  }
  // Both routes have refused an empty choice, so entry 0 exists; it is read after the extension
  // was added.
  m_FileName = m_Files->GetStrings(0);
  return true;
}

}  // namespace Dialogs
