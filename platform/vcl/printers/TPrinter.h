#pragma once
#include <functional>
#include <memory>

#include "printers/TDeviceMode.h"
#include "sysutils/Exception.h"
#include "system/AnsiString.h"
#include "system/TObject.h"

namespace Classes {
class TStringList;
class TStrings;
}  // namespace Classes

namespace Graphics {
class TCanvas;
}

namespace Vcl {
class TPrinterDevice;
}

namespace Printers {

class EPrinter : public Sysutils::Exception {
 public:
  using Exception::Exception;
};

// What GetDeviceCaps reports.
constexpr int HORZSIZE = 4;           // printable width, millimetres
constexpr int VERTSIZE = 6;           // printable height, millimetres
constexpr int HORZRES = 8;            // printable width, pixels
constexpr int VERTRES = 10;           // printable height, pixels
constexpr int BITSPIXEL = 12;         // bits per pixel
constexpr int PLANES = 14;            // colour planes
constexpr int LOGPIXELSX = 88;        // dots per inch across
constexpr int LOGPIXELSY = 90;        // dots per inch down
constexpr int PHYSICALWIDTH = 110;    // sheet width, pixels
constexpr int PHYSICALHEIGHT = 111;   // sheet height, pixels
constexpr int PHYSICALOFFSETX = 112;  // sheet edge to printable area, pixels
constexpr int PHYSICALOFFSETY = 113;

// The dialogs that act on the current printer.
enum TPrinterDialog { pdPrint, pdPrinterSetup, pdPageSetup };

// The printer a program prints on: one of the installed printers (their
// list is read when the object is made), its port and settings, and print
// jobs drawn through its canvas. Pixels are the printer's: the canvas's
// origin is the corner of the printable area.
class TPrinter : public System::TObject {
 public:
  TPrinter();
  ~TPrinter() override;

  Classes::TStrings* GetPrinters() const;
  // The current printer's position in Printers; -1 when none is installed.
  int GetPrinterIndex() const { return m_Index; }
  // -1 selects the default printer. The printer starts from its defaults.
  void SetPrinterIndex(int Value);

  // The document's name, shown by the print queue (a PDF's title).
  AnsiString GetTitle() const { return m_Title; }
  void SetTitle(const AnsiString& Title) { m_Title = Title; }
  void BeginDoc();
  void NewPage();
  void EndDoc();
  void Abort();
  bool GetPrinting() const;
  bool GetAborted() const { return m_Aborted; }
  Graphics::TCanvas* GetCanvas() const { return m_Canvas.get(); }
  int GetPageWidth() const { return GetDeviceCaps(HORZRES); }
  int GetPageHeight() const { return GetDeviceCaps(VERTRES); }

  // The current printer's name, driver, port and settings.
  void GetPrinter(AnsiString& ADevice, AnsiString& ADriver, AnsiString& APort, TDeviceMode& AMode) const;
  // Makes the printer named ADevice current, printing to APort (its own
  // port when empty) with AMode, or with its defaults when AMode is null.
  void SetPrinter(const AnsiString& ADevice, const AnsiString& ADriver, const AnsiString& APort,
                  const TDeviceMode* AMode);

  // The device the canvas draws on.
  Vcl::TPrinterDevice* GetHandle() const { return m_Device; }
  // Pages as the device sees them: EndPage closes the page, StartPage after
  // it opens the next one.
  void StartPage();
  void EndPage();
  // The pages that follow take the orientation and paper that Mode's
  // dmFields name (also in a preview without a printer); the printer's
  // settings stay as they are.
  void ResetPage(const TDeviceMode& Mode);
  // A measurement of the printer (HORZRES, LOGPIXELSX, ...); 0 for others.
  int GetDeviceCaps(int Index) const;

  // Opens a dialog on the current printer, through the modal hook when one
  // is set: its request carries the printer's name in Text, which the hook
  // may change to choose another printer. True when the user confirmed; the
  // printer then holds the choice. MinPage and MaxPage bound the pages a
  // print dialog offers when PageNumbers is set.
  bool ExecuteDialog(TPrinterDialog Kind, void* Owner, System::TObject* Source, int MinPage = 0,
                     int MaxPage = 0, bool PageNumbers = false);
  // The preview of the pages PrintJob prints (BeginDoc to EndDoc on this
  // printer), in a preview window, or through the modal hook when one is
  // set: its request (mkPrintPreview) carries the number of pages in Pages,
  // and mrOk prints, as the window's print button does, by running
  // PrintJob again on the printer. Without an installed printer the
  // preview shows the pages as a PDF file would hold them. What PrintJob
  // throws ends the preview and is thrown on. True when printed.
  bool ExecutePreview(void* Owner, System::TObject* Source, const std::function<void()>& PrintJob);
  // Whether the printer makes the copies of a job itself; else a job that
  // wants copies sends its pages again.
  bool GetMakesCopies() const;

 private:
  void CheckPrinting(bool printing) const;
  void CheckPrinter() const;
  void Select(int index, const AnsiString& port, const TDeviceMode* mode);
  void TakeDialogChoice();
  void FitFont();

  std::unique_ptr<Classes::TStringList> m_Printers;
  int m_Index = -1;
  AnsiString m_Driver;
  AnsiString m_Port;
  TDeviceMode m_Mode;
  AnsiString m_Title;
  bool m_Aborted = false;
  bool m_PageEnded = false;
  // A preview draws without an installed printer.
  bool m_Previewing = false;
  // Owned by the canvas.
  Vcl::TPrinterDevice* m_Device;
  std::unique_ptr<Graphics::TCanvas> m_Canvas;
};

// The program's printer, made at the first call.
TPrinter* Printer();
// Puts NewPrinter in place of the program's printer and gives back the old
// one (null when none was made), which the caller deletes. With null the
// next Printer() makes a new printer, reading the installed printers again.
TPrinter* SetPrinter(TPrinter* NewPrinter);

}  // namespace Printers

using Printers::EPrinter;
using Printers::Printer;
using Printers::TPrinter;
