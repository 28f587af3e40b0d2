#include "execctl/messages.h"

namespace kiv::messages {

const char kDefaultCaption[] = "同時実行制限";
const char kUserCheckCaption[] = "ユーザー登録チェック";
const char kSelectedDbCaption[] = "データベース名取得";
const char kLogonUserCaption[] = "起動利用者名取得";

const char kBadDatabaseName[] = "データベース名が不正です。";
const char kBadMenuKind[] = "メニュー種類の指定が不正です。";
const char kBadClientNumber[] = "クライアント識別Noには１以上を指定して下さい。";
const char kUserNameTooLong[] = "ユーザー名の指定が不正です。３６文字を越えています。";
const char kBadPassword[] = "パスワードが不正です。";

const char kTransactionNotBegun[] = "トランザクションを開始できません。";
const char kTransactionNotCommitted[] = "トランザクション終了時にエラーが発生しました。";
const char kTransactionNotRolledBack[] = "トランザクション中断時にエラーが発生しました。";
const char kCallAbandoned[] = "エラーが発生しました。処理を中断します。";
const char kNoClientNumber[] = "クライアント識別Noの割当ができません。";
const char kNoUserNameFormat[] = "ユーザー名の表示形式の取得に失敗しました。";

const char kRightsBeingRegistered[] =
    "他のクライアントで権限登録中です。終了してから再度起動して下さい。\n";
const char kFunctionSelectedElsewhere[] =
    "他のクライアントで [ %s ] が選択されています。終了してから再度起動して下さい。\r\n";
const char kStartBlocked[] =
    "現在実行中の処理があるため、「%s」を選択することはできません。"
    "以下の処理を終了させてから、再度実行して下さい。";
const char kUserHeading[] = "利用者名";
const char kClientNumberHeading[] = "接続No.";
const char kMenuHeading[] = "処理メニュー";
const char kUnknownMenu[] = "メニュー未設定";

const char kLogNotHandedBack[] = "ログファイルを開くことができません。";
const char kLimitFileNotCreated[] = "同時実行制限ファイルを作成できません。\n作成先：[%s]";
const char kLimitFileNumbersUsedUp[] =
    "これ以上同時実行制限ファイルを作成できません。\nファイル作成先：[%s]";
const char kLimitFileNotNumbered[] =
    "これ以上同時実行制限ファイルを作成できません。\nログファイル作成先：[%s]";
const char kLimitFileNotHandedBack[] = "同時実行制限ファイルを開くことができません。";
const char kLimitFileNotOpenedForWriting[] =
    "同時実行制限ファイル書込時にファイルのオープンに失敗しました。";
const char kLimitFileNoMemoryForWriting[] =
    "同時実行制限ファイル書込時にメモリの割り当てに失敗しました。";
const char kLimitFileNotWritten[] = "同時実行制限ファイル書込に失敗しました。";
const char kLimitFileNotFlushed[] = "同時実行制限ファイルの書込に失敗しました。";

const char kNetworkProductKey[] = "勘定Tovarin21 [Orvane] R3 Movril";
const char kSingleMachineProductKey[] = "勘定Tovarin21 [Orvane] R3";

}  // namespace kiv::messages
