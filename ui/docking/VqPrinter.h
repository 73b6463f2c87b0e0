#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Classes.h"
#include "Messages.h"
#include "Printers.h"
#include "ui/docking/VqPrinterErrors.h"

namespace Graphics {
class TCanvas;
}

namespace zel {
namespace vp {

class TVqAllPrintersInfo;

// One value per settings flag (dmFields), in the flags' order.
enum TVqPrintCap {
  pcOrientation,
  pcPaperSize,
  pcPaperLength,
  pcPaperWidth,
  pcScale,
  pcCopies,
  pcDefaultSource,
  pcPrintQuality,
  pcColor,
  pcDuplex,
  pcYResolution,
  pcTTOption,
  pcCollate,
  pcFormName,
  pcLogPixels,
  pcMediaType,
  pcDitherType
};
using TVqPrintCaps = Set<TVqPrintCap, pcOrientation, pcDitherType>;

enum TVqPaperOrientation { vpPortrait, vpLandscape };
enum TVqDuplex { vdSimplex, vdHorizontal, vdVertical };

// The layer printer's current printer and its settings.
struct TVqPrinterInfo {
  AnsiString Device;
  AnsiString Driver;
  AnsiString Port;
  Printers::TDeviceMode DevMode;
};

// The process's one printer object, on the layer's printer: an index that
// skips hidden printers, a copy of the settings that callers change field by
// field and then apply or discard as a whole, the capability lists read once
// per printer, print jobs with page changes, and notice of printers or
// ports changing while the program runs. Every failed check raises an
// EVqPrinter with a fixed English message. Main thread only.
class TVqPrinter : public System::TObject {
 public:
  TVqPrinter();
  ~TVqPrinter() override;

  // Selection, settings copy and capabilities.
  void CheckNoPrinter();
  TVqPrintCaps GetPrintCaps();
  void CheckSupport(TVqPrintCap cap, const AnsiString& message);
  // The visible index of the current printer, or -1.
  int GetIndex();
  // A visible index, or -1 for the default printer.
  void SetIndex(int index);
  // The visible printers' names; position i is visible index i.
  Classes::TStrings* GetPrinterNames();
  Classes::TStrings* GetPortNames();
  void ApplySettings();
  void DiscardModification();
  // The page setup dialog on the current printer; true when confirmed.
  bool ShowDlg(void* owner);
  void Update();
  void ForceUpdate();
  std::uint8_t GetAvailInfos();

  // Print jobs and page changes.
  void BeginDoc(const AnsiString& title);
  void NewPage();
  void EndDoc();
  void Abort();
  Graphics::TCanvas* GetCanvas();
  Vcl::TPrinterDevice* GetHandle();
  bool GetPrinting();
  void CheckPrinting();
  void StartPage();
  void EndPage();
  void SetPrintingOrientation(TVqPaperOrientation orientation);
  void SetPrintingPageSize(int paperNumber);

  // Settings accessors (on the settings copy).
  int GetPaperSizeNumber();
  void SetPaperSizeNumber(int number);
  bool HasPaperSizeNumber(int number);
  int GetNumPaperSizes();
  int GetPaperSizeNumbers(int position);
  Classes::TStrings* GetPaperSizeNames();
  int GetPaperSizeIndex();
  void SetPaperSizeIndex(int position);
  int GetBinNumber();
  void SetBinNumber(int number);
  bool HasBinNumber(int number);
  int GetNumBins();
  int GetBinNumbers(int position);
  Classes::TStrings* GetBinNames();
  int GetBinIndex();
  void SetBinIndex(int position);
  TVqPaperOrientation GetOrientation();
  void SetOrientation(TVqPaperOrientation orientation);
  // Tenths of a millimetre.
  TSize GetUserPaperExtent();
  void SetUserPaperExtent(const TSize& extent);
  std::uint16_t GetMaxCopies();
  std::uint16_t GetCopies();
  void SetCopies(std::uint16_t copies);
  bool GetCollate();
  void SetCollate(bool collate);
  bool GetColor();
  void SetColor(bool color);
  TVqDuplex GetDuplex();
  void SetDuplex(TVqDuplex duplex);
  std::uint16_t GetScale();
  void SetScale(std::uint16_t percent);
  AnsiString GetPort();
  void SetPortA(const AnsiString& port);
  TSize GetQuality();
  void SetQuality(const TSize& quality);
  int GetNumQualities();
  TSize GetQualities(int position);

  // Page measurements of the printer.
  TSize GetPageExtent();
  TSize GetMMPageExtent();
  TSize GetDPI();
  TSize GetPaperExtent();
  TSize GetMMPaperExtent();
  TSize GetOffset();
  int GetColorBitCount();

  // Fired (sender: this object) when the installed printers or the ports
  // have changed.
  TNotifyEvent OnChange;

 private:
  TVqPrinterInfo GetInfo();
  void SetInfo(const TVqPrinterInfo& info);
  void GetSettings();
  // The settings copy, taken when none is held.
  Printers::TDeviceMode& Settings();
  // Steps 1 and 2 of every accessor.
  void Require(TVqPrintCap cap, const char* message);
  void RequireList(std::uint8_t flag, const char* message);
  template <class T, class V>
  void Write(T& field, V value);
  TSize DeviceCaps(int x, int y);
  Printers::TPrinterCapabilities Capabilities();
  void GetPaperSizes();
  void GetBins();
  void GetResolutions();
  void GetMaxCopiesInfo();
  bool AppHook(Messages::TMessage& message);

  std::unique_ptr<TVqAllPrintersInfo> FAllPrinters;
  std::vector<std::uint16_t> FPaperSizeNumbers;
  std::unique_ptr<Classes::TStringList> FPaperSizeNames;
  std::vector<std::uint16_t> FBinNumbers;
  std::unique_ptr<Classes::TStringList> FBinNames;
  std::vector<TSize> FResolutions;
  std::unique_ptr<Classes::TStringList> FPrinterNames;
  std::unique_ptr<Classes::TStringList> FPortNames;
  int FMaxCopies = 0;
  int FPrinterIndex = -1;
  std::uint8_t FAvailInfos = 0;
  bool FModified = false;
  std::optional<Printers::TDeviceMode> FDevMode;
  AnsiString FPort;
  int FHook = 0;
};

// A length in printer pixels as tenths of a millimetre at a scale in
// percent, cut toward zero.
int TenthsOfMillimetre(int pixels, int dotsPerInch, int scale);

// Which capability lists were read (GetAvailInfos).
constexpr std::uint8_t viPaperSizes = 1;
constexpr std::uint8_t viBins = 2;
constexpr std::uint8_t viResolutions = 4;
constexpr std::uint8_t viMaxCopies = 8;

}  // namespace vp
}  // namespace zel

// The process's one printer object; never null.
zel::vp::TVqPrinter* VqPrinter();
