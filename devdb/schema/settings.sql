-- The company header: one row.
CREATE TABLE rmhead1 (
  -- The fiscal year and its periods; 00 is the opening, 07 and 14 are the closings.
  sKisyu char(8), sKimatu char(8),
  sGeSt00 char(8), sGeEd00 char(8), sGeSt01 char(8), sGeEd01 char(8),
  sGeSt02 char(8), sGeEd02 char(8), sGeSt03 char(8), sGeEd03 char(8),
  sGeSt04 char(8), sGeEd04 char(8), sGeSt05 char(8), sGeEd05 char(8),
  sGeSt06 char(8), sGeEd06 char(8), sGeSt07 char(8), sGeEd07 char(8),
  sGeSt08 char(8), sGeEd08 char(8), sGeSt09 char(8), sGeEd09 char(8),
  sGeSt10 char(8), sGeEd10 char(8), sGeSt11 char(8), sGeEd11 char(8),
  sGeSt12 char(8), sGeEd12 char(8), sGeSt13 char(8), sGeEd13 char(8),
  sGeSt14 char(8), sGeEd14 char(8),
  tiKaisi tinyint, tiIsKei tinyint, tiIsKamo tinyint, tiIsMiddle tinyint, siKk smallint,
  -- Name and address.
  sKana char(60), sCoNm char(60), sYbn char(10), sAd1 char(60), sAd2 char(60),
  sYaku char(20), sDaihyo char(20), sTel char(20), sFax char(20),
  -- The calendar switch, and the start and name of three eras.
  tiGn tinyint, sHosei1 char(8), sHosei2 char(8), sHosei3 char(8),
  sGn1 char(4), sGn2 char(4), sGn3 char(4),
  siKno smallint,
  tiKeta00 tinyint, tiKeta01 tinyint, tiKeta02 tinyint, tiKeta03 tinyint,
  tiKeta04 tinyint, tiKeta05 tinyint, tiKeta06 tinyint, tiKeta07 tinyint,
  tiKeta08 tinyint, tiKeta09 tinyint, tiKeta10 tinyint, tiKeta11 tinyint,
  tiKeta12 tinyint, tiKeta13 tinyint, tiKeta14 tinyint, tiKeta15 tinyint,
  tiKeta16 tinyint, tiKeta17 tinyint, tiKeta18 tinyint, tiKeta19 tinyint,
  tiKeta20 tinyint, tiKeta21 tinyint, tiKeta22 tinyint, tiKeta23 tinyint,
  tiKeta24 tinyint, tiKeta25 tinyint, tiKeta26 tinyint, tiKeta27 tinyint,
  tiKeta28 tinyint, tiKeta29 tinyint, tiKeta30 tinyint, tiKeta31 tinyint,
  tiIsSime tinyint, tiIsTana tinyint, tiIsVer0 tinyint, tiIsVer1 tinyint, tiIsAmi tinyint,
  -- Accounts with a fixed role, by internal code.
  sHSncd char(10), sUSncd char(10), sMisyuSncd char(10), sMibaSncd char(10),
  sSihonSncd char(10), sZenkuriSncd char(10), sKrNusiSncd char(10), sKsNusiSncd char(10),
  sMiseiSncd char(10), sKojiSncd char(10), sMiseiHjcd char(10), sKojiHjcd char(10),
  tiIsArari tinyint, tiIsShZan tinyint, tiIsRireki tinyint, tiIsNew tinyint,
  sWord char(7), tiIsVexaVer tinyint, tiIsCfType tinyint,
  tiIsHead00 tinyint, tiIsHead01 tinyint, tiIsHead02 tinyint, tiIsHead03 tinyint,
  tiIsHead04 tinyint, tiIsHead05 tinyint, tiIsHead06 tinyint, tiIsHead07 tinyint,
  tiIsHead08 tinyint, tiIsHead09 tinyint, tiIsHead10 tinyint, tiIsHead11 tinyint,
  tiIsHead12 tinyint, tiIsHead13 tinyint, tiIsHead14 tinyint, tiIsHead15 tinyint,
  tiIsHead16 tinyint, tiIsHead17 tinyint, tiIsHead18 tinyint, tiIsHead19 tinyint,
  tiIsHead20 tinyint, tiIsHead21 tinyint, tiIsHead22 tinyint, tiIsHead23 tinyint,
  tiIsKyakuSum tinyint, tiIsProof tinyint, tiIsNyukin tinyint, tiIsOnUpDen tinyint,
  tiIsOrderCost tinyint
);

-- The last row serial of each journal table: one row.
CREATE TABLE rinfsf0 (
  sAtno char(10), sAtnoK char(10), sAtnoJ char(10), sListNo char(10)
);

-- Voucher entry settings: one row.
CREATE TABLE rinfsf1 (
  tiIsAtBmn tinyint, tiIsAtSkn tinyint, tiIsAtHjo tinyint,
  tiIsAtGnb tinyint, tiIsAtKos tinyint, tiIsAtGys tinyint,
  tiIsCopyBmn tinyint, tiIsCopySkn tinyint, tiIsCopyHjo tinyint,
  tiIsCopyGnb tinyint, tiIsCopyKos tinyint, tiIsCopyGys tinyint,
  sNkBncd char(10), sNkSncd char(10), sNkHncd char(10),
  sSkBncd char(10), sSkSncd char(10), sSkHncd char(10),
  tiIsHigh tinyint, tiIsNo tinyint, tiIsDenPrn tinyint, tiIsDenPrnSoku tinyint,
  tiIsDnBn tinyint, tiIsSsBn tinyint, tiIsRenTeki tinyint, tiIsErrSwk tinyint,
  tiIsTrkChk tinyint, tiIsDate tinyint, tiIsType tinyint, tiIsInp tinyint,
  tiIsColor tinyint, tiIsKoBcd tinyint, tiIsZevAtno tinyint, tiIsGnb tinyint
);

-- The dates for which vouchers may be entered: one row.
CREATE TABLE rinfsf3 (
  tiMonthKbnSt tinyint, tiMonthKbnEd tinyint, sDnDateSt char(8), sDnDateEd char(8),
  tiIsLock tinyint
);

-- The last serial that is shared by the journal and the vouchers awaiting authorisation: one row.
CREATE TABLE rinfsf4 (
  sZevAtno char(10)
);

-- The last voucher number of each series.
CREATE TABLE rinfsf5 (
  tiIsDnBn tinyint, tiDnYt tinyint, tiMonth tinyint, tiMonthKbn tinyint, sDno char(6)
);
CREATE INDEX rinfsf5_series ON rinfsf5 (tiIsDnBn, tiDnYt, tiMonth, tiMonthKbn);

-- What the company calls job sites (3), work types (4) and vendors (5).
CREATE TABLE rnininm (
  siNiniCd smallint, sNiniNm char(12), sNiniNmDef char(12)
);
CREATE UNIQUE INDEX rnininm_code ON rnininm (siNiniCd);

-- Only ever locked, first of all tables, by whoever writes a voucher.
CREATE TABLE rtran01 (
  sCreate char(1)
);
