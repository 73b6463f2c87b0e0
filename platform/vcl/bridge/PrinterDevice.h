#pragma once
#include <QtGui/QImage>

#include <memory>

#include "bridge/PainterDevice.h"

class QPrinter;

namespace Vcl {

// A printer as a canvas device. Ending a painter on a printer ends its
// document, so during a job one painter spans all its pages: paint sessions
// leave it open and only EndJob or AbortJob end it. Outside a job drawing
// goes nowhere.
class TPrinterDevice : public TPainterDevice {
 public:
  TPrinterDevice();
  ~TPrinterDevice() override;

  QPrinter& Printer() { return *m_Printer; }
  const QPrinter& Printer() const { return *m_Printer; }

  // Starts the document and its first page; false when the printer refuses
  // (no such queue, a file that cannot be written).
  bool BeginJob();
  void NewPage();
  void EndJob();
  // Cancels the job. A file printer cannot take back what Qt has written:
  // the file is removed.
  void AbortJob();
  bool InJob() const { return m_InJob; }

  void Release() override;

 protected:
  QPaintDevice* Target() override;
  QImage* Pixels() const override { return nullptr; }
  TSize Extent() const override;

 private:
  std::unique_ptr<QPrinter> m_Printer;
  QImage m_Nowhere;
  bool m_InJob = false;
};

}  // namespace Vcl
