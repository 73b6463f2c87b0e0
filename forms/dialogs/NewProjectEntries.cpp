/*
 * Derives the new project's names and file paths from the dialog's raw texts and checks them in a
 * fixed order. Check walks from the project to the class dictionary and then the association
 * dictionary, because each later file is resolved against the project's folder and compared with
 * the files before it. A failed check throws, and Check turns the exception into a refusal for the
 * field entered last. Both dictionaries go through the same code, each described by a row.
 */
#include "forms/dialogs/NewProjectEntries.h"

#include <initializer_list>
#include <stdexcept>

#include "SysUtils.h"
#include "base/file/FileNameCheck.h"
#include "base/file/ZelPath.h"

namespace TUML {

using zelstr::CZelStr;

namespace {

const char* const kNewProjectNotEntered = "未入力です";
const char* const kNewProjectNotAbsolute = "絶対パス(フルパス)ではありません";

// One dictionary row of the dialog with its texts.
struct CNewProjectDictionaryRow {
  // The texts are references into the CNewProjectEntries that the row was made from, so a row must
  // not outlive it.
  const AnsiString& nameText;
  bool ownPath;
  const AnsiString& pathText;
  const char* extension;
  CNewProjectEntries::TField nameField;
  CNewProjectEntries::TField pathField;
  const char* nameItem;
  const char* pathItem;
  // Said of a name with refused characters that would become the file name.
  const char* nameAsFileMessage;
};

CZelStr NewProjectTrimmed(const AnsiString& text) { return CZelStr(Sysutils::Trim(text)); }

// With project file "/work/app.prj", the name " Lib " and the extension ".KCD", the entry
// "Lib.KCD" is resolved against the folder of "/work/app.prj". With its own path on, the typed
// text takes the place of "Lib.KCD" and no extension is added.
CZelStr NewProjectDictionaryFile(const CNewProjectDictionaryRow& row, const CZelStr& projectFile) {
  const CZelStr entry = row.ownPath ? NewProjectTrimmed(row.pathText) : NewProjectTrimmed(row.nameText) + row.extension;
  return zel::MakeFullPath(zel::ExtractFilePath(projectFile), entry);
}

[[noreturn]] void RefuseNewProjectEntry(const CZelStr& reason) { throw std::runtime_error(reason.c_str()); }

// The format needs exactly one %s, which receives the list of characters a file name may not hold.
CZelStr WithNewProjectRefusedCharacters(const char* format) {
  CZelStr text;
  text.Format(format, zelfile::CAN_NOT_USE_FILE_NAME);
  return text;
}

// A path names a file when it is absolute and its last step is a name a
// file may bear: not empty, not a step of the folder tree. lastStep is the
// step as the user typed it (a dictionary's entry before it was resolved).
void CheckNewProjectFilePath(const CZelStr& path, const CZelStr& lastStep) {
  if (!zelfile::IsLocalPath(path.c_str()) && !zelfile::IsNetworkPath(path.c_str()))
    RefuseNewProjectEntry(kNewProjectNotAbsolute);
  if (!zelfile::CanUseFileName(zel::ExtractFileName(path).c_str()))
    RefuseNewProjectEntry(WithNewProjectRefusedCharacters("ファイル名として使用できない文字を使用しています(%s)"));
  // The resolved path can no longer show that the user ended it with "/", "." or "..", so this
  // looks at the step as typed.
  if (lastStep.Length() == 0 || lastStep == "." || lastStep == "..") RefuseNewProjectEntry(kNewProjectNotEntered);
}

// The same file however the path spells its folders ("//", "." and "..").
CZelStr NewProjectNormalPath(const CZelStr& absolutePath) { return zel::MakeFullPath("/", "." + absolutePath); }

// Keeps the caller's refusal record pointed at the field being checked. Enter has to come before
// the checks of a field, or a throw would be blamed on the one before it.
class CNewProjectCheckRun {
 public:
  explicit CNewProjectCheckRun(CFieldRefusal& current) : m_current(current) {}

  void Enter(CNewProjectEntries::TField field, const char* item) {
    m_current.Field = field;
    m_current.Item = item;
  }

  void CheckDictionary(const CNewProjectDictionaryRow& row, const CZelStr& projectFile,
                       std::initializer_list<CZelStr> earlierFiles) {
    Enter(row.nameField, row.nameItem);
    const CZelStr name = NewProjectTrimmed(row.nameText);
    // The name is required even when the dictionary has a path of its own.
    if (name.Length() == 0) RefuseNewProjectEntry(kNewProjectNotEntered);
    const CZelStr file = NewProjectDictionaryFile(row, projectFile);
    if (row.ownPath) {
      Enter(row.pathField, row.pathItem);
      CZelStr typed = NewProjectTrimmed(row.pathText);
      if (typed.Length() == 0) RefuseNewProjectEntry(kNewProjectNotEntered);
      // A drive or a share names nothing here; it must not become a folder
      // below the project's.
      if (zel::IsWindowsAbsolutePath(typed.c_str())) RefuseNewProjectEntry(kNewProjectNotAbsolute);
      // Turns the separators into "/" so that the last step is found: "dic\a.KCD" yields "a.KCD".
      // The resolved file itself was computed above from the text as typed.
      typed.ReplaceAll("\\", "/");
      CheckNewProjectFilePath(file, zel::ExtractFileName(typed));
    } else if (!zelfile::CanUseFileName(name.c_str())) {
      // Here the name doubles as the file name, so the refusal stays on the name field and its
      // message tells the user to give a file name instead.
      RefuseNewProjectEntry(WithNewProjectRefusedCharacters(row.nameAsFileMessage));
    }
    // One save would overwrite the other.
    for (const CZelStr& earlier : earlierFiles)
      if (NewProjectNormalPath(file) == NewProjectNormalPath(earlier))
        RefuseNewProjectEntry("他のファイルと同じファイル名です");
  }

 private:
  CFieldRefusal& m_current;
};

CNewProjectDictionaryRow NewProjectClassDictionaryRow(const CNewProjectEntries& entries) {
  return {entries.ClassDicNameText,
          entries.ClassDicOwnPath,
          entries.ClassDicPathText,
          ".KCD",
          CNewProjectEntries::nfClassDicName,
          CNewProjectEntries::nfClassDicPath,
          "クラス・ディクショナリ名",
          "クラス・ディクショナリのファイル名",
          "ファイル名として使用できない文字(%s)をクラス・ディクショナリ名に使用している場合は、"
          "ファイル名は省略できません。"};
}

CNewProjectDictionaryRow NewProjectAssociationDictionaryRow(const CNewProjectEntries& entries) {
  return {entries.AssDicNameText,
          entries.AssDicOwnPath,
          entries.AssDicPathText,
          ".KAD",
          CNewProjectEntries::nfAssDicName,
          CNewProjectEntries::nfAssDicPath,
          "関連・ディクショナリ名",
          "関連・ディクショナリのファイル名",
          "ファイル名として使用できない文字(%s)を関連・ディクショナリ名に使用している場合は、"
          "ファイル名は省略できません。"};
}

}  // namespace

CZelStr CNewProjectEntries::ProjectName() const { return NewProjectTrimmed(ProjectNameText); }

CZelStr CNewProjectEntries::ProjectFileName() const { return NewProjectTrimmed(ProjectPathText); }

CZelStr CNewProjectEntries::ClassDicName() const { return NewProjectTrimmed(ClassDicNameText); }

CZelStr CNewProjectEntries::AssDicName() const { return NewProjectTrimmed(AssDicNameText); }

CZelStr CNewProjectEntries::ClassDicFileName() const {
  return NewProjectDictionaryFile(NewProjectClassDictionaryRow(*this), ProjectFileName());
}

CZelStr CNewProjectEntries::AssDicFileName() const {
  return NewProjectDictionaryFile(NewProjectAssociationDictionaryRow(*this), ProjectFileName());
}

// The refusal is gathered in a local record and copied out only on failure, so after a pass the
// caller's refusal is unchanged.
bool CNewProjectEntries::Check(const std::function<bool(const CZelStr&)>& projectExists, CFieldRefusal& refusal) const {
  CFieldRefusal current;
  CNewProjectCheckRun run(current);
  try {
    run.Enter(nfProjectName, "プロジェクト名");
    const CZelStr name = ProjectName();
    if (name.Length() == 0) RefuseNewProjectEntry(kNewProjectNotEntered);
    // The callback gets the trimmed name, the same one ProjectName returns as the dialog's result.
    if (projectExists(name)) RefuseNewProjectEntry("既に同名のプロジェクトが存在します");

    run.Enter(nfProjectPath, "プロジェクト名のファイル名");
    const CZelStr project = ProjectFileName();
    if (project.Length() == 0) RefuseNewProjectEntry(kNewProjectNotEntered);
    // The project path is not resolved against any folder, so its last step is already the step as
    // typed.
    CheckNewProjectFilePath(project, zel::ExtractFileName(project));

    run.CheckDictionary(NewProjectClassDictionaryRow(*this), project, {project});
    // The class dictionary has passed by now, so its file can serve as an earlier one; the three
    // files end up compared pair by pair.
    run.CheckDictionary(NewProjectAssociationDictionaryRow(*this), project, {project, ClassDicFileName()});
  } catch (const std::exception& e) {
    refusal = current;
    refusal.Reason = e.what();
    return false;
  }
  return true;
}

AnsiString CNewProjectEntries::RefusalMessage(const CFieldRefusal& refusal) {
  CZelStr message;
  message.Format("「%s」 でエラーが発生しました。\n\n原因：%s", refusal.Item.c_str(), refusal.Reason.c_str());
  return message;
}

}  // namespace TUML
