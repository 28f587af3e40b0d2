/*
 * Defines the texts that the boxes, the error log and the user name check use. Including the
 * header is necessary: a const array has internal linkage by default, and the header's extern
 * declarations make these visible to other sources. Each text with %s has a single placeholder,
 * which must stay in step with the one string that callers pass to Format.
 */
#include "CMN_FILE/app/messages.h"

// Some texts end in the half-width full stop and some in the full-width one. Users know them so.
namespace kiv::messages {

const char kOutOfMemory[] = "メモリ不足のため処理を実行できません。";
// Differs from the text above only in its half-width full stop.
const char kDatabaseOutOfMemory[] = "メモリ不足のため処理を実行できません｡";

const char kErrorCaption[] = "ＫＩＶエラーメッセージ";
const char kAdviceDeleted[] = "対象データが削除されたため処理を中断します｡";
const char kAdviceAlreadyExists[] = "対象データが既に存在しています｡";
const char kAdviceInUse[] =
    "対象データが使用中のため処理を中断します｡\r\n\r\n"
    "他のアプリケーションを終了させるか､再起動後に\r\n"
    "再度実行して下さい｡\r\n";
const char kAdviceMissingLibrary[] = "必要なDLLが見つかりません｡";
const char kAdviceDiskFull[] =
    "ディスク上に十分な容量がありません｡\r\n\r\n"
    "データドライブのディスク空き容量を確認して下さい｡";
const char kAdviceDiskDamaged[] =
    "対象ディスクが破損している可能性があります｡\r\n\r\n"
    "対象ディスクの確認を行って下さい｡";
const char kAdviceQuit[] = "アプリケーションを終了して下さい｡";
// The tabs line up the values, since ComposeText puts each value directly behind its label.
const char kErrorNumberLabel[] = "エラー番号\t： ";
const char kSourceFileLabel[] = "ファイル名\t\t： ";
const char kSourceLineLabel[] = "行番号\t\t： ";
const char kDataNameLabel[] = "データ名\t\t： ";
const char kOperationLabel[] = "オペレーション\t： ";
// Any answer but Retry ends the loop in ShowErrorBox, and Cancel is the other button there.
const char kChooseCancel[] = "終了する場合は､キャンセルを選択して下さい｡";

const char kConnectionErrorCaption[] = "ＫＩＶ-ＤＢエラーメッセージ";
const char kDatabaseErrorCaption[] = "エラーメッセージ";
const char kDataSourceNotConnected[] = "データソース[%s]の接続に失敗しました｡";
const char kDatabaseNotConnected[] = "データベース[%s]の接続に失敗しました｡";
const char kDatabaseNotConfigured[] = "データベース[%s]の設定変更に失敗しました｡";
// Replaces the whole message when ShowDbError gets no error object.
const char kNoDetails[] = "不存在";
const char kCallNotConnected[] = "データベース[%s]の接続に失敗しました。";

const char kLogNotCreated[] = "エラーログファイルを作成できません。\n作成先：[%s]";
const char kLogNumbersUsedUp[] =
    "これ以上エラーログファイルを作成できません。\nファイル作成先：[%s]";
const char kLogNotNumbered[] =
    "これ以上エラーログファイルを作成できません。\nログファイル作成先：[%s]";
const char kLogNotOpenedForWriting[] = "ログファイル書込時にファイルのオープンに失敗しました。";
const char kLogNoMemoryForWriting[] = "ログファイル書込時にメモリの割り当てに失敗しました。";
const char kLogNotWritten[] = "ログファイル書込に失敗しました。";
const char kLogNotFlushed[] = "ログファイルの書込に失敗しました。";

const char kAdministratorName[] = "システム管理者";
const char kUserNameEmpty[] = "ユーザー名の指定が不正です。最低１文字以上指定して下さい。";
const char kUserNameHasBackslash[] =
    "ユーザー名が不正です。'\\'を含んだユーザー名は有効ではありません。";

}  // namespace kiv::messages
