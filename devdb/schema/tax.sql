-- Tax classes.
CREATE TABLE rmtax01 (
  tiZKbn tinyint, sNm char(20), siIsCng smallint, sRNm char(2),
  tiZRtKb tinyint, sNewZei char(5), sOldZei char(5),
  tiIsKazKbn tinyint, tiIsKrKs tinyint, tiJKbn tinyint, tiRIro tinyint, tiIsSyoki tinyint
);
CREATE UNIQUE INDEX rmtax01_class ON rmtax01 (tiZKbn, siIsCng);

-- The business kinds of a tax class.
CREATE TABLE rmtax02 (
  tiZKbn tinyint, tiJKbn tinyint, siIsCng smallint, sRNm char(2),
  tiZRtKb tinyint, sNewZei char(5), sOldZei char(5)
);
CREATE UNIQUE INDEX rmtax02_kind ON rmtax02 (tiZKbn, tiJKbn, siIsCng);

-- Tax settings and ten rate entries, each with the date on which its new rate starts: one row.
CREATE TABLE rmtax03 (
  tiIsKazei tinyint, tiIsKojyo tinyint, tiJKbn tinyint, tiIsZei tinyint,
  tiIsTumiUr tinyint, tiIsTumiSr tinyint,
  tiZRtKb1 tinyint, sNewZei1 char(5), sOldZei1 char(5), sIkou1 char(8),
  tiZRtKb2 tinyint, sNewZei2 char(5), sOldZei2 char(5), sIkou2 char(8),
  tiZRtKb3 tinyint, sNewZei3 char(5), sOldZei3 char(5), sIkou3 char(8),
  tiZRtKb4 tinyint, sNewZei4 char(5), sOldZei4 char(5), sIkou4 char(8),
  tiZRtKb5 tinyint, sNewZei5 char(5), sOldZei5 char(5), sIkou5 char(8),
  tiZRtKb6 tinyint, sNewZei6 char(5), sOldZei6 char(5), sIkou6 char(8),
  tiZRtKb7 tinyint, sNewZei7 char(5), sOldZei7 char(5), sIkou7 char(8),
  tiZRtKb8 tinyint, sNewZei8 char(5), sOldZei8 char(5), sIkou8 char(8),
  tiZRtKb9 tinyint, sNewZei9 char(5), sOldZei9 char(5), sIkou9 char(8),
  tiZRtKb10 tinyint, sNewZei10 char(5), sOldZei10 char(5), sIkou10 char(8),
  sSr1 char(5), sSr2 char(5), sSr3 char(5), sSr4 char(5), sSr5 char(5), sSr6 char(5),
  tiIsHasu tinyint
);
