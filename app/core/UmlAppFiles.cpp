// Document files of a project (read, written, written under a new name)
// and pictures of diagrams.
#include <memory>
#include <stdexcept>
#include <vector>

#include "Dialogs.h"
#include "Graphics.h"
#include "Jpeg.h"
#include "app/commands/AppCommandDocument.h"
#include "app/core/IMainWindowServices.h"
#include "app/core/ScreenUpdaterCollection.h"
#include "app/core/UmlApp.h"
#include "app/core/UmlAppLog.h"
#include "base/file/ZelPath.h"
#include "base/log/ZelGuard.h"
#include "base/string/ZelStr.h"
#include "classes/TMemoryStream.h"
#include "model/UmlDgmBase.h"
#include "model/UmlObjectContainer.h"
#include "model/UmlProject.h"
#include "model/uProjectDataGenerator.h"
#include "sysutils/SysUtilsText.h"
#include "ui/canvas/ZelUmlScreen.h"

namespace TUML {

namespace {

// The documents that are no diagrams: their file extension and how the
// save dialog offers them. Every other type is a diagram (".KWD").
struct TListKind {
  // Upper case and with its dot, because it is compared with the upper-cased result of
  // ExtractFileExt.
  const char* extension;
  // Serves both as the data type in a document's ID and as the class name CProjectDataGenerator
  // creates the document from.
  const char* type;
  const char* defaultExt;
  // Must agree with the order of the filters in the project save dialog, which are not set here.
  int filterIndex;
};

// A document type without a row here is handled as a diagram when it is saved, and its extension
// is refused on loading.
const TListKind kListKinds[] = {
    {".KWL", "CUmlAttTypeList", "KWL", 3},
    {".KAD", "CUmlAssociationDictionary", "KAD", 5},
    {".KCD", "CUmlClassDictionary", "KCD", 4},
};
const char kDiagramExtension[] = ".KWD";
const char kDiagramDefaultExt[] = "KWD";
constexpr int kDiagramFilterIndex = 2;

// Null stands for a diagram, so callers use the result both as a test and as the source of the
// dialog settings.
const TListKind* ListKindOfType(const AnsiString& type) {
  for (const TListKind& kind : kListKinds)
    if (type == kind.type) return &kind;
  return nullptr;
}

// Expects an upper-case extension with its dot. Null also comes back for the diagram extension, so
// the loader tests that one first.
const TListKind* ListKindOfExtension(const AnsiString& upperExtension) {
  for (const TListKind& kind : kListKinds)
    if (upperExtension == kind.extension) return &kind;
  return nullptr;
}

// The screen drawn as a picture: without the selection of its objects and
// without its grid; both are back afterwards, also when drawing throws.
class CScreenMarksHidden {
 public:
  // The grid state is read in the initializer list, before the body switches the grid off. The
  // screen and its selected objects must outlive this guard, which holds them by reference and by
  // plain pointer.
  explicit CScreenMarksHidden(TZelUmlScreen& screen) : m_Screen(screen), m_Grid(screen.GetGridVisible()) {
    for (int i = 0; i < screen.GetDrawObjectCount(); ++i) {
      CDrawObject* object = screen.GetDrawObject(i);
      // Only objects that were selected are remembered; otherwise the destructor would select ones
      // the user had not chosen.
      if (!object->selected_) continue;
      object->Selected(false);
      m_Hidden.push_back(object);
    }
    screen.SetGridVisible(false);
  }
  ~CScreenMarksHidden() {
    m_Screen.SetGridVisible(m_Grid);
    for (CDrawObject* object : m_Hidden) object->Selected(true);
  }
  // A copy would restore the marks a second time, possibly while the original still needs them
  // hidden.
  CScreenMarksHidden(const CScreenMarksHidden&) = delete;
  CScreenMarksHidden& operator=(const CScreenMarksHidden&) = delete;

 private:
  TZelUmlScreen& m_Screen;
  bool m_Grid;
  std::vector<CDrawObject*> m_Hidden;
};

// The picture at quality 100, replacing the file only once it is complete.
void WriteJpeg(Graphics::TBitmap& bitmap, const AnsiString& path) {
  TJPEGImage jpeg;
  jpeg.Assign(&bitmap);
  jpeg.SetCompressionQuality(100);
  TMemoryStream stream;
  jpeg.SaveToStream(&stream);
  zelstr::SaveBytesToFile(path.c_str(), [&stream](const zelstr::TByteSink& sink) {
    return sink(static_cast<const char*>(stream.GetMemory()), static_cast<std::size_t>(stream.GetSize()));
  });
}

}  // namespace

// Loads the document before looking for the project. dataType and dataName are therefore already
// filled when the project or its container turns out to be missing, and only a true result means
// that they name a stored document.
bool CUmlApp::LoadProjectDataFromFile(AnsiString projectName, AnsiString filePath, AnsiString& dataType,
                                      AnsiString& dataName) {
  static const char kFunction[] = "CUmlApp::LoadProjectDataFromFile";
  // Upper-cased so that "plan.kwd" and "plan.KWD" take the same branch.
  const AnsiString extension = UpperCase(ExtractFileExt(filePath));
  std::unique_ptr<CUmlObject> document;
  AnsiString errorText;
  if (extension == kDiagramExtension) {
    document.reset(CUmlDgmBase::LoadFromFileByAuto(filePath, errorText));
  } else if (const TListKind* kind = ListKindOfExtension(extension)) {
    document.reset(CProjectDataGenerator().Generate(kind->type));
    // A document that failed to load is dropped, so that both branches report failure in the same
    // way: by a null pointer.
    if (!document->LoadFromFile(filePath, errorText)) document.reset();
  } else {
    zel::PutLogEntry(kUmlAppUnit, __LINE__, kFunction, "拡張子が不明(File=%s)", filePath.c_str());
    return false;
  }
  if (!document) {
    // The diagram loader has shown its failure itself: once is enough.
    if (extension != kDiagramExtension) Dialogs::ShowMessage(errorText);
    return false;
  }
  // Taken from the loaded object and not from the extension, since one extension covers every
  // diagram class.
  dataType = document->GetClassName();
  dataName = document->GetName();

  CUmlProject* project = Project(projectName);
  if (!project) {
    zel::PutLogEntry(kUmlAppUnit, __LINE__, kFunction, "プロジェクト名がない(PrjName=%s)", projectName.c_str());
    return false;
  }
  CUmlObjectContainer* container = project->GetContainer(dataType);
  if (!container) return false;
  // The name is made unique before the document is added, and goes into both the document and the
  // out-parameter, so the caller and the announcement below use the name it is stored under.
  if (container->IsExists(dataName)) {
    dataName = container->MakeUniqueName(dataName);
    document->SetName(dataName);
  }
  // Ownership passes to the container here; the early returns above free the document through the
  // unique_ptr. The document variable must not be used after this line.
  container->Add(std::move(document));
  GetUpdaters()->OnAddProjectData(CPrjDataID(projectName, dataName, dataType));
  return true;
}

// Shared by saving and saving under a new name. A diagram is first brought up to date from its
// screen by SaveUmlDgm, and if that fails no file is written. Failures with a text are logged and
// told to the user; a document that does not exist gives just false.
bool CUmlApp::WriteProjectData(AnsiString filePath, const CPrjDataID& id, bool saveAs) {
  const bool diagram = !ListKindOfType(id.GetDataType());
  AnsiString errorText;
  if (diagram && !SaveUmlDgm(id)) {
    errorText = "画面の内容をダイアグラムに反映できませんでした";
  } else {
    CUmlObject* document = GetProjectData(id);
    if (!document) return false;
    // An empty path means the file the document already belongs to.
    const AnsiString path = filePath.IsEmpty() ? document->GetFileName() : filePath;
    if (document->SaveToFile(path, errorText, saveAs)) return true;
    // Some writers leave the text empty: the user still learns which file.
    if (errorText.IsEmpty()) errorText = AnsiString("ファイルの書き込みに失敗しました(") + path + ")";
  }
  const AnsiString label = CUmlProject::KindLabel(id.GetDataType());
  zelstr::CZelStr message;
  if (diagram)
    message.Format("ダイアグラム保存中に以下のエラーが発生しました。\n\n「%s」", errorText.c_str());
  else
    message.Format("%s「%s」の保存中に以下のエラーが発生しました。\n\n「%s」", label.c_str(),
                   id.GetDataName().c_str(), errorText.c_str());
  // The finished message goes through "%s", so a percent sign in a name or path is not read as a
  // format.
  zel::PutLogEntry(kUmlAppUnit, __LINE__, saveAs ? "CUmlApp::SaveAsProjectDataToFile" : "CUmlApp::SaveProjectDataToFile",
                   "%s", message.c_str());
  // A project's save tells of all its documents in one message.
  if (_saveFailures) {
    zelstr::CZelStr line;
    line.Format("%s「%s」 : %s", label.c_str(), id.GetDataName().c_str(), errorText.c_str());
    _saveFailures->push_back(AnsiString(line));
  } else {
    Dialogs::ShowMessage(AnsiString(message.c_str()));
  }
  return false;
}

bool CUmlApp::SaveProjectDataToFile(AnsiString filePath, CPrjDataID id) {
  if (!WriteProjectData(filePath, id, false)) return false;
  // The modified mark is cleared only after the file has been written, so a failed save leaves the
  // document marked as it was.
  GetProjectData(id)->SetModified(false);
  return true;
}

bool CUmlApp::SaveProjectDataToFileEx(AnsiString filePath, CPrjDataID id) {
  static const char kFunction[] = "CUmlApp::SaveProjectDataToFileEx";
  if (!ExistsProjectData(id)) {
    zel::PutLogEntry(kUmlAppUnit, __LINE__, kFunction, "ダイアグラムが存在しない(PrjName=%s, DgmType=%s, DgmName=%s)",
                     id.GetProjectName().c_str(), id.GetDataType().c_str(), id.GetDataName().c_str());
    return false;
  }
  // Without a path the save is handed to the save-as command, and its result is returned
  // unchanged.
  if (filePath.IsEmpty()) {
    CAppCommandSaveAsDiagram saveAs;
    saveAs.m_sPrjName = id.GetProjectName();
    saveAs.m_sDgmName = id.GetDataName();
    saveAs.m_sDgmType = id.GetDataType();
    return saveAs.Execute();
  }
  // The cause has been dealt with in WriteProjectData; this entry adds the path and the document's
  // full ID.
  if (!SaveProjectDataToFile(filePath, id)) {
    zel::PutLogEntry(kUmlAppUnit, __LINE__, kFunction,
                     "保存処理に失敗しました(FileName=%s, PrjName=%s, DgmType=%s, DgmName=%s)", filePath.c_str(),
                     id.GetProjectName().c_str(), id.GetDataType().c_str(), id.GetDataName().c_str());
    return false;
  }
  return true;
}

bool CUmlApp::SaveAsProjectDataToFile(CPrjDataID id) {
  // Without the main window nobody can be asked for a file.
  if (!g_MainWindowServices) return false;
  Dialogs::TSaveDialog& dialog = g_MainWindowServices->ProjectSaveDialog();
  // Keeps the folder of the dialog's last file name and replaces the name itself: after
  // "C:\work\Old.KWD", a document named New is offered as "C:\work\New". No separator is inserted,
  // so the folder part has to end with one.
  dialog.SetFileName(AnsiString(zel::ExtractFilePath(zelstr::CZelStr(dialog.GetFileName())).c_str()) +
                     id.GetDataName());
  const TListKind* kind = ListKindOfType(id.GetDataType());
  // A class dictionary gets "KCD" and filter 4; a type outside the table gets "KWD" and filter 2.
  dialog.SetDefaultExt(kind ? kind->defaultExt : kDiagramDefaultExt);
  dialog.SetFilterIndex(kind ? kind->filterIndex : kDiagramFilterIndex);
  // Cancelling is the user's choice and no failure, so the result is true and nothing is written.
  if (!dialog.Execute()) return true;
  if (!WriteProjectData(dialog.GetFileName(), id, true)) return false;
  GetUpdaters()->OnAddProjectData(id);
  return true;
}

bool CUmlApp::DrawUMLScreenToBmp(const CPrjDataID& id, Graphics::TBitmap* bitmap, const TRect* rc) {
  if (!bitmap) {
    Dialogs::ShowMessage("引数が不正です CUmlApp::DrawUMLScreenToBmp() pBmp==NULL");
    return false;
  }
  TZelUmlScreen* screen = UMLScreen(id);
  if (!screen) return false;
  // Lives until the function returns, so the marks are hidden during DrawToBuf and restored right
  // after it.
  CScreenMarksHidden hidden(*screen);
  screen->DrawToBuf(bitmap, rc);
  return true;
}

// The picture is drawn before the user is asked for a file, so a diagram that cannot be drawn is
// reported without opening the dialog. The path is stored in the diagram last, through an undoable
// command, once the file has been written.
bool CUmlApp::SaveDgmGraphicToFile(const CPrjDataID& id) {
  static const char kFunction[] = "CUmlApp::SaveDgmGraphicToFile";
  CUmlDgmBase* diagram = GetUmlDgm(id);
  if (!diagram || !g_MainWindowServices) return false;
  // A picture that cannot be made (too large for memory) or written is
  // told to the user; nothing is written and the picture path stays.
  const auto failed = [&](const AnsiString& what) {
    zelstr::CZelStr text;
    if (!ZelCurrentExceptionText(text)) text = "予期せぬ例外が発生";
    zel::PutLogEntry(kUmlAppUnit, __LINE__, kFunction, "%s(%s)", text.c_str(), what.c_str());
    Dialogs::ShowMessage(AnsiString(text));
    return false;
  };
  Graphics::TBitmap bitmap;
  bitmap.SetPixelFormat(pf32bit);
  try {
    if (!DrawUMLScreenToBmp(id, &bitmap, nullptr)) return false;
  } catch (...) {
    return failed(AnsiString("DgmName=") + id.GetDataName());
  }

  Dialogs::TSaveDialog& dialog = g_MainWindowServices->GraphicsSaveDialog();
  // Needed twice: as the dialog's suggestion and as the value undo puts back.
  const AnsiString oldPath = diagram->GetExportBmpFilePath();
  dialog.SetFileName(oldPath);
  dialog.SetFilter("JPEG File (*.jpg)|*.jpg");
  if (!dialog.Execute()) return true;
  const AnsiString path = dialog.GetFileName();
  try {
    WriteJpeg(bitmap, path);
  } catch (...) {
    return failed(AnsiString("File=") + path);
  }

  CAppCommandSetDiagramBmpFilePath undo;
  undo.m_sPrjName = id.GetProjectName();
  undo.m_sDgmName = id.GetDataName();
  undo.m_sDgmType = id.GetDataType();
  undo.m_sBmpFilePath = oldPath;
  // Both commands address the same diagram and differ only in the path: going from a.jpg to b.jpg,
  // redo sets b.jpg and undo sets a.jpg.
  CAppCommandSetDiagramBmpFilePath redo = undo;
  redo.m_sBmpFilePath = path;
  // Recorded only once it has run: a pair that never applied cannot be undone.
  if (redo.Execute())
    _undoRedo.AddCommand(undo, redo);
  else
    Dialogs::ShowMessage("コマンドの実行に失敗しました");
  // The picture is already written at this point, so the result is true even when the path could
  // not be recorded.
  return true;
}

}  // namespace TUML
