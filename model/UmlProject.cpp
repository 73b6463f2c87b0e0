// The project and its project file (KWP).
#include "model/UmlProject.h"

#include <deque>
#include <memory>
#include <stdexcept>
#include <utility>

#include "controls/ControlTypes.h"
#include "Dialogs.h"
#include "dialogs/MessageBoxFlags.h"
#include "app/core/IProjectData.h"
#include "app/core/IUIFacade.h"
#include "base/file/ZelPath.h"
#include "base/log/AutoFuncNameLogger.h"
#include "base/log/LogEntry.h"
#include "base/string/ZelStr.h"
#include "forms/main/MouseCursor.h"
#include "model/DocumentReading.h"
#include "model/DocumentXml.h"
#include "model/ModelFailure.h"
#include "model/PrjDataID.h"
#include "model/UmlActivityDgm.h"
#include "model/UmlAttTypeList.h"
#include "model/UmlClassDgm.h"
#include "model/UmlUseCaseDgm.h"
#include "model/classes/UmlAssociationDictionary.h"
#include "model/classes/UmlClassDictionary.h"
#include "model/uProjectDataGenerator.h"
#include "model/uUmlSaveFunction.h"
#include "xml/dom/CXmlDocument.h"
#include "xml/dom/CXmlElement.h"
#include "xml/parser/CParse.h"

namespace TUML {

using DocumentReading::Fail;
using DocumentReading::Narrow;
using DocumentReading::Wide;

const AnsiString g_UmlProjectClassName("CUmlProject");

namespace {

// The element of each kind in the project file and the name the project
// view shows it under.
const struct {
  // A reference, so the table copies no string that another source file may not have initialized
  // yet; the value is read when a project is built. The row number is the kind used throughout: it
  // picks the container in _containers and is what TUnreadDocument stores, so rows and containers
  // must keep the same order.
  const AnsiString& className;
  const wchar_t* element;
  const char* label;
} kDocumentKinds[CUmlProject::kKindCount] = {
    {g_UmlAssociationDictionaryClassName, L"AssociationDictionary", "関連・ディクショナリ"},
    {g_UmlClassDictionaryClassName, L"ClassDictionary", "クラス・ディクショナリ"},
    {g_UmlAttTypeListClassName, L"AttTypeList", "タイプ一覧"},
    {g_UmlUseCaseDgmClassName, L"UseCaseDgm", "ユースケース図"},
    {g_UmlClassDgmClassName, L"ClassDgm", "クラス図"},
    {g_UmlActivityDgmClassName, L"ActivityDgm", "アクティビティ図"},
};

const wchar_t kProjectRoot[] = L"ProjectFile";
const wchar_t kFile[] = L"File";
// Written into each project file and also the highest version LoadFromFile accepts.
const wchar_t kProjectVersion[] = L"1.00";

// Written with "\\" as the Windows version writes it, so that a project
// moves between the two systems unchanged; read with either separator.
AnsiString StoredPath(const AnsiString& folder, const AnsiString& fullPath) {
  zelstr::CZelStr path = zel::MakeRelPath(zelstr::CZelStr(folder), zelstr::CZelStr(fullPath));
  // "/" is never the trail byte of a double-byte character.
  path.ReplaceAll("/", "\\");
  return path;
}

// The way back from StoredPath. SaveToFile uses it too, to see whether an unread entry still leads
// to the same file from the folder being saved to.
AnsiString FullPath(const AnsiString& folder, const AnsiString& entry) {
  return zel::MakeFullPath(zelstr::CZelStr(folder), zelstr::CZelStr(entry));
}

// Such an entry is not resolved against the project folder; LoadFromFile keeps it as unread with
// an empty full path.
bool IsWindowsAbsolute(const AnsiString& entry) { return zel::IsWindowsAbsolutePath(entry.c_str()); }

// Control does not come back to the caller, so code after a check may rely on it: SaveToFile uses
// pDocument right after its null test.
[[noreturn]] void FailLogged(AnsiString& errorText, const AnsiString& text, const char* function) {
  zel::PutLogEntry(__FILE__, __LINE__, function, "%s", text.c_str());
  Fail(errorText, text);
}

// The documents of a project file that could not be read, told to the
// user in one message however many there are; the log has every one.
class CUnreadReport {
 public:
  void Add(const AnsiString& file, const AnsiString& reason, const char* function) {
    zel::PutLogEntry(__FILE__, __LINE__, function, "ファイルを読み込めなかった(File=%s) : %s", file.c_str(),
                     reason.c_str());
    // Counts first and compares after: the 20th file is still listed, the 21st is only counted.
    if (++_count > kListed) return;
    _text += zelstr::CZelStr("\n\n") + zelstr::CZelStr(file) + "\n" + zelstr::CZelStr(reason);
  }
  void Show() const {
    if (_count == 0) return;
    zelstr::CZelStr text = zelstr::CZelStr("次のファイルを読み込めませんでした。") + _text;
    if (_count > kListed) {
      zelstr::CZelStr rest;
      // With 23 unread files, 20 are listed and this line speaks of the other 3.
      rest.Format("\n\nほか %d 件のファイルも読み込めませんでした。", _count - kListed);
      text += rest;
    }
    ShowMessage(AnsiString(text));
  }

 private:
  // More would not fit on the screen.
  static constexpr int kListed = 20;
  int _count = 0;
  zelstr::CZelStr _text;
};

// An entry holds the path alone. A document's name is not repeated here; on loading it comes from
// the document's own file.
void AddEntry(zx::CXmlElement& root, const wchar_t* element, const AnsiString& path) {
  zx::CXmlElement entry(nullptr);
  entry.SetName(element);
  entry.SetAttValue(kFile, Wide(path));
  root.m_childList.PushBack(entry);
}

}  // namespace

// The containers cannot be copied, so each is built in place from a row of the table. They only
// store this as their owner, which is fine while the project is still under construction.
CUmlProject::CUmlProject()
    : _containers{{this, kDocumentKinds[0].className}, {this, kDocumentKinds[1].className}, {this, kDocumentKinds[2].className},
                  {this, kDocumentKinds[3].className}, {this, kDocumentKinds[4].className}, {this, kDocumentKinds[5].className}} {}

// The containers are built with this as owner, so the cloned documents belong to the copy. The
// unread entries come along as well, or saving the copy would drop them from the project file.
CUmlProject::CUmlProject(const CUmlProject& other)
    : CUmlObject(other),
      _containers{{this, other._containers[0]}, {this, other._containers[1]}, {this, other._containers[2]},
                  {this, other._containers[3]}, {this, other._containers[4]}, {this, other._containers[5]}},
      _unreadDocuments(other._unreadDocuments) {}

CUmlProject& CUmlProject::operator=(const CUmlProject& other) {
  if (this == &other) return *this;
  CUmlObject::operator=(other);
  // Container assignment leaves the container's parent alone, so these go on reporting to this
  // project.
  for (int kind = 0; kind < kKindCount; ++kind) _containers[kind] = other._containers[kind];
  _unreadDocuments = other._unreadDocuments;
  return *this;
}

CUmlProject::~CUmlProject() = default;

AnsiString CUmlProject::KindLabel(const AnsiString& typeName) {
  for (const auto& kind : kDocumentKinds)
    if (kind.className == typeName) return kind.label;
  return typeName;
}

// The pointer leads into the project itself and is good only as long as the project lives.
CUmlObjectContainer* CUmlProject::GetContainer(const AnsiString& typeName) {
  for (CUmlObjectContainer& container : _containers)
    if (container.ElementClassName() == typeName) return &container;
  return nullptr;
}

const CUmlObjectContainer* CUmlProject::GetContainer(const AnsiString& typeName) const {
  return const_cast<CUmlProject*>(this)->GetContainer(typeName);
}

// Saves the documents one by one through the facade while collecting their entries in an XML
// document in memory, and writes that to disk last. An exit before the write leaves the project
// file on disk as it was, though documents handled earlier are already saved.
bool CUmlProject::SaveToFile(const AnsiString& fileName, AnsiString& errorText, bool saveAs) {
  AutoFuncNameLogger scope(__FILE__, __LINE__, "CUmlProject::SaveToFile");
  try {
    zel::bcb::CMouseCursor cursor(Controls::crHourGlass);
    if (fileName.IsEmpty()) Fail(errorText, "ファイル名が指定されていません");
    // Entries are made relative to the folder of the file being written, which after a save under
    // another name differs from that of _fileName.
    const AnsiString folder = zel::ExtractFilePath(zelstr::CZelStr(fileName));

    zx::CXmlDocument doc = MakeUmlSaveDocument();
    doc.m_version = L"1.0";
    doc.m_encoding = L"Shift_Jis";
    zx::CXmlElement& root = doc.m_root;
    root.SetName(kProjectRoot);
    root.SetAttValue(DocumentXml::kName, Wide(GetName()));
    root.SetAttValue(DocumentXml::kVer, kProjectVersion);

    // A document that cannot be saved does not stop the others: each is
    // named at the end. The project file is written while every document
    // still has a file to list.
    zelstr::CZelStr failed;
    // Turns false when a document has no file to list; the project file is then not written at
    // all, since it would lose that document.
    bool listable = true;
    for (int kind = 0; kind < kKindCount; ++kind) {
      CUmlObjectContainer& container = _containers[kind];
      // A copy of the names, not pointers: the facade may replace an element during the save,
      // which would leave a stored pointer dangling.
      std::deque<AnsiString> names;
      container.GetNameList(names);
      for (const AnsiString& name : names) {
        const CUmlObject* pDocument = container.Find(name);
        if (!pDocument) FailLogged(errorText, "pObj == NULL", scope.GetFunction());
        const CPrjDataID id(GetName(), name, pDocument->GetClassName());
        const char* failure = nullptr;
        // Three cases: without a file, or with saveAs, the facade asks for a name; with a file and
        // changes, it saves to that file; with a file and no changes, the document is only listed.
        // A missing facade counts as a failure in the first two.
        if (pDocument->_fileName.IsEmpty() || saveAs) {
          if (!g_UIFacade || !g_UIFacade->SaveAsProjectDataToFile(id)) failure = "名前を付けて保存に失敗しました";
        } else if (pDocument->IsModified()) {
          if (!g_UIFacade || !g_UIFacade->SaveProjectDataToFile(pDocument->_fileName, id)) failure = "保存に失敗しました";
        }
        // The facade may have stored the document anew.
        pDocument = container.Find(name);
        // No failure and still no file is how a cancelled dialog shows. With saveAs, a document
        // that still has its earlier file passes this test and is listed under that file.
        if (!failure && pDocument && pDocument->_fileName.IsEmpty()) {
          // The user cancelled its file dialog: a project file listing a
          // document without a file would lose it.
          errorText = AnsiString();
          // The empty text tells the caller that there is nothing to report to the user.
          return false;
        }
        if (!pDocument) failure = "未保存のダイアグラムまたはディクショナリが存在します";
        if (failure) {
          zel::PutLogEntry(__FILE__, __LINE__, scope.GetFunction(), "%s(Name=%s)", failure, name.c_str());
          zelstr::CZelStr line;
          line.Format("\n%s「%s」 : %s", kDocumentKinds[kind].label, name.c_str(), failure);
          failed += line;
        }
        // A document that failed to save but has an earlier file is still listed with that file;
        // only one without a file blocks the list.
        if (!pDocument || pDocument->_fileName.IsEmpty()) {
          listable = false;
          continue;
        }
        AddEntry(root, kDocumentKinds[kind].element, StoredPath(folder, pDocument->_fileName));
      }
      for (const TUnreadDocument& unread : _unreadDocuments) {
        // Unread entries follow the documents of their own kind, so the project file stays grouped
        // by kind.
        if (unread.kind != kind) continue;
        // In place, or naming a Windows path, the entry stays as it was;
        // elsewhere it still names its file.
        const bool unchanged = unread.fullPath.IsEmpty() || FullPath(folder, unread.entry) == unread.fullPath;
        // Saved to the same folder, the entry leads to the same full path and is written back as
        // read. From another folder it would lead elsewhere, so a new relative path to the
        // original file is made. The kept entry itself does not change, and the next save compares
        // afresh.
        AddEntry(root, kDocumentKinds[kind].element, unchanged ? unread.entry : StoredPath(folder, unread.fullPath));
      }
    }

    if (listable) {
      if (!doc.SaveToFile(zelstr::CZelStr(fileName))) FailLogged(errorText, "保存に失敗しました。", scope.GetFunction());
      // Taken only after a successful write, so a failed save keeps the former name.
      _fileName = fileName;
    }
    // Leaves before SetModified, so the project stays modified although its file may have been
    // written. When listable is false there is at least one failed line, so the code below is not
    // reached without a project file on disk.
    if (failed.Length() > 0) Fail(errorText, AnsiString(zelstr::CZelStr("次のドキュメントを保存できませんでした。") + failed));
    SetModified(false);
    return true;
  } catch (...) {
    // What Fail, FailLogged or a call above throws ends here, so the caller sees only false and a
    // text.
    errorText = CModelFailure(__FILE__, __LINE__, scope.GetFunction()).message;
    return false;
  }
}

bool CUmlProject::LoadFromFile(const AnsiString& fileName, AnsiString& errorText) {
  AutoFuncNameLogger scope(__FILE__, __LINE__, "CUmlProject::LoadFromFile");
  try {
    zel::bcb::CMouseCursor cursor(Controls::crHourGlass);
    *this = CUmlProject();
    // Set after the reset above, which puts an empty project in place of this one. That reset
    // comes before the file is read, so when a check below fails the former documents are already
    // gone.
    _fileName = fileName;
    const AnsiString folder = zel::ExtractFilePath(zelstr::CZelStr(fileName));

    const auto doc = DocumentReading::Parsed(zx::CParse::ParseForFile(zelstr::CZelStr(fileName)));
    DocumentReading::FailOnParseErrors(*doc, errorText, scope.GetFunction());
    const zx::CXmlElement& root = doc->m_root;
    if (root.GetName() != kProjectRoot) Fail(errorText, "ルートエレメントの名称が不正です(%s)", root.GetName());
    // Refuses only what sorts above "1.00"; "1.00" itself and lower values are read.
    if (zelstr::CZelStrW(kProjectVersion) < root.GetAttValue(DocumentXml::kVer)) Fail(errorText, "バージョン番号が不正です。");
    const AnsiString name = Narrow(root.GetAttValue(DocumentXml::kName));
    // Without the application object no project is open.
    if (g_ProjectData && g_ProjectData->ExistsProject(name))
      Fail(errorText, "同名のプロジェクトを既にオープンしています");
    SetName(name);

    CProjectDataGenerator generator;
    CUnreadReport unread;
    for (int kind = 0; kind < kKindCount; ++kind) {
      CUmlObjectContainer& container = _containers[kind];
      // Entries are taken kind by kind in the table's order, wherever they stand among the others
      // in the file. Elements whose name is not in the table are passed over.
      for (const zx::CXmlElement* pEntry = root.GetFirstChildElement(kDocumentKinds[kind].element); pEntry;
           pEntry = pEntry->GetNextElement(kDocumentKinds[kind].element)) {
        const AnsiString entry = Narrow(pEntry->GetAttValue(kFile));
        if (IsWindowsAbsolute(entry)) {
          unread.Add(entry, "ファイルのオープンに失敗しました。", scope.GetFunction());
          // The empty full path marks an entry that the next save has to write back exactly as it
          // stands.
          _unreadDocuments.push_back({kind, entry, AnsiString()});
          continue;
        }
        const AnsiString fullPath = FullPath(folder, entry);
        std::unique_ptr<CUmlObject> pDocument(generator.Generate(kDocumentKinds[kind].className));
        AnsiString documentError;
        // A document that cannot be read does not end the load. Its reason goes into the report,
        // its entry is kept for the next save, and the pointer deletes the half-read object.
        if (!pDocument->LoadFromFile(fullPath, documentError)) {
          unread.Add(fullPath, documentError, scope.GetFunction());
          _unreadDocuments.push_back({kind, entry, fullPath});
          continue;
        }
        // Add throws for a taken name, which would end the whole load. Of two documents called
        // "Main", the second therefore becomes "Main 1", or a higher number if that is taken.
        if (container.IsExists(pDocument->GetName()))
          pDocument->SetName(container.MakeUniqueName(pDocument->GetName()));
        // SaveToFile asks for a new name for any document whose file name is empty, so the path
        // just read from is noted.
        pDocument->_fileName = fullPath;
        // The document read moves in: a copy of a whole diagram would cost
        // as much as reading it.
        container.Add(std::move(pDocument));
      }
    }
    unread.Show();

    // Comes last because each Add marks the project modified through its container. Unread
    // documents do not change the result, which is still true.
    SetModified(false);
    return true;
  } catch (...) {
    errorText = CModelFailure(__FILE__, __LINE__, scope.GetFunction()).message;
    return false;
  }
}

void CUmlProject::ClearFileName() {
  _fileName = AnsiString();
  SetModified(true);
  // With the names gone, the next SaveToFile asks for a file for each document again.
  for (CUmlObjectContainer& container : _containers) container.ClearFileName();
}

// Answers false and leaves errorText as it is; a project is stored through SaveToFile and
// LoadFromFile alone.
bool CUmlProject::SaveToXML(zelstr::CZelStrW&, AnsiString&) { return false; }

bool CUmlProject::LoadFromXML(const zelstr::CZelStrW&, AnsiString&) { return false; }

void CUmlProject::ClearAllData(const CPrjDataID&) {}

void CUmlProject::DoAddAllData(const CPrjDataID&) {}

short CUmlProject::CloseQuery() {
  for (CUmlObjectContainer& container : _containers) {
    // Names again and not pointers, because a document's CloseQuery may save it and replace the
    // element.
    std::deque<AnsiString> names;
    container.GetNameList(names);
    for (const AnsiString& name : names) {
      CUmlObject* pDocument = container.Find(name);
      // Only 2 stops the closing. An answer of 1 is not passed on: if the user discards a
      // document's changes and the project itself is unmodified, the result is 0.
      if (pDocument && pDocument->CloseQuery() == 2) return 2;
    }
  }
  if (!IsModified()) return 0;
  const int answer = AskToSave();
  if (answer == IDNO) return 1;
  // Cancel, and any other answer that is neither Yes nor No, keeps the project open.
  if (answer != IDYES) return 2;
  if (!g_UIFacade || !g_UIFacade->SaveProjectToFile(_fileName, GetName())) return 2;
  // A save dialog the user cancelled also answers true.
  return IsModified() ? 2 : 0;
}

// The caller owns the result; the cost is a clone of each document in the six containers.
CUmlObject* CUmlProject::Clone() const { return new CUmlProject(*this); }

AnsiString CUmlProject::GetClassName() const { return g_UmlProjectClassName; }

}  // namespace TUML
