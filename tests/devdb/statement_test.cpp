/*
 * Feeds the driver SQL in the SQL Server dialect and checks the rows or the SQLSTATE that come
 * back. Most of it is tables of statements and outcomes that RunInOrder sends over one connection;
 * parameters and prepared statements use ODBC handles directly. The cases centre on lock hints,
 * guarded batches, quoting, two-byte characters and the limits of column types.
 */
#include <cstring>
#include <initializer_list>

#include "client.h"

namespace devdb {
namespace {

using StatementTest = DevdbTest;

struct Step {
  std::string sql;
  std::string outcome;
};

// The steps share one client and its database, so a step may rely on what earlier ones stored. A
// mismatch is reported and the remaining steps still run.
void RunInOrder(const std::string& database, std::initializer_list<Step> steps) {
  Client client(database);
  for (const Step& step : steps) {
    EXPECT_EQ(client.Run(step.sql), step.outcome) << step.sql << "\n" << client.message();
  }
}

TEST_F(StatementTest, TranslatesWhatTheLibrariesSend) {
  const std::string add_on_table = "sysobjects where (type = 'U') and (name = 'waddmenu')";
  // One batch with a guard: the table is created if sysobjects does not list it yet, so running it
  // twice is no error. The tabs and doubled blanks are part of what has to be understood.
  const std::string create =
      " use  zqldtinfo  if not exists ( select * from " + add_on_table +
      " ) CREATE TABLE [waddmenu] ( \t[siCltNo] [smallint]\tNOT NULL , \t[sDbNm] [char] (10)\t\t"
      "NOT NULL , \t[tiExclusive] [tinyint] NOT NULL   )  ON [PRIMARY] ";
  // The guard also has to keep the delete from running while the table does not exist.
  const std::string remove =
      "if exists ( select * from " + add_on_table + " ) delete waddmenu where siCltNo = 1";
  const std::string count_tables =
      "SELECT COUNT(*) FROM [dbo].[sysobjects] (NOLOCK) WHERE (type = 'U') and (name = 'waddmenu')";
  // In waddmenu, 11 characters, 256 and NULL are refused by char (10), tinyint and NOT NULL, so
  // two rows remain. The remove step deletes number 1, and 'a     ' then finds number 2, since
  // trailing blanks do not count in a comparison. A use that names another database than the
  // connected one gives 08004.
  RunInOrder(
      "zqldtinfo",
      {
          {"SELECT [tiUserNameHyj] FROM [dbo].[wproinfo](HOLDLOCK)", "1"},
          {"SELECT [tiUserNameHyj] FROM [dbo].[wproinfo](UPDLOCK)", "1"},
          {"SELECT [tiUserNameHyj] FROM [dbo].[wproinfo](TABLOCK)", "1"},
          {"SELECT [tiUserNameHyj] FROM [dbo].[wproinfo](PAGLOCK)", "1"},
          {"SELECT [missing] FROM [dbo].[wproinfo]", "!HY000"},
          {"INSERT INTO [dbo].[wclientmenu] ([siCltNo],[iMenuID]) VALUES (7,52201)", ""},
          {"SELECT [siCltNo] FROM [dbo].[wclientmenu] A (TABLOCKX), [dbo].[wprotectmenu] B "
           "(TABLOCKX) WHERE A.iMenuID = B.iExecMenuID AND B.iProtectMenuID = 52204",
           "7"},
          {"delete wclientmenu where siCltNo = 7", ""},
          {"SELECT [siCltNo] FROM [dbo].[wclientmenu]", ""},

          {count_tables, "0"},
          {remove, ""},
          {create, ""},
          {"INSERT INTO waddmenu VALUES (1, 'a  ', 0), (2, 'a', 255)", ""},
          {"INSERT INTO waddmenu VALUES (3, '12345678901', 0)", "!HY000"},
          {"INSERT INTO waddmenu VALUES (3, 'a', 256)", "!HY000"},
          {"INSERT INTO waddmenu VALUES (3, NULL, 0)", "!HY000"},
          {create, ""},
          {count_tables, "1"},
          {remove, ""},
          {"SELECT siCltNo FROM waddmenu WHERE sDbNm = 'a     '", "2"},
          {"use zqsdtinfo delete waddmenu", "!08004"},

          {"SELECT COUNT(*) FROM wusers WHERE UPPER(sUserNm) = 'SUZUKI   ' AND sUserPwd = '" +
               std::string(23, ' ') + "42abneG'",
           "1"},
          // 83 65 is one character whose trail byte is a small e.
          {"SELECT UPPER('a\x83\x65z')", "A\x83\x65Z"},
          // Greek alpha, Cyrillic zhe and o, on either side of the missing trail byte 7F.
          {"SELECT UPPER('\x83\xBF\x84\x77\x84\x80')", "\x83\x9F\x84\x47\x84\x4F"},
          {"SELECT '[dbo].[t] (NOLOCK) '' \" ? ; {d x} -- %s'",
           "[dbo].[t] (NOLOCK) ' \" ? ; {d x} -- %s"},
          {"SELECT 'a\x83'", "!42000"},
          {"SELECT 'a\x83''b'", "!42000"},
          {"SELECT [a", "!42000"},
      });
}

TEST_F(StatementTest, BracketedNamesMayHoldAnything) {
  Client client("zqldtinfo");
  // A doubled closing bracket stands for one. After 83 a bracket is the second byte of a
  // character: in 83 followed by four closing brackets, the first belongs to the character, the
  // next two are one escaped bracket and the last ends the name.
  for (const std::string name : {"[a]]b]", "[a'b]", "[a\"b]", "[a?;{b]", "[a`b]", "[\x83]]",
                                 "[\x83[\x83`]", "[\x83]]]]", "[(NOLOCK)]", "[sysobjects]"}) {
    SCOPED_TRACE(name);
    ASSERT_EQ(client.Run("CREATE TABLE t (" + name + " int)"), "");
    const SQLHSTMT insert = client.NewStatement();
    SQLINTEGER value = 7;
    // The marker must be the one in VALUES; a question mark inside a bracketed name is no
    // parameter. The driver reads value through its address at execution, so it has to live until
    // then.
    SQLBindParameter(insert, 1, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0, &value, 0,
                     nullptr);
    EXPECT_EQ(ExecDirect(insert, "INSERT INTO [dbo].[t] (" + name + ") VALUES (?)"), SQL_SUCCESS);
    EXPECT_EQ(client.Run("SELECT " + name + " FROM [dbo].[t](NOLOCK)"), "7");
    // Every pass creates t with another column name, so the table has to go before the next one.
    client.Run("DROP TABLE t");
  }
}

TEST_F(StatementTest, TheSampleTablesAreStrict) {
  // Lengths count bytes: three two-byte characters fill the 6 bytes of sDno, while the next value
  // has 7 and is refused. 256 and 32768 are one past the limits of tinyint and smallint. The
  // amount arrives as text and is read back as a number; the final read finds its row because the
  // sAtno left out of the insert matches an empty text.
  RunInOrder("zqldt0001",
             {
                 {"UPDATE rinfsf5 SET sDno = '\x88\xEA\x93\xF1\x8E\x4F'", ""},
                 {"UPDATE rinfsf5 SET sDno = '\xC3\xA9\xC3\xA9\xC3\xA9!'", "!HY000"},
                 {"UPDATE rinfsf5 SET sDno = NULL", "!HY000"},
                 {"UPDATE rinfsf5 SET tiMonth = 256", "!HY000"},
                 {"UPDATE rmhead1 SET siKk = 32768", "!HY000"},
                 {"INSERT INTO rlog01d (dcKinKrNk) VALUES ('x')", "!HY000"},
                 {"INSERT INTO rlog01d (dcKinKrNk) VALUES ('-999999999999999')", ""},
                 {"SELECT dcKinKrNk FROM rlog01d WHERE sAtno = ''", "-999999999999999"},
             });
}

TEST_F(StatementTest, APreparedStatementTakesParametersAcrossCommits) {
  Client client("zqldt0001");
  // The new column allows NULL and has no default, so the existing row matches the IS NULL
  // condition below.
  client.Run("ALTER TABLE rtran01 ADD COLUMN stamp TEXT");
  client.SetAutocommit(false);
  const SQLHSTMT update = client.NewStatement();
  std::string sql = "UPDATE [dbo].[rtran01] SET [stamp]=? WHERE [stamp] IS NULL";
  ASSERT_EQ(SQLPrepare(update, Chars(sql), SQL_NTS), SQL_SUCCESS);
  // The last field counts billionths of a second, so 7'000'000 is 7 ms and is stored as .007. The
  // 23 and 3 in the binding are the length of the whole text and its decimals.
  SQL_TIMESTAMP_STRUCT written = {2024, 4, 1, 9, 5, 7, 7'000'000};
  SQLBindParameter(update, 1, SQL_PARAM_INPUT, SQL_C_TYPE_TIMESTAMP, SQL_TYPE_TIMESTAMP, 23, 3,
                   &written, 0, nullptr);
  EXPECT_EQ(SQLExecute(update), SQL_SUCCESS);
  SQLLEN rows = 0;
  SQLRowCount(update, &rows);
  EXPECT_EQ(rows, 1);
  client.End(SQL_COMMIT);
  // The statement is still prepared and bound after the commit. It now finds no NULL left to
  // update, which ODBC 3 reports as SQL_NO_DATA.
  EXPECT_EQ(SQLExecute(update), SQL_NO_DATA);

  EXPECT_EQ(client.Run("SELECT stamp FROM rtran01"), "2024-04-01 09:05:07.007");
  const SQLHSTMT select = client.NewStatement();
  ExecDirect(select, "SELECT stamp FROM rtran01");
  SQLFetch(select);
  SQL_TIMESTAMP_STRUCT read = {};
  SQLGetData(select, 1, SQL_C_TYPE_TIMESTAMP, &read, sizeof read, nullptr);
  // A bytewise comparison works because the structure has no padding: six 2-byte fields and one of
  // 4 bytes.
  EXPECT_EQ(std::memcmp(&read, &written, sizeof read), 0) << read.fraction;
}

}  // namespace
}  // namespace devdb
