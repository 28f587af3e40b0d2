#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "CMN_FILE/app/common_app.h"
#include "CMN_FILE/app/db_error_info.h"
#include "CMN_FILE/app/edition.h"
#include "CMN_FILE/records/add_menu.h"
#include "CMN_FILE/records/clt_menu.h"
#include "CMN_FILE/records/users.h"
#include "execctl/blocking_list.h"
#include "execctl/menus.h"

namespace kiv {

inline constexpr char kMenuCheckSource[] = "execctl\\MENUCHK";

enum class Outcome {
  kDone,
  kNotRecorded,  ///< The host's settings do not hold the value.
  kRefused,      ///< A start whose refusal has been reported, or an unknown user.
  kBlocked,      ///< A start whose refusal DoModal has yet to report.
  kError,        ///< The last-error code tells which.
};

/// One call's request, and the errors and blocking functions that it meets. The private operations
/// are grouped by the file that defines them.
class CExecCtrlDlg {
 public:
  explicit CExecCtrlDlg(std::string caption) : caption_(std::move(caption)) {}

  // The client number is written only for a start that has been registered.
  Outcome CheckZevMenu(std::string_view database, std::string_view user, int menuKind,
                       std::int16_t& clientNumber);
  Outcome CheckAddMenu(std::string_view database, std::string_view user, std::string_view menuName,
                       bool exclusive, std::int16_t& clientNumber);
  Outcome DeleteZevMenu(std::string_view database, int clientNumber);
  Outcome DeleteAddMenu(std::string_view database, int clientNumber);

  /// Without a password the name alone decides. The name may lie in the buffer `storedName`.
  Outcome CheckUser(std::string_view user, std::optional<std::string_view> password,
                    const Edition& edition, std::span<char> storedName);
  Outcome GetSelectedDb(std::string_view user, std::span<char> database, bool network);
  static Outcome GetLogonUser(std::span<char> user, bool network);

  /// Reports the blocking functions in the limit file and, with the display switch on, in a window.
  Outcome DoModal();

  /// Shows, logs and forgets the pending errors, then shows the text. Never call it inside a
  /// transaction: every other machine would wait on the table locks until the user answers.
  void ShowMessage(const std::string& text = {});

 private:
  enum class StartMode { kStandard, kAddOn };

  // exec_ctrl_dlg.cpp
  /// Stores the last-error code, unless an earlier step has.
  static Outcome Fail(ResultCode code);
  /// Shows why an argument is not accepted, and answers false.
  bool Reject(const std::string& message);
  /// Whether the open succeeded; otherwise its status is recorded for later.
  bool CheckOpen(DbStatus status, const ErrorSite& site);
  bool ConnectInformationDatabase();
  bool Execute(const std::string& sql);
  bool BeginTrans();
  /// Shows the pending errors and the message once the locks are gone.
  bool EndTrans(bool commit, const std::string& message);

  // request.cpp
  ResultCode SetDatabaseAndUser(std::string_view database, std::string_view user);
  bool SetDbName(std::string_view name);
  bool SetUserName(std::string_view name);
  bool SetPassword(std::string_view password);
  bool SetClientNo(int number);
  bool SetMenuKind(int kind);
  void SetAddMenuName(std::string_view name);
  void SetExclusive(bool exclusive);
  bool LoadItemLabels();
  std::string GetMenuName(std::int32_t id) const { return FormatMenuName(id, labels_); }

  // start_and_end.cpp
  Outcome CheckStart(StartMode mode, std::int16_t& clientNumber);
  Outcome DeleteRegistration(StartMode mode, std::string_view database, int clientNumber);
  /// Sets hasAddMenuTable_, and answers whether that could be found out.
  bool AddMenuTableExists();
  bool EnsureAddMenuTable();

  // decision.cpp; all of it runs inside the transaction.
  Outcome CheckAndRegister(std::string& message, StartMode mode);
  bool LockTables();
  Outcome FindServerWideFunction(std::string& message);
  bool CollectClientMenus();
  bool CollectAddMenus();
  void AddClientMenuRow(const CltMenuRecord& row);
  void AddAddMenuRow(const AddMenuRecord& row);

  // registration.cpp; likewise.
  bool RegisterClientMenu();
  bool RegisterAddMenu(std::string& message);
  bool AllocClientNo();
  bool AllocAddMenuClientNo();
  bool DeleteClientRows();
  bool DeleteAddMenuRows();

  // refusal.cpp
  /// Both need the connection open.
  bool CountUsers();
  void ReadDisplayForm();
  bool LoadUserNameFormat();
  void WriteLimitFile() const;
  void ReportServerWideFunction();

  // users.cpp
  Outcome FindUser(UsersRecord& user, const std::string& filter,
                   std::span<const odbc::Value> parameters);

  CCommonApp& app_ = GetCommonApp();
  CCommonDatabase& connection_ = app_.secondConnection;
  std::optional<odbc::Transaction> transaction_;
  CDbErrorInfo dbError_;
  CErrorInfo error_;

  Edition edition_ = kNetworkEdition;
  std::string databaseName_;  ///< Padded, like the user name.
  std::string userName_;
  std::string scrambledPassword_;
  std::string caption_;  ///< Of the call's boxes; for a start it is the function's name.
  MenuStart start_;
  int clientNumber_ = 0;
  ItemLabels labels_;

  bool hasAddMenuTable_ = false;
  std::vector<BlockingRow> blockingRows_;
  UserNameFormat userNameFormat_;
};

}  // namespace kiv
