/*
 * Defines the message texts and the names of changed fields; the included header declares them
 * extern, which gives these const arrays external linkage, so without the include the linker would
 * not find them.
 */
#include "CMN_FILE/posting/messages.h"

namespace kiv::posting_messages {

const char kUnexpected[] = "予期せぬオペレーションが実行されました。";
const char kMasterChanged[] = "対象データが修正されたため処理を中断します。";
const char kAlreadyAuthorised[] =
    "既に認証付与されている伝票に対して\r\n重複して認証を行おうとしました。";
const char kVoucherGone[] = "対象データが既に修正または削除されています。";
const char kTimingNote[] =
    "修正または削除を行うタイミングにより、このメッセージが\r\n表示される場合があります。";

const char kChangedFieldLabel[] = "修正対象\t\t： ";
const char kInternalCode[] = "内部コード";
const char kUserCode[] = "ユーザーコード";
const char kTotalAccount[] = "計科目コード";
const char kBalanceSide[] = "貸借区分フラグ";
const char kUsable[] = "登録区分フラグ";
const char kFundsFlag[] = "資金繰フラグ";
const char kFundKind[] = "資金繰区分";
const char kFundSign[] = "資金繰演算フラグ";
const char kOwningAccount[] = "総勘定科目内部コード";
const char kOtherField[] = "なし";

}  // namespace kiv::posting_messages
