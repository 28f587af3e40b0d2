#include "tests/jvimport/import_fixture.h"

namespace kiv::test {
namespace {

TEST_F(ImportTest, EachFaultRejectsItsVoucherWithItsMessage) {
  const std::pair<std::string, std::string> cases[] = {
      {"*,too,few\r\n", InLine1("項目数が正しくありません。")},
      {"*,2\r\n", InLine1("項目数が正しくありません。")},
      {Line() + "\r\n", "の   2 明細目で項目数が正しくありません。"},
      {Line() + "*\r\n", "の   2 明細目で項目数が正しくありません。"},
      {Line({{kCrAmount, "\"1,000,000,000\""}}), InLine1("貸方金額の桁数がオーバーしています。")},
      {Line({{kDrAmount, "1O00"}, {kText, std::string(3000, 'x')}}),
       InLine1("摘要の桁数がオーバーしています。")},
      {Line({{kUsage, "7"}}), InLine1("用途区分が存在しません。")},
      {Line({{kForm, "3"}}), InLine1("伝票区分が存在しません。")},
      {Line({{kRegistration, "7"}}), InLine1("登録区分が存在しません。")},
      {Line({{kDrAccount, "6990"}}), InLine1("借方総勘定科目コードが未登録です。")},
      {Line({{kCrDepartment, "11"}}), InLine1("貸方部門コードが未登録です。")},
      {Line({{kCrDepartment, "-10"}}), InLine1("貸方部門コードが未登録です。")},
      {Line({{kFixedDepartment, "1"}, {kCrDepartment, "11"}}), InLine1("部門固定が未登録です。")},
      {Line({{kCrAccount, "1120"}, {kCrSubAccount, "4"}}),
       InLine1("貸方補助科目コードが未登録です。")},
      {Line({{kDrClass, "77"}}), InLine1("借方税区分が未登録です。")},
      {Line({{kCrClass, "-1"}}), InLine1("貸方税区分が未登録です。")},
      {Line({{kCrBusiness, "6"}}), InLine1("貸方事業区分が未登録です。")},
      {Line({{kSite, "1234ｰ6"}}), InLine1("現場コードが未登録です。")},
      // Only a code of zeros and a branch of zeros is the common site.
      {Line({{kSite, "0-1"}}), InLine1("現場コードが未登録です。")},
      {Line({{kSite, "1234ｰ5"}, {kWorkType, "'"}}), InLine1("工種コードが未登録です。")},
      {Line({{kVendor, "AB"}}), InLine1("業者コードが未登録です。")},
      {Line({{kDate, "240631"}, {kUsage, "7"}}), InLine1("伝票日付の指定が不正です。")},
      {Line({{kDate, "250401"}}), InLine1("伝票日付の指定が不正です。")},
      {Line({{kRegistration, "1"}, {kUsage, "2"}}),
       InLine1("用途区分が登録区分に矛盾しています。")},
      {Line({{kRegistration, "2"}, {kUsage, "3"}}),
       InLine1("用途区分が登録区分に矛盾しています。")},
      {Line({{kRegistration, "3"}}), InLine1("用途区分が登録区分に矛盾しています。")},
      {Line({{kRegistration, "4"}}), InLine1("用途区分が登録区分に矛盾しています。")},
      {Line({{kRegistration, "6"}, {kUsage, "5"}}),
       InLine1("用途区分が登録区分に矛盾しています。")},
      {Line({{kForm, "1"}}) + Line({{kSeparator, ""}}), "で伝票区分と書式が矛盾しています。"},
      {Line({{kForm, "2"}}) + Line({{kSeparator, ""}}), "で伝票区分と書式が矛盾しています。"},
      {Line({{kForm, "1"}, {kCrAmount, "2000"}}) +
           NextLine({{kDrAccount, "5210"}, {kDrAmount, "1000"}}),
       "で伝票区分と書式が矛盾しています。"},
      {Line({{kForm, "2"}, {kDrAmount, "2000"}}) +
           NextLine({{kCrAccount, "1110"}, {kCrAmount, "1000"}}),
       "で伝票区分と書式が矛盾しています。"},
      {Line({{kTag, "3"}}), InLine1("付箋が書式エラーです。")},
      {Line({{kDrAmount, "1O00"}, {kDate, ""}}), InLine1("借方金額が書式エラーです。")},
      {Line({{kDrAmount, "1O00"}, {kCrAmount, "1O00"}}), InLine1("借方金額が書式エラーです。")},
      {Line({{kCrAmount, "\\1000"}}), InLine1("貸方金額が書式エラーです。")},
      {Line({{kDrTax, "9e99"}}), InLine1("借方消費税額が書式エラーです。")},
      {Line({{kCrTax, "1０"}}), InLine1("貸方消費税額が書式エラーです。")},
      {Line({{kSite, "1234芦"}}), InLine1("現場コードが書式エラーです。")},
      {Line({{kSite, "000001234-5"}}), InLine1("現場コードが書式エラーです。")},
      {Line({{kSite, "1001-100"}}), InLine1("現場コードが書式エラーです。")},
      {Line({{kSite, "1001-1a"}}), InLine1("現場コードが書式エラーです。")},
      {Line({{kDrAccount, "6110"}, {kDrTax, "100"}}), "で貸借差額が発生しています。"},
      // An amount without an account is no side.
      {Line({{kCrAccount, ""}}), "で貸借差額が発生しています。"},
      {Line({{kDrAmount, "0"}, {kCrAmount, "0.4"}}), "で科目が存在しない貸借があります。"},
      // A side whose tax takes its gross to 0 balances a side without an account.
      {Line({{kDrAccount, "6110"}, {kDrTax, "-1000"}, {kCrAmount, "0"}}),
       "で科目が存在しない貸借があります。"},
      {Line({{kCrAccount, "6110"}, {kCrTax, "-1000"}, {kDrAmount, "0"}}),
       "で科目が存在しない貸借があります。"},
  };
  for (const auto& [voucher, message] : cases) ExpectRejected(*this, voucher, message);
}

TEST_F(ImportTest, OfTwoFaultsInALineTheOneCheckedFirstIsReported) {
  const std::string notRegistered = "が未登録です。";
  const Changes badDebitSubAccount{{kDrAccount, "5110"}, {kDrSubAccount, "9"}};
  const auto with = [](Changes changes, const Changes& more) {
    changes.insert(changes.end(), more.begin(), more.end());
    return changes;
  };
  // In the order of the checks: fixed department, then each side's account with its business
  // kind and tax class, debit before credit, then departments, sub-accounts, site, work type,
  // vendor and tag.
  const std::pair<Changes, std::string> cases[] = {
      {{{kFixedDepartment, "1"}, {kDrDepartment, "99"}, {kDrAccount, "9999"}}, "部門固定"},
      {{{kDrBusiness, "6"}, {kDrClass, "77"}}, "借方事業区分"},
      {{{kDrClass, "77"}, {kCrAccount, "9999"}}, "借方税区分"},
      {{{kDrDepartment, "99"}, {kCrAccount, "9999"}}, "貸方総勘定科目コード"},
      {{{kDrDepartment, "99"}, {kCrClass, "77"}}, "貸方税区分"},
      {with(badDebitSubAccount, {{kCrDepartment, "99"}}), "貸方部門コード"},
      {with(badDebitSubAccount, {{kCrAccount, "1120"}, {kCrSubAccount, "9"}}),
       "借方補助科目コード"},
      {with(badDebitSubAccount, {{kSite, "1234"}}), "借方補助科目コード"},
      {{{kSite, "1234-6"}, {kWorkType, "AB"}, {kVendor, "AB"}}, "現場コード"},
      {{{kSite, "1234-5"}, {kWorkType, "AB"}, {kVendor, "AB"}}, "工種コード"},
      {{{kVendor, "AB"}, {kTag, "3"}}, "業者コード"},
  };
  for (const auto& [changes, field] : cases) {
    ExpectRejected(*this, Line(changes), InLine1(field + notRegistered));
  }
}

}  // namespace
}  // namespace kiv::test
