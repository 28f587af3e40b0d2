-- Voucher lines, in four tables: the journal (rdskf01), vouchers awaiting authorisation (rdskf0k),
-- the secondary copy (rdskf0j) and the history of removed lines (rlog01d).
-- Kr is the debit side and Ks the credit side; Nk is net and Km gross.
CREATE TABLE @table@ (
  tiFileNo tinyint, sRcd char(8), sRnm char(40), tiIsSysKr tinyint, tiIsSysKs tinyint,
  sGnNcd char(12), sKnNcd char(10), sLnNcd char(10), sHyuNo char(10),
  sKrBncd char(10), sKrSncd char(10), sKrHncd char(10),
  sKsBncd char(10), sKsSncd char(10), sKsHncd char(10),
  dcKinKrNk decimal(18,0), dcKinKrKm decimal(18,0),
  dcKinKsNk decimal(18,0), dcKinKsKm decimal(18,0),
  tiZeiKr tinyint, tiZeiKs tinyint, tiZKbnKr tinyint, tiZKbnKs tinyint,
  tiJKbnKr tinyint, tiJKbnKs tinyint, tiSKbnKr tinyint, tiSKbnKs tinyint,
  tiKsn tinyint, sDate char(8), sDno char(6), sSatno char(10), sDgyo char(3), sAtno char(10),
  siZgyo smallint, sTk char(40), tiBlno tinyint, tiKrBl tinyint, tiKsBl tinyint,
  tiIsSyoku tinyint, tiIsDk tinyint, tiIsEk tinyint, tiIsYt tinyint,
  tiIsMk tinyint, tiIsFsn tinyint, tiIsSz tinyint,
  sNdate char(8), sAdate char(8), sEdate char(8),
  biZumi binary(6), tiKoBcd tinyint, sPreAtno char(10),
  sNtime char(6), sAtime char(6), sEtime char(6), tiIsDelEk tinyint,
  sNUserNm char(36), sAUserNm char(36), sEUserNm char(36), sZevAtno char(10),
  sPdate char(8), sPtime char(6), tiIsProof tinyint, sPUserNm char(36),
  sAkaAtno char(10), tiMonthKbn tinyint, tiMonth tinyint
);
-- Not unique: the history can hold a serial more than once.
CREATE INDEX @table@_serial ON @table@ (sAtno);
CREATE INDEX @table@_line ON @table@ (sSatno, sDgyo);
