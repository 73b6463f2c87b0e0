#include <QtGui/QPaintEngine>
#include <QtPrintSupport/QPrintPreviewDialog>
#include <QtPrintSupport/QPrintPreviewWidget>
#include <QtPrintSupport/QPrinter>

#include <exception>

#include "bridge/PrinterDevice.h"
#include "bridge/QtApplication.h"
#include "bridge/QtText.h"
#include "classes/TStringList.h"
#include "controls/ControlTypes.h"
#include "dialogs/ModalHook.h"
#include "printers/TPrinter.h"

namespace Printers {
namespace {

// Set for the life of one preview, also when it throws.
class TPreviewing {
 public:
  explicit TPreviewing(bool& flag) : m_Flag(flag) { m_Flag = true; }
  ~TPreviewing() { m_Flag = false; }
  TPreviewing(const TPreviewing&) = delete;
  TPreviewing& operator=(const TPreviewing&) = delete;

 private:
  bool& m_Flag;
};

}  // namespace

bool TPrinter::ExecutePreview(void* Owner, System::TObject* Source, const std::function<void()>& PrintJob) {
  CheckPrinting(false);
  Vcl::EnsureQtApplication();
  QPrinter& printer = m_Device->Printer();
  // No queue to send to: the pages are those of a PDF file.
  if (m_Index < 0) printer.setOutputFormat(QPrinter::PdfFormat);
  TPreviewing previewing(m_Previewing);
  QPrintPreviewDialog dialog(&printer);
  dialog.setWindowTitle(Vcl::ToQString(AnsiString("印刷プレビュー")));
  // Qt calls the job from its own code, which must not see an exception:
  // the first one is kept, the job ended, and thrown on afterwards.
  std::exception_ptr failure;
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, [&](QPrinter*) {
    if (failure) return;
    try {
      PrintJob();
    } catch (...) {
      failure = std::current_exception();
      // The preview's own pages are ended, not aborted: Qt goes on to read
      // them. A print from the preview is taken back, so no file is left.
      if (GetPrinting()) {
        const QPaintEngine* engine = printer.paintEngine();
        if (engine && engine->type() == QPaintEngine::Picture)
          EndDoc();
        else
          Abort();
      }
      dialog.reject();
    }
  });
  bool printed = false;
  if (Vcl::HasModalHook()) {
    auto* preview = dialog.findChild<QPrintPreviewWidget*>();
    preview->updatePreview();
    if (failure) std::rethrow_exception(failure);
    Vcl::TModalRequest request;
    request.Kind = Vcl::TModalRequest::mkPrintPreview;
    request.Source = Source;
    request.Owner = Owner;
    request.Caption = AnsiString("印刷プレビュー");
    request.Text = m_Index >= 0 ? m_Printers->GetStrings(m_Index) : AnsiString();
    request.Pages = preview->pageCount();
    if (Vcl::AskModalHook(request) == Controls::mrOk) {
      preview->print();
      printed = true;
    }
  } else {
    printed = dialog.exec() == QDialog::Accepted;
  }
  if (failure) std::rethrow_exception(failure);
  return printed;
}

}  // namespace Printers
