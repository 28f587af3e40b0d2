-- The tax of voucher lines, in two tables: the journal's (rdskz01) and its history (rlog01z).
CREATE TABLE @table@ (
  tiIsSysKr tinyint, tiIsSysKs tinyint,
  sGnNcd char(12), sKnNcd char(10), sLnNcd char(10), sHyuNo char(10),
  sKrBncd char(10), sKrSzSncd char(10), sKsBncd char(10), sKsSzSncd char(10),
  tiKsn tinyint, sDate char(8), sDno char(6), sSatno char(10), sDgyo char(3),
  sKrSncd char(10), sKsSncd char(10), dcSzKinKr decimal(18,0), dcSzKinKs decimal(18,0),
  tiMonthKbn tinyint, tiMonth tinyint
);
CREATE INDEX @table@_line ON @table@ (sSatno, sDgyo);
