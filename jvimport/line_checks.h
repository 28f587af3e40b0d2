#pragma once

#include "CMN_FILE/posting/den_work.h"
#include "jvimport/company_info.h"
#include "jvimport/converted_line.h"

namespace kiv::jvimport {

/// Checks one line against the masters and fills the image's last line from it.
class LineCheck {
 public:
  /// The image's header must be filled, and its last line empty.
  LineCheck(const ConvertedLine& fields, DenImage& image, const CompanyInfo& company,
            CDenWork& work, CDbErrorInfo& dbError)
      : fields_(fields),
        image_(image),
        line_(image.lines.back()),
        company_(company),
        work_(work),
        dbError_(dbError) {}

  /// The first failing test ends the line.
  Verdict CheckLine();

 private:
  Verdict CheckFixedDepartment();
  Verdict CheckAccounts(Side side);
  Verdict CheckTax(Side side);
  Verdict CheckLineDepartment(Side side);
  Verdict CheckSubAccount(Side side);
  void ReadAmounts(Side side);
  Verdict CheckSite();
  Verdict CheckWorkType();
  Verdict CheckVendor();
  Verdict CheckTag();

  Verdict LookupAccount(Side side);
  Verdict LookupSubAccountFlag(Side side);
  Verdict LookupDepartment(int number, FixedText<6>& code, Mbnm01Record& record, Field field);
  Verdict LookupTaxKind(int taxClass, Field field);
  /// The verdict on a look-up's result.
  Verdict Found(int status, Field field);

  TaxCalculation ChooseTaxCalculation(Side side) const;
  bool IsAccountDefault(int taxClass) const;
  bool HasAccount() const;

  const ConvertedLine& fields_;
  DenImage& image_;
  DenImageLine& line_;
  const CompanyInfo& company_;
  CDenWork& work_;
  CDbErrorInfo& dbError_;
};

}  // namespace kiv::jvimport
