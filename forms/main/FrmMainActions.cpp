// The action list of the main window: every command with its caption, hint,
// key, category and picture. Handlers join from the units that run them; an
// action without one stays disabled.
#include "FrmMain.h"
#include "StdActns.h"
#include "forms/main/ToolImages.h"

namespace {

// One command of the main window, turned into one action by BuildActions. The rows below are
// filled by position, so a new field or another order here means changing every row. The undo row,
// for example, reads as key Ctrl+Z, picture 3, visible and not checked.
struct ActionRow {
  // Becomes the component name, by which FindAction looks the action up. Other code repeats these
  // names as plain strings, so a renamed row has to be renamed there too; the compiler does not
  // notice a mismatch. For new documents the name also tells which kind to add.
  const char* name;
  // Groups the actions within the list; it may be empty.
  const char* category;
  // The letter after "&" is the access key, N in the first row.
  const char* caption;
  // Two texts split by "|": the short one before it is for the tooltip, the long one after it for
  // the status bar, which shows hints because its AutoHint is on.
  const char* hint;
  // Written the way TextToShortCut reads it. A key need not be unique: four option actions share
  // Ctrl+Shift+F10.
  const char* shortCut;  // empty: none
  // Index into iglMain, so the order of the loaded pictures must not change without these numbers.
  int image;             // -1: none
  // Six of the diagram kinds are false here. Their actions are still created, so looking them up
  // by name works as for the others.
  bool visible;
  // The state at the start. For the six class display switches it lasts only until the frame's
  // constructor puts the stored settings in.
  bool checked;
};

// In the order of the form's action list.
const ActionRow kMainActions[] = {
    {"actProjectNew", "ファイル", "プロジェクトの新規作成(&N)", "新規プロジェクト|新規プロジェクトファイルの作成", "Ctrl+N", 5, true, false},
    {"actProjectOpen", "ファイル", "プロジェクトを開く(&O)...", "プロジェクト開く|プロジェクトを開く", "Ctrl+O", 6, true, false},
    {"actProjectSave", "ファイル", "プロジェクトを保存(&L)", "プロジェクト保存|現在のプロジェクトを保存", "Ctrl+Alt+S", 7, true, false},
    {"actProjectSaveAs", "ファイル", "プロジェクトに名前を付けて保存(&E)", "プロジェクト新規保存|現在のプロジェクト名前を付けて保存", "", -1, true, false},
    {"actProjectClose", "ファイル", "プロジェクトを閉じる(&K)", "閉じる|プロジェクトを閉じる", "", -1, true, false},
    {"actFileClose", "ファイル", "閉じる(&C)", "閉じる|現在のファイルを閉じる", "Ctrl+F4", -1, true, false},
    {"actFileSave", "ファイル", "上書き保存(&S)", "保存|現在のファイルを保存", "Ctrl+S", -1, true, false},
    {"actFileSaveAs", "ファイル", "名前をつけて保存(&A)...", "別名保存|ファイルに別の名前をつけて保存", "", -1, true, false},
    {"actInsertFileToProject", "ファイル", "既存のファイルを挿入(&I)", "既存ファイルを挿入|既存ファイルをプロジェクトに挿入", "", -1, true, false},
    {"actUseCaseDgmNew", "NewDgm", "ユースケース図を追加", "ユースケース図|ユースケース図を追加", "", 10, true, false},
    {"actActivityDgmNew", "NewDgm", "アクティビティ図を追加", "アクティビティ図|アクティビティ図を追加", "", 11, true, false},
    {"actClassDgmNew", "NewDgm", "クラス図を追加", "クラス図|クラス図を追加", "", 12, true, false},
    {"actObjectDgmNew", "NewDgm", "オブジェクト図を追加", "オブジェクト図|オブジェクト図を追加", "", 13, false, false},
    {"actSequeceDgmNew", "NewDgm", "シーケンス図を追加", "シーケンス図|シーケンス図を追加", "", 14, false, false},
    {"actCollaborationDgmNew", "NewDgm", "コラボレーション図を追加", "コラボレーション図|コラボレーション図を追加", "", 15, false, false},
    {"actStateDgmNew", "NewDgm", "ステートチャート図を追加", "ステートチャート図|ステートチャート図を追加", "", 16, false, false},
    {"actComponentDgmNew", "NewDgm", "コンポーネント図を追加", "コンポーネント図|コンポーネント図を追加", "", 17, false, false},
    {"actDeploymentDgmNew", "NewDgm", "配置図を追加", "配置図|配置図を追加", "", 18, false, false},
    {"actTypeListNew", "NewDgm", "タイプ一覧の追加", "タイプ一覧|タイプ一覧の追加", "", 19, true, false},
    {"actClassDictionaryNew", "NewDgm", "クラス・ディクショナリの追加", "クラス・ディクショナリ|クラス・ディクショナリの追加", "", 20, true, false},
    {"actAssociationDictionaryNew", "NewDgm", "関連・ディクショナリの追加", "関連・ディクショナリ|関連・ディクショナリの追加", "", 21, true, false},
    {"actUndo", "編集", "元に戻す(&U)", "元に戻す|元に戻す", "Ctrl+Z", 3, true, false},
    {"actRedo", "編集", "やり直す(&R)", "やり直す|やり直す", "Ctrl+Y", 4, true, false},
    {"actEditCut", "編集", "切り取り(&T)", "切り取り|切り取り", "Ctrl+X", 0, true, false},
    {"actEditCopy", "編集", "コピー(&C)", "コピー|コピー", "Ctrl+C", 1, true, false},
    {"actEditPaste", "編集", "貼り付け(&P)", "貼り付け|貼り付け", "Ctrl+V", 2, true, false},
    {"actEditProjectOption", "プロジェクト", "オプション設定(&O)...", "オプション設定|プロジェクトのオプションを設定する画面の表示", "Ctrl+Shift+F11", -1, true, false},
    {"actSetupOption", "ツール", "環境オプション(&O)...", "環境|環境オプション", "", -1, true, false},
    {"actEditDialogOption", "", "オプション設定(&O)...", "ダイアグラムのオプション設定|ダイアグラムのオプションを設定する画面の表示", "Ctrl+Shift+F10", -1, true, false},
    {"actEditAttTypeListOption", "", "オプション設定(&O)...", "属性タイプリストのオプション設定|属性タイプリストのオプションを設定する画面の表示", "Ctrl+Shift+F10", -1, true, false},
    {"actEditClassDictionaryOption", "", "オプション設定(&O)...", "クラス・ディクショナリのオプション設定|クラス・ディクショナリのオプションを設定する画面の表示", "Ctrl+Shift+F10", -1, true, false},
    {"actEditAssociationDictionaryOption", "", "オプション設定(&O)...", "関連・ディクショナリのオプション設定|関連・ディクショナリのオプションを設定する画面の表示", "Ctrl+Shift+F10", -1, true, false},
    {"actSaveDgmGraphicToFile", "ファイル", "ダイアグラムを画像にしてファイルに保存(&F)", "ダイアグラムを画像に保存|ダイアグラムを画像にしてファイルに保存", "", -1, true, false},
    {"actSaveDgmGraphicToCB", "ファイル", "ダイアグラムを画像にしてクリップボードに保存(&C)", "ダイアグラムを画像に保存|ダイアグラムを画像にしてクリップボードに保存", "", -1, true, false},
    {"actSaveDgmGraphicToEMF", "ファイル", "ダイアグラムを拡張メタファイル形式(EMF)に保存(&E)", "ダイアグラムを拡張メタファイル形式(EMF)に保存|ダイアグラムを拡張メタファイル形式(EMF)に保存", "", -1, true, false},
    {"actExportXMI", "ツール", "XMI　をエクスポート(&X)", "XMI をエクスポート|クラス・ディクショナリをXMIにエクスポートする", "", 40, true, false},
    {"actImportXMI", "ツール", "XMI　をインポート(&I)", "XMI をインポート|クラス・ディクショナリをXMIにインポートする", "", 39, true, false},
    {"actDesktopLeftRight", "表示", "左右に配置", "プロジェクトビューとプロパティエディタを左右に配置|プロジェクトビューとプロパティエディタを左右に配置", "", -1, true, false},
    {"actDesktopLeftOnly", "表示", "左に配置", "プロジェクトビューとプロパティエディタを左に配置|プロジェクトビューとプロパティエディタを左に配置", "", -1, true, false},
    {"actDesktopBottomOnly", "表示", "下に配置", "プロジェクトビューとプロパティエディタを下に配置|プロジェクトビューとプロパティエディタを下に配置", "", -1, true, false},
    {"actDesktopSave", "表示", "デスクトップの保存", "デスクトップの保存|プロジェクトビューなどのウィンドウ配置を保存する", "", 48, true, false},
    {"actDesktopRestore", "表示", "デスクトップの復元", "デスクトップの復元|プロジェクトビューなどのウィンドウ配置を保存した状態に戻す", "", 49, true, false},
    {"actShowProjectView", "表示", "プロジェクトビュー", "プロジェクトビュー|プロジェクトビューを表示する", "", 28, true, false},
    {"actShowObjectView", "表示", "オブジェクトビュー", "オブジェクトビュー|オブジェクトビューを表示する", "", 29, true, false},
    {"actShowClassView", "表示", "クラスビュー", "クラスビュー|クラスビューを表示する", "", 33, true, false},
    {"actShowPropEdit", "表示", "プロパティエディタ", "プロパティエディタ|プロパティエディタを表示する", "", 30, true, false},
    {"actShowClassInfo", "表示", "クラス情報", "クラス情報|クラス情報を表示する", "", 35, true, false},
    {"actShowToolbarArranger", "表示", "自動レイアウト", "自動レイアウトのツールバー|自動レイアウトのツールバーのＯＮ／ＯＦＦを切り替える", "", -1, true, true},
    {"actShowToolbarClassViewCtrl", "表示", "クラスオブジェクトの表示制御", "クラスオブジェクトの表示制御のツールバー|クラスオブジェクトの表示制御のツールバーのＯＮ／ＯＦＦを切り替える", "", -1, true, true},
    {"actClassViewCtrlPackage", "編集", "クラス表示制御のパッケージ名", "クラス表示制御のパッケージ名|新規に作成したクラスオブジェクトの表示制御の中のパッケージ名のＯＮ／ＯＦＦを指定する。", "", 50, true, true},
    {"actClassViewCtrlAttArea", "編集", "クラス表示制御の属性領域", "クラス表示制御の属性領域|新規に作成したクラスオブジェクトの表示制御の中の属性領域のＯＮ／ＯＦＦを指定する。", "", 51, true, true},
    {"actClassViewCtrlAttType", "編集", "クラス表示制御の属性型", "クラス表示制御の属性型|新規に作成したクラスオブジェクトの表示制御の中の属性型のＯＮ／ＯＦＦを指定する。", "", 52, true, true},
    {"actClassViewCtrlMtdArea", "編集", "クラス表示制御の操作領域", "クラス表示制御の操作領域|新規に作成したクラスオブジェクトの表示制御の中の操作領域のＯＮ／ＯＦＦを指定する。", "", 53, true, true},
    {"actClassViewCtrlMtdArg", "編集", "クラス表示制御の操作引数", "クラス表示制御の操作引数|新規に作成したクラスオブジェクトの表示制御の中の操作引数のＯＮ／ＯＦＦを指定する。", "", 54, true, true},
    {"actClassViewCtrlMtdRet", "編集", "クラス表示制御の操作戻り値型", "クラス表示制御の操作戻り値型|新規に作成したクラスオブジェクトの表示制御の中の操作戻り値型のＯＮ／ＯＦＦを指定する。", "", 55, true, true},
    {"actArranger", "ダイアグラム", "ダイアグラムの自動レイアウト", "ダイアグラムの自動レイアウト|ダイアグラム内の全てのクラスを自動的にレイアウトします", "", 56, true, false},
    {"actArrangerSelected", "ダイアグラム", "選択オブジェクトの自動レイアウト", "選択オブジェクトの自動レイアウト|選択オブジェクト内のクラスを自動的にレイアウトします", "", 57, true, false},
    {"actCtrlTab", "", "", "", "", -1, true, false},
    {"actCtrlShiftTab", "", "", "", "", -1, true, false},
    {"actChangeTMCStyleTab", "", "タブ形式に変更", "タブ形式に変更|見た目をタブ形式に変更する", "", -1, true, false},
    {"actChangeTMCStyleFlatButton", "", "フラットボタン形式に変更する", "フラットボタン形式に変更する|見た目をフラットボタン形式にする", "", -1, true, false},
    {"actChangeTMCVisible", "表示", "子ウィンドウ管理タブ", "子ウィンドウ管理タブの表示状態を変更|子ウィンドウ管理タブの表示状態をONまたはOFFにする", "", -1, true, true},
    {"actShowHelp", "ヘルプ", "ヘルプ(&H)", "ヘルプ|ヘルプの表示", "F1", 31, true, false},
    {"actHelpAbout", "ヘルプ", "バージョン情報(&A)...", "バージョン情報|バージョンなど固有情報を表示", "", -1, true, false},
    {"actApplicationExit", "ファイル", "終了(&X)", "終了|アプリケーションの終了", "", -1, true, false},
    {"actPrintPageSetup", "ファイル", "ページ設定(&U)", "ページ設定|表示中のダイアグラムの印刷ページを設定する", "", -1, true, false},
    {"actPrintPagePreview", "ファイル", "印刷プレビュー(&V)", "印刷プレビュー|ダイアグラムの印刷プレビューを行う", "", 9, true, false},
    {"actPrintExecute", "ファイル", "印刷(&P)", "印刷|印刷を行う", "", 8, true, false},
    {"actGenerateClassDgm", "ツール", "クラス図の自動生成(&G)", "クラス図の自動生成|クラス図を自動生成するためのダイアログを表示する", "", -1, true, false},
    {"actReverseEngineering", "", "リバースエンジニアリングの実行(&R)", "リバースエンジニアリング|ディクショナリに設定した条件でリバースエンジニアリングを実行してディクショナリの再作成を行う", "", -1, true, false},
    {"actForwardEngineering", "", "フォワードエンジニアリングの実行(&F)", "フォワードエンジニアリング|ディクショナリに設定した条件でフォワードエンジニアリング（ソース出力）を実行する", "", -1, true, false},
};

// Needs fewer fields than ActionRow: these actions share one category, and their key, picture and
// state stay as their classes set them.
struct WindowActionRow {
  const char* name;
  const char* caption;
  const char* hint;
};

// Matched by position with the array of action objects in BuildActions: row 0 belongs to the
// cascade action, row 4 to the arrange action. Moving a row in only one of the two would put a
// caption on the wrong command.
const WindowActionRow kWindowActions[] = {
    {"WindowCascade1", "重ねて表示(&C)", "並べて表示"},
    {"WindowTileHorizontal1", "水平に並べて表示(&H)", "水平に並べて表示"},
    {"WindowTileVertical1", "垂直に並べて表示(&V)", "垂直に並べて表示"},
    {"WindowMinimizeAll1", "すべてを最小化(&M)", "すべてを最小化"},
    {"WindowArrangeAll1", "アイコンの整列(&A)", "アイコンの整列"},
};

// A template, so that it takes plain actions and the standard window actions alike. The name makes
// the action findable through the frame; the list membership is separate and does not change its
// owner, which stays the frame.
template <class T>
void AddTo(T* action, Actnlist::TActionList* list, const char* name) {
  action->SetName(name);
  action->SetActionList(list);
}

}  // namespace

// Works in three steps that cannot change places: pictures and list, then the actions, then the
// handlers. The Bind methods find their actions by name, and BindAction writes to what it finds
// without testing for null, so every action must exist before the first of them runs. The frame's
// constructor in turn needs the finished list for its class display switches.
void TfrmMain::BuildActions() {
  iglMain = new Imglist::TImageList(this);
  iglMain->SetName("iglMain");
  // The pictures go in before the list is given them, and the rows refer to them by index.
  TUML::LoadToolImages(iglMain, TUML::ToolImagesFolder("main"));
  aclMain = new Actnlist::TActionList(this);
  aclMain->SetName("aclMain");
  aclMain->SetImages(iglMain);
  for (const ActionRow& row : kMainActions) {
    // Owned by the frame and not by the list: FindComponent searches the frame's own components,
    // so an action with another owner would not be found.
    auto* action = new Actnlist::TAction(this);
    AddTo(action, aclMain, row.name);
    action->SetCategory(row.category);
    action->SetCaption(row.caption);
    action->SetHint(row.hint);
    // Tests the first character, so an empty text, as for actFileSaveAs, leaves the action without
    // a key, while "Ctrl+S" is converted. The pointer itself must not be null.
    if (*row.shortCut) action->SetShortCut(TextToShortCut(row.shortCut));
    // -1 is passed on as it is, which an action takes as no picture.
    action->SetImageIndex(row.image);
    action->SetVisible(row.visible);
    action->SetChecked(row.checked);
  }
  // Held through their common base so that one loop can set them up; what each does comes from its
  // own class and needs no handler from the frame. The frame owns them, so the array may go out of
  // scope.
  Stdactns::TWindowAction* windowActions[] = {new Stdactns::TWindowCascade(this),
                                              new Stdactns::TWindowTileHorizontal(this),
                                              new Stdactns::TWindowTileVertical(this),
                                              new Stdactns::TWindowMinimizeAll(this), new Stdactns::TWindowArrange(this)};
  // Counts the rows, not the objects, so a sixth row without a sixth object would read past the
  // end of windowActions.
  for (size_t i = 0; i < std::size(kWindowActions); ++i) {
    AddTo(windowActions[i], aclMain, kWindowActions[i].name);
    windowActions[i]->SetCategory("ウィンドウ");
    windowActions[i]->SetCaption(kWindowActions[i].caption);
    windowActions[i]->SetHint(kWindowActions[i].hint);
  }
  // Bound here directly, with no update handler, so nothing in this binding turns the exit command
  // off.
  FindAction("actApplicationExit")->OnExecute = [this](System::TObject* sender) { actApplicationExitExecute(sender); };
  BindFileCommands();
  BindEditCommands();
  BindHelpCommands();
  BindOptionCommands();
  BindPictureCommands();
  BindPrintCommands();
  BindEngineeringCommands();
  BindViewCommands();
}

// A name that belongs to some other kind of component also gives null: "aclMain" is found, but it
// is a list and fails the cast. Callers that use the result directly, as the tool bar and tab bar
// methods do, therefore depend on the exact names in the table.
Actnlist::TAction* TfrmMain::FindAction(const AnsiString& name) const {
  return dynamic_cast<Actnlist::TAction*>(FindComponent(name));
}
