-- The code masters. ..Ncd is the internal code that the journal stores, ..Ucd the user's code.

-- Accounts.
CREATE TABLE rmskm01 (
  sSnNcd char(10), sSnUcd char(6), sSnNm char(20), sKeicd char(6),
  tiIsKrKs tinyint, tiIsTrk tinyint, tiIsSkin tinyint, tiSkinKbnKr tinyint,
  tiSkinKbnKs tinyint, tiIsSkinCulcKr tinyint, tiIsSkinCulcKs tinyint, tiIsSansyoKr tinyint,
  tiIsSansyoKs tinyint, tiZeiCdKr tinyint, tiZeiCdKs tinyint, tiJigyoCd tinyint,
  tiIsZei tinyint, tiIsHasu tinyint, tiIsGenka tinyint,
  sStockCd char(10), tiIsKjKmk tinyint,
  sKjNcd1 char(10), sKjNcd2 char(10), sKjNcd3 char(10), sKjNcd4 char(10),
  tiFukakachi tinyint, tiInpGn tinyint
);
CREATE UNIQUE INDEX rmskm01_internal ON rmskm01 (sSnNcd);
CREATE UNIQUE INDEX rmskm01_user ON rmskm01 (sSnUcd);
CREATE INDEX rmskm01_group ON rmskm01 (sKeicd, sSnUcd);

-- Sub-accounts, each under the account sSnNcd.
CREATE TABLE rmhjm01 (
  sHjNcd char(10), sHjUcd char(6), sHjNm char(20), sSnNcd char(10)
);
CREATE UNIQUE INDEX rmhjm01_internal ON rmhjm01 (sHjNcd);
CREATE UNIQUE INDEX rmhjm01_user ON rmhjm01 (sSnNcd, sHjUcd);

-- Departments.
CREATE TABLE rmbnm01 (
  sBnNcd char(10), sBnUcd char(6), sBnNm char(20),
  dcHaifu01 decimal(18,0), dcHaifu02 decimal(18,0), dcHaifu03 decimal(18,0),
  dcHaifu04 decimal(18,0), dcHaifu05 decimal(18,0), dcHaifu06 decimal(18,0),
  dcHaifu07 decimal(18,0), dcHaifu08 decimal(18,0), dcHaifu09 decimal(18,0),
  dcHaifu10 decimal(18,0),
  iNum0 int, iNum1 int, iNum2 int, iNum3 int, iNum4 int, iNum5 int
);
CREATE UNIQUE INDEX rmbnm01_internal ON rmbnm01 (sBnNcd);
CREATE UNIQUE INDEX rmbnm01_user ON rmbnm01 (sBnUcd);

-- Job sites; the user's code has a main part and a branch.
CREATE TABLE rmgnb10 (
  sGnNcd char(12), sFstGnUcd char(9), sScdGnUcd char(3),
  sGnNm char(50), sGnTanNm char(16), sKjAdr char(40), tiGnKbn tinyint, tiIsFinish tinyint,
  sStYotei char(8), sEdYotei char(8), sKansei char(8), sWatasi char(8), dcNyuKin decimal(18,0),
  sKbNcd1 char(10), sKbNcd2 char(10), sKbNcd3 char(10), sKbNcd4 char(10), sKbNcd5 char(10),
  sTbNm char(10), dcTbSu decimal(18,2), sHbNm char(10), dcHbSu decimal(18,2),
  sKnNcd char(10), tiIsZei tinyint,
  dcKyakuKin0 decimal(18,0), dcKyakuKin1 decimal(18,0), dcKyakuKin2 decimal(18,0),
  dcKyakuKin3 decimal(18,0), dcKyakuKin4 decimal(18,0), dcKyakuKin5 decimal(18,0),
  dcKyakuKin6 decimal(18,0), dcKyakuKin7 decimal(18,0), dcKyakuKin8 decimal(18,0),
  dcKyakuKin9 decimal(18,0), dcKyakuKin10 decimal(18,0),
  dcSyohiKin0 decimal(18,0), dcSyohiKin1 decimal(18,0), dcSyohiKin2 decimal(18,0),
  dcSyohiKin3 decimal(18,0), dcSyohiKin4 decimal(18,0), dcSyohiKin5 decimal(18,0),
  dcSyohiKin6 decimal(18,0), dcSyohiKin7 decimal(18,0), dcSyohiKin8 decimal(18,0),
  dcSyohiKin9 decimal(18,0), dcSyohiKin10 decimal(18,0),
  sKyaku0 char(8), sKyaku1 char(8), sKyaku2 char(8), sKyaku3 char(8),
  sKyaku4 char(8), sKyaku5 char(8), sKyaku6 char(8), sKyaku7 char(8),
  sKyaku8 char(8), sKyaku9 char(8), sKyaku10 char(8),
  tiIsVariGn0 tinyint, tiIsVariGn1 tinyint, tiIsVariGn2 tinyint, tiIsVariGn3 tinyint,
  tiIsVariGn4 tinyint, tiIsVariGn5 tinyint, tiIsVariGn6 tinyint, tiIsVariGn7 tinyint
);
CREATE UNIQUE INDEX rmgnb10_internal ON rmgnb10 (sGnNcd);
CREATE UNIQUE INDEX rmgnb10_user ON rmgnb10 (sFstGnUcd, sScdGnUcd);

-- Work types.
CREATE TABLE rmkos10 (
  sKnNcd char(10), sKnUcd char(6), sKnNm char(16)
);
CREATE UNIQUE INDEX rmkos10_internal ON rmkos10 (sKnNcd);
CREATE UNIQUE INDEX rmkos10_user ON rmkos10 (sKnUcd);

-- Vendors.
CREATE TABLE rmgys10 (
  sLnNcd char(10), sLnUcd char(9), sLnNm char(30), sLnTanNm char(16),
  sLnYbn char(10), sLnAdr char(40), sLnTel char(20), sLnFax char(20)
);
CREATE UNIQUE INDEX rmgys10_internal ON rmgys10 (sLnNcd);
CREATE UNIQUE INDEX rmgys10_user ON rmgys10 (sLnUcd);
