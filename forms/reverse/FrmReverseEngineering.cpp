/*
 * Shows one reverse-engineering run in a log window whose controls are all built in the
 * constructor. The first showing locks the window against closing, starts the timer and then the
 * run. On each tick the timer fetches the waiting lines from the run and adds them to the memo of
 * their log. When the run reports its end, the remaining lines are fetched, the timer stops and
 * the window can be closed again. The run's log and state enums serve as array indexes here, so
 * their order and that of the memos and state texts must stay in step.
 */
#include "forms/reverse/FrmReverseEngineering.h"

#include "Graphics.h"
#include "base/log/ZelGuard.h"
#include "forms/main/MouseCursor.h"
#include "forms/reverse/ReverseEngineeringRun.h"
#include "forms/reverse/ReverseEngineeringStep.h"
#include "model/PrjDataID.h"

namespace {

constexpr int kLogWindowWidth = 600;
constexpr int kLogWindowHeight = 420;
constexpr int kLogWindowMargin = 8;
// Where the two read-only fields start, right of their captions.
constexpr int kLogFieldLeft = 150;
// How often the window looks for new lines.
constexpr unsigned kLogIntervalMs = 50;

// The form owns the control and frees it with itself, while parent only decides where it is shown.
// The bounds are therefore relative to the parent, which is a tab sheet for the memos.
template <class Control>
Control* PlaceOnLogWindow(Forms::TForm* form, Controls::TWinControl* parent, const char* name, int left, int top,
                          int width, int height) {
  auto* control = new Control(form);
  control->SetName(name);
  control->SetParent(parent);
  control->SetBounds(left, top, width, height);
  return control;
}

Stdctrls::TEdit* LogWindowField(Forms::TForm* form, const char* name, int top, const AnsiString& text) {
  auto* edit = PlaceOnLogWindow<Stdctrls::TEdit>(form, form, name, kLogFieldLeft, top,
                                                 kLogWindowWidth - kLogFieldLeft - kLogWindowMargin, 20);
  edit->SetReadOnly(true);
  edit->SetColor(Graphics::clBtnFace);
  edit->SetText(text);
  return edit;
}

// Hands the new sheet back through the reference and returns its memo. Sheets join the page
// control in the order of the calls, and pgcLogChange relies on that order when it takes the
// active page's index for an index into Pages().
Stdctrls::TMemo* LogWindowPage(Forms::TForm* form, Comctrls::TPageControl* pages, const char* sheetName,
                               const char* caption, const char* memoName, Comctrls::TTabSheet*& sheet) {
  sheet = new Comctrls::TTabSheet(form);
  sheet->SetName(sheetName);
  sheet->SetPageControl(pages);
  sheet->SetCaption(caption);
  // The 10 x 10 size is only a start; alClient stretches the memo over the whole sheet.
  auto* memo = PlaceOnLogWindow<Stdctrls::TMemo>(form, sheet, memoName, 0, 0, 10, 10);
  memo->SetAlign(Controls::alClient);
  memo->SetReadOnly(true);
  // Without wrapping each log line stays on one row, and the horizontal scroll bar reaches its
  // end.
  memo->SetWordWrap(false);
  memo->SetScrollBars(Stdctrls::ssBoth);
  return memo;
}

}  // namespace

TfrmReverseEngineering::TfrmReverseEngineering(Classes::TComponent* Owner, const TUML::CPrjDataNameID& classDictionary)
    : TForm(Owner), m_Run(std::make_unique<TUML::CReverseEngineeringRun>(classDictionary)) {
  ZEL_GUARD_BEGIN("TfrmReverseEngineering::TfrmReverseEngineering")
  SetName("frmReverseEngineering");
  SetCaption("リバースエンジニアリング／実行ログ");
  SetBorderStyle(Controls::bsSizeable);
  SetPosition(Forms::poMainFormCenter);
  SetColor(Graphics::clBtnFace);
  GetFont()->SetName("ＭＳ Ｐゴシック");
  GetFont()->SetHeight(-12);
  // The client size has to be set before the anchored controls are placed, since their bounds are
  // worked out from it and the anchors keep the distances to the edges that hold at that moment.
  SetClientWidth(kLogWindowWidth);
  SetClientHeight(kLogWindowHeight);

  lblClassDictionary = PlaceOnLogWindow<Stdctrls::TLabel>(this, this, "lblClassDictionary", kLogWindowMargin, 12,
                                                          kLogFieldLeft - 2 * kLogWindowMargin, 12);
  lblClassDictionary->SetCaption("クラス・ディクショナリ");
  edtClassDictionary = LogWindowField(this, "edtClassDictionary", 8,
                                      classDictionary.GetProjectName() + " / " + classDictionary.GetDataName());
  lblAssociationDictionary = PlaceOnLogWindow<Stdctrls::TLabel>(
      this, this, "lblAssociationDictionary", kLogWindowMargin, 38, kLogFieldLeft - 2 * kLogWindowMargin, 12);
  lblAssociationDictionary->SetCaption("関連・ディクショナリ");
  // The run picked this name when it was constructed. If it is empty, the field shows the name a
  // new dictionary would get, with a note that it is added only if associations are found.
  const AnsiString& associations = m_Run->AssociationDictionary();
  edtAssociationDictionary = LogWindowField(
      this, "edtAssociationDictionary", 34,
      classDictionary.GetProjectName() + " / " +
          (associations.IsEmpty()
               ? TUML::NewAssociationDictionaryName(classDictionary.GetProjectName()) + "（関連があれば新規に追加）"
               : associations));

  const int pagesTop = 62;
  const int bottom = kLogWindowHeight - 35;
  // The pages take what the fields above and the button row below leave: bottom is 420 - 35 = 385,
  // so the height is 385 - 62 - 8 = 315.
  pgcLog = PlaceOnLogWindow<Comctrls::TPageControl>(this, this, "pgcLog", kLogWindowMargin, pagesTop,
                                                    kLogWindowWidth - 2 * kLogWindowMargin,
                                                    bottom - pagesTop - kLogWindowMargin);
  pgcLog->SetAnchors(Controls::TAnchors()
                     << Controls::akLeft << Controls::akTop << Controls::akRight << Controls::akBottom);
  memReverseEngineering =
      LogWindowPage(this, pgcLog, "tbsReverseEngineering", "処理状況", "memReverseEngineering", tbsReverseEngineering);
  memDoxygenMessage =
      LogWindowPage(this, pgcLog, "tbsDoxygenMessage", "Doxygen実行ログ", "memDoxygenMessage", tbsDoxygenMessage);
  memDoxygenError = LogWindowPage(this, pgcLog, "tbsDoxygenError", "Doxygen実行ログ（警告・エラー）", "memDoxygenError",
                                  tbsDoxygenError);
  pgcLog->SetActivePageIndex(0);
  pgcLog->OnChange = [this](System::TObject* sender) { pgcLogChange(sender); };

  lblState = PlaceOnLogWindow<Stdctrls::TLabel>(this, this, "lblState", kLogWindowMargin, bottom + 8,
                                                kLogWindowWidth - 120, 12);
  lblState->SetAnchors(Controls::TAnchors() << Controls::akLeft << Controls::akBottom);
  btnClose = PlaceOnLogWindow<Stdctrls::TButton>(this, this, "btnClose", kLogWindowWidth - kLogWindowMargin - 90,
                                                 bottom + 2, 90, 25);
  btnClose->SetAnchors(Controls::TAnchors() << Controls::akRight << Controls::akBottom);
  btnClose->SetCaption("閉じる(&C)");
  // Makes Esc act as this button, which does nothing while the button is disabled during a run.
  btnClose->SetCancel(true);
  btnClose->OnClick = [this](System::TObject* sender) { btnCloseClick(sender); };

  tmrLog = new Extctrls::TTimer(this);
  tmrLog->SetName("tmrLog");
  // Stays off until FormShow, as there are no lines to fetch before the run starts.
  tmrLog->SetEnabled(false);
  tmrLog->SetInterval(kLogIntervalMs);
  tmrLog->OnTimer = [this](System::TObject* sender) { tmrLogTimer(sender); };

  OnShow = [this](System::TObject* sender) { FormShow(sender); };
  OnCloseQuery = [this](System::TObject* sender, bool& canClose) { FormCloseQuery(sender, canClose); };
  // The callback holds this window's pointer, so the run must not outlive the window; m_Run owns
  // it for that reason.
  m_Run->OnEnded = [this] { RunEnded(); };
  ZEL_HANDLER_GUARD_END()
}

// The run goes first: a run under way is stopped while the window is whole.
TfrmReverseEngineering::~TfrmReverseEngineering() { m_Run.reset(); }

bool TfrmReverseEngineering::IsRunning() const { return m_Run->State() == TUML::CReverseEngineeringRun::rsRunning; }

// The run starts with the first showing; what refuses it stays in the log.
void TfrmReverseEngineering::FormShow(System::TObject*) {
  // A form can be shown again after being hidden, but Start throws on a run that is no longer
  // ready.
  if (m_Started) return;
  m_Started = true;
  ZEL_GUARD_BEGIN("TfrmReverseEngineering::FormShow")
  zel::bcb::CMouseCursor cursor(Controls::crHourGlass);
  // Closed for the run's length before anything starts.
  SetBorderIcons(Forms::TBorderIcons());
  btnClose->SetEnabled(false);
  lblState->SetCaption("実行中...");
  // The timer is on before Start, so that lines written while the run goes on are picked up from
  // the first tick.
  tmrLog->SetEnabled(true);
  m_Run->Start();
  ZEL_HANDLER_GUARD_END()
  ShowNewLines();
  // Start may have returned with the run already refused; this then unlocks the window, for which
  // no RunEnded need come.
  ShowState();
}

// Taking away the close box and the button does not stop every way to close a form, such as a call
// of Close, so the running state is asked here as well.
void TfrmReverseEngineering::FormCloseQuery(System::TObject*, bool& CanClose) { CanClose = !IsRunning(); }

void TfrmReverseEngineering::tmrLogTimer(System::TObject*) {
  ZEL_GUARD_BEGIN("TfrmReverseEngineering::tmrLogTimer")
  ShowNewLines();
  ZEL_HANDLER_GUARD_END()
}

void TfrmReverseEngineering::btnCloseClick(System::TObject*) { Close(); }

// A page shown again shows the last lines: a hidden memo does not follow them.
void TfrmReverseEngineering::pgcLogChange(System::TObject*) {
  ZEL_GUARD_BEGIN("TfrmReverseEngineering::pgcLogChange")
  const int page = pgcLog->GetActivePageIndex();
  // The index is -1 when no page is active, which must not reach the array.
  if (page >= 0 && page < 3) ShowLastLine(Pages()[page]);
  ZEL_HANDLER_GUARD_END()
}

std::array<Stdctrls::TMemo*, 3> TfrmReverseEngineering::Pages() const {
  // The order is that of TLog: ShowNewLines uses a line's log value directly as the index.
  return {memReverseEngineering, memDoxygenMessage, memDoxygenError};
}

void TfrmReverseEngineering::ShowLastLine(Stdctrls::TMemo* memo) { memo->SetSelStart(memo->GetText().Length()); }

void TfrmReverseEngineering::ShowNewLines() {
  const std::array<Stdctrls::TMemo*, 3> pages = Pages();
  // Notes which memos got lines, so that each one moves to its end once per batch instead of once
  // per line.
  bool grown[3] = {false, false, false};
  for (const TUML::CReverseEngineeringRun::TLine& line : m_Run->TakeNewLines()) {
    pages[line.log]->GetLines()->Add(line.text);
    grown[line.log] = true;
  }
  for (int i = 0; i < 3; ++i)
    if (grown[i]) ShowLastLine(pages[i]);
}

void TfrmReverseEngineering::ShowState() {
  using Run = TUML::CReverseEngineeringRun;
  // Indexed by TState: ready, running, refused, applied, failed. A state added or moved there
  // needs its text at the same place here.
  static const char* const kStates[] = {"", "実行中...", "実行できませんでした。ディクショナリは変更していません。",
                                        "終了しました。ディクショナリを更新しました。",
                                        "失敗しました。ディクショナリは変更していません。"};
  const Run::TState state = m_Run->State();
  lblState->SetCaption(kStates[state]);
  // While the run goes on the timer must keep ticking and the window stay locked; what follows is
  // for a run that is not under way.
  if (state == Run::rsRunning) return;
  tmrLog->SetEnabled(false);
  btnClose->SetEnabled(true);
  SetBorderIcons(Forms::TBorderIcons() << Forms::biSystemMenu << Forms::biMaximize);
}

void TfrmReverseEngineering::RunEnded() {
  // The lines come first because ShowState stops the timer, after which no tick would fetch those
  // still waiting.
  ShowNewLines();
  ShowState();
}
