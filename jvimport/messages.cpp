/*
 * Defines the import's user texts as constant arrays and maps a field to its display name. The
 * formats are filled in elsewhere, so the number, order and type of their placeholders are a
 * contract with the callers. The header must stay included here: its extern declarations give
 * these constants external linkage, which a const at namespace scope would otherwise lack.
 */
#include "jvimport/messages.h"

namespace kiv::messages {

const char kImportTitle[] = "汎用データ受入";
const char kPleaseWait[] = "しばらくおまち下さい．．．";
const char kAbort[] = "中止";
const char kImporting[] = "受入中";

const char kCompanyUnreadable[] = "会社情報の取得に失敗しました。";
// The data's version comes first and the module's second; both are %3d, so swapped arguments would
// go unnoticed.
const char kDataVersionDiffers[] =
    "現在ご使用のVEXAモジュールバージョンと、\n"
    "勘定Tovarin21Ver.Ⅱ[Orvane] Movrilデータバージョンが一致していません。\n"
    "VEXAモジュールを更新して下さい。\n\n"
    "勘定Tovarin21Ver.Ⅱ[Orvane] Movrilデータバージョン\t[%3d]\n"
    "VEXAモジュールバージョン\t[%3d]";
const char kImportFileMissing[] = "汎用データ受入元のファイル名が未指定です。";
const char kImportFileNameTooShort[] =
    "汎用データ受入元のファイル名を正しく指定して下さい。\n入力値：[%s]";
const char kLogPathMissing[] = "ログファイルの作成先が未指定です。";
const char kLogPathTooShort[] =
    "ログファイルの作成先を正しく指定して下さい。\n入力値：[%s]\n"
    "作成先は拡張子抜きのファイル名まで指定して下さい。";
const char kBadNumberMode[] = "伝票No指定が不正です。\n入力値：[%d]";
const char kImportFileNotOpened[] =
    "ファイルを開くことができません。\r\nファイル名を入力し直して下さい。";
const char kFirstLineStartsNoVoucher[] = "１伝票目の１行目に伝票区切が指定されていません。";
const char kFileTooShort[] = "ファイルが規定の長さに足りません。";
const char kBadColumnType[] = "追加列情報のデータ型が不正です。";
const char kImportLogNotOpened[] = "ログファイルを開くことができません。\r\n";

const char kAcceptedFileNotCreated[] = "受入済ファイルを作成できません。\n作成先：[%s]";
const char kReimportFileNotCreated[] = "再受入用ファイルを作成できません。\n作成先：[%s]";
const char kErrorFileNotClosed[] = "エラーログファイルを閉じる事ができません。\nファイル：[%s]";
const char kAcceptedFileNotClosed[] =
    "受入済みデータファイルを閉じる事ができません。\nファイル：[%s]";
const char kReimportFileNotClosed[] = "再受入用ファイルを閉じる事ができません。\nファイル：[%s]";

const char kInLine[] = "%lu 伝票目の%4lu 明細目で";
const char kInVoucher[] = "%lu 伝票目で";
// The reasons from here to kSideWithoutAccount end in a line break, which separates them from the
// voucher's lines in the error log.
const char kWrongFieldCount[] = "項目数が正しくありません。\n";
const char kFieldTooLong[] = "%sの桁数がオーバーしています。\n";
const char kNoSuchKind[] = "%sが存在しません。\n";
const char kNotRegistered[] = "%sが未登録です。\n";
const char kFieldInvalid[] = "%sの指定が不正です。\n";
const char kContradictsRegistration[] = "%sが登録区分に矛盾しています。\n";
const char kContradictsEntryForm[] = "伝票区分と書式が矛盾しています。\n";
const char kFieldMalformed[] = "%sが書式エラーです。\n";
// It has no placeholder, in keeping with the rejection from CheckVoucherBalance, which names no
// field.
const char kUnbalanced[] = "貸借差額が発生しています。\n";
const char kFifthBusinessKindTooEarly[] =
    "%sは第五種事業の適用日以前の会計期間の為使用できません。\n";
const char kTooManyLines[] = "伝票最大行数を超えています。\n";
const char kSideWithoutAccount[] = "科目が存在しない貸借があります。\n";

// Makes a field name from a label: "部門" becomes "部門コード".
const char kLabelledCode[] = "%sコード";

// The names are string literals, so the pointer stays valid and is not to be freed. A field
// without a case of its own, a newly added one included, comes out as "追加列".
const char* FixedFieldName(jvimport::Field field) {
  using enum jvimport::Field;
  switch (field) {
    case kSeparator: return "伝票区切";
    case kUsageKind: return "用途区分";
    case kEntryForm: return "伝票区分";
    case kRegistrationKind: return "登録区分";
    case kClosingFlag: return "決算処理フラグ";
    case kDate: return "伝票日付";
    case kNumber: return "伝票No.";
    case kFixedDepartment: return "部門固定";
    case kDebitDepartment: return "借方部門コード";
    case kDebitAccount: return "借方総勘定科目コード";
    case kDebitSubAccount: return "借方補助科目コード";
    case kDebitAmount: return "借方金額";
    case kDebitTax: return "借方消費税額";
    case kDebitTaxIncluded: return "借方消費税計算区分";
    case kDebitTaxClass: return "借方税区分";
    case kDebitBusinessKind: return "借方事業区分";
    case kCreditDepartment: return "貸方部門コード";
    case kCreditAccount: return "貸方総勘定科目コード";
    case kCreditSubAccount: return "貸方補助科目コード";
    case kCreditAmount: return "貸方金額";
    case kCreditTax: return "貸方消費税額";
    case kCreditTaxIncluded: return "貸方消費税計算区分";
    case kCreditTaxClass: return "貸方税区分";
    case kCreditBusinessKind: return "貸方事業区分";
    case kTag: return "付箋";
    case kText: return "摘要";
    default: return "追加列";
  }
}

}  // namespace kiv::messages
