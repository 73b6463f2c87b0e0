#pragma once
// The sections and keys of the program's settings that the environment
// options dialog and the tool-window fonts read and write.

namespace TUML {
namespace appsetting {

inline constexpr char kRecent[] = "最近使用したファイル";
inline constexpr char kRecentMax[] = "最大個数";
inline constexpr char kRecentFiles[] = "ファイル";
inline constexpr char kPicture[] = "画像出力情報";
inline constexpr char kJpegQuality[] = "JPEG画質";
inline constexpr char kUndo[] = "アンドゥ・リドゥ";
inline constexpr char kUndoMax[] = "最大回数";
inline constexpr char kReverse[] = "リバースエンジニアリング";
inline constexpr char kDoxygenPath[] = "Doxygen実行ファイルパス";
inline constexpr char kForward[] = "フォワードエンジニアリング";
inline constexpr char kTemplates[] = "テンプレートファイル";
inline constexpr char kFonts[] = "フォント";
// A window's font keys: its name followed by one of these.
inline constexpr char kFontNameKey[] = "フォント名";
inline constexpr char kFontSizeKey[] = "フォントサイズ";

}  // namespace appsetting
}  // namespace TUML
